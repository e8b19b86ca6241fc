#pragma once

#include <vector>

#include "engine/graphics/surface.h"
#include "levels/common/drag_piece.h"

namespace tt {

enum class LadderPiece { step, frame };

// Where one piece belongs. It shows that piece once it is filled.
class LadderSlot : public Actor {
    OBJECT_TYPE(LadderSlot, Actor, "g2_ladder_pp");

    LadderSlot(LadderPiece piece, Vec2 rest) : kind(piece), rest_point(rest) { visible = false; }
    bool is_filled() const { return visible; }

    const LadderPiece kind;
    const Vec2 rest_point;  // of its loose piece, on the grass
};

class Ladder;

// A loose piece. It tumbles out of the nest and lies on the grass, smaller than it is in the ladder.
class LoosePiece : public DragPiece {
    OBJECT_TYPE(LoosePiece, DragPiece, "g2_ladder_p");

    LoosePiece(Ref<Ladder> ladder, Ref<LadderSlot> own_slot);
    void on_create() override;
    void on_update() override;

    // The first empty slot within reach that it fits. Any step fits any step's slot; a frame fits only its own.
    Ref<LadderSlot> slot_within(double reach) const;

private:
    Ref<LadderSlot> slot_for_drop() const;
    bool may_pick_up() const override;
    void on_picked_up() override;
    std::optional<Vec2> landing_place() const override;
    void on_dropped(bool hit) override;
    void on_landed() override;

    Ref<Ladder> ladder_;
    Ref<LadderSlot> own_slot_;
    Ref<LadderSlot> target_;
    double resting_scale_ = 1;
};

// The jigsaw: five slots, and a dark silhouette of those that are still empty.
class Ladder : public Actor {
    OBJECT_TYPE(Ladder, Actor, "g2_ladder");

    Ladder() { visible = false; }
    void on_create() override;
    void on_draw(Canvas& canvas) override;

    void throw_down(LadderPiece kind);
    // Shows the silhouette and lets the pieces be taken.
    void begin() { visible = true; }
    bool has_begun() const { return visible; }
    void fill(LadderSlot& place);

    const std::vector<Ref<LadderSlot>>& slots() const { return slots_; }
    int pieces_placed() const;
    bool is_whole() const { return pieces_placed() == std::ssize(slots_); }

    Callback when_piece_taken;
    Callback when_piece_dropped;
    Callback when_piece_placed;

private:
    void paint_silhouette();
    void hurry_stragglers();

    std::vector<Ref<LadderSlot>> slots_;
    Surface silhouette_;  // painted in one go, so that it is no darker where pieces cross
};

}  // namespace tt
