#pragma once

#include <optional>
#include <vector>

#include "levels/common/drag_piece.h"

namespace tt {

// Places in a row that loose pieces are carried to. Any piece fits any place, and each place takes one. A place is
// claimed when a piece is let go over it, so that no second piece can fly to it, and filled when the piece arrives.
class PlaceRow : public Actor {
    OBJECT_TYPE(PlaceRow, Actor, "place_row");

    explicit PlaceRow(std::vector<Vec2> points) : points_(std::move(points)), states_(points_.size()) {
        visible = false;
    }

    int size() const { return static_cast<int>(points_.size()); }
    Vec2 point(int place) const { return points_.at(place); }
    bool is_free(int place) const { return states_.at(place) == State::free; }
    bool is_filled(int place) const { return states_.at(place) == State::filled; }
    int filled() const;

    // The first free place, in the row's order, within reach of `at`.
    std::optional<int> free_place_within(Vec2 at, double reach) const;
    std::optional<int> first_free() const;
    // The first of the nearest.
    std::optional<int> nearest_free(Vec2 at) const;

    void claim(int place) { states_.at(place) = State::claimed; }
    void fill(int place) { states_.at(place) = State::filled; }

private:
    enum class State { free, claimed, filled };

    std::vector<Vec2> points_;
    std::vector<State> states_;
};

// A piece that flies to the first free place of its row within reach of where it is let go.
class RowPiece : public DragPiece {
    OBJECT_TYPE(RowPiece, DragPiece);

    RowPiece(const DragRules& drag_rules, Ref<Actor> scene, Ref<PlaceRow> row, double reach)
        : DragPiece(drag_rules), scene_(std::move(scene)), row_(std::move(row)), reach_(reach) {}

    bool is_placed() const { return stage() == Stage::placed; }
    // The place it was let go over: it is on its way there, or there already.
    std::optional<int> place() const { return place_; }

    Callback when_landed;
    Callback when_returned;

protected:
    std::optional<Vec2> landing_place() const override;
    void on_picked_up() override { scene_->stop_hints(); }
    void on_dropped(bool hit) override;
    void on_landed() override;
    void on_returned() override { when_returned(); }

    const Ref<Actor>& scene() const { return scene_; }

private:
    Ref<Actor> scene_;
    Ref<PlaceRow> row_;
    double reach_;
    std::optional<int> place_;
};

}  // namespace tt
