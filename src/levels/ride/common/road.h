#pragma once

#include <vector>

#include "core/actor.h"

namespace tt {

// One piece of the road, the road picture bent along its heights. Its x is the piece's left end.
class RoadStrip : public Actor {
    OBJECT_TYPE(RoadStrip, Actor, "platformer_road");

    RoadStrip(SpriteRef picture, std::vector<double> heights)
        : picture_(std::move(picture)), heights_(std::move(heights)) {}
    void on_create() override { rebuild(heights_); }
    void on_draw(Canvas& canvas) override;

    // For the editor, whose road changes under it.
    virtual void rebuild(std::vector<double> heights);

protected:
    const std::vector<StripColumn>& columns() const { return columns_; }
    void draw_marks(Canvas& canvas) const;
    double part_width() const;

    SpriteRef picture_;
    std::vector<double> heights_;
    std::vector<StripColumn> columns_;
};

// The grass behind a piece of the road: tufts standing on its line, and green below down past the view.
class GrassStrip : public RoadStrip {
    OBJECT_TYPE(GrassStrip, RoadStrip, "platformer_grass");

    static constexpr double below_road = 10;

    using RoadStrip::RoadStrip;
    void on_draw(Canvas& canvas) override;
    void rebuild(std::vector<double> heights) override;

private:
    std::vector<StripColumn> ground_;
};

}  // namespace tt
