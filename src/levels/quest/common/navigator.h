#pragma once

#include "levels/quest/common/path_search.h"

namespace tt {

// Circles the squirrel and points along the way that the path search found.
class GuideArrow : public Actor {
    OBJECT_TYPE(GuideArrow, Actor, "rogalik_navigation_arrow");

    void on_create() override;
    void on_end_update() override;
    void on_draw(Canvas& canvas) override;
    void on_animation_end() override { animation_speed = 0; }
    // Once, to draw the eye back to it.
    void play_once() { animation_speed = 1; }

    bool shown = false;
    double target_direction = 0;
};

// Searches the "collision" layer every few frames for the cheapest way from the squirrel to the target cell, and
// turns the guide arrow along its first step.
class Navigator : public Actor {
    OBJECT_TYPE(Navigator, Actor, "rogalik_navigator");

    void on_create() override;
    void on_draw(Canvas& /*canvas*/) override {}

    // Builds the graph from the layer again, after a cell has changed. The next search waits a full period.
    void rebuild();
    void search();
    // Hides the arrow until `adjust_direction` is set again.
    void switch_arrow_off();
    // Where the next stretch of the way that she can walk to the target ends: the centre of a cell that she can walk
    // to in a straight line, toward where the arrow points. None while no way leads there.
    std::optional<Vec2> end_of_next_stretch();

    Cell target_tile;
    std::vector<Cell> additional_tiles;  // open for the search whatever the layer holds
    bool adjust_direction = true;        // the next search turns the arrow at once and shows it
    bool draw_direction = false;
    double arrow_target_direction = 0;
    double arrow_direction = 0;
    Ref<GuideArrow> arrow;

    static constexpr double path_update_time = 10;

private:
    void hide_arrow() { draw_direction = false; }
    PathSearch::Grid grid(std::vector<Cell> also_open, bool steps_past_corners);
    bool walks_straight(Vec2 from, Vec2 to) const;

    PathSearch search_;
    PathSearch walkable_;
    Timer search_timer_{this, [this] {
                            search();
                            search_timer_.start(path_update_time);
                        }};
};

}  // namespace tt
