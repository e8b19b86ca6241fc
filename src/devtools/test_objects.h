#pragma once

#include <chrono>
#include <deque>
#include <string>

#include "core/buttons/buttons.h"
#include "core/touch/touch_areas.h"

// Objects for trying out the engine by hand: made only through the console.
namespace tt {

// The frames drawn in the last second of real time.
class FrameRate {
public:
    void tick();
    void draw(Game& game, Canvas& canvas) const;

private:
    std::deque<std::chrono::steady_clock::time_point> frames_;
};

// Ten buttons that choose what the language download lets the child wait with.
class WaitingGameMenu : public Actor {
    OBJECT_TYPE(WaitingGameMenu, Actor, "menu_dev");

    void on_create() override;
};

class WaitingGameButton : public PictureButton {
    OBJECT_TYPE(WaitingGameButton, PictureButton, "btnGame_d");

    WaitingGameButton() { snap_to_view_edge = false; }
    explicit WaitingGameButton(int index) : WaitingGameButton() { this->index = index; }
    void on_create() override;
    void on_click() override;
    void on_key(std::string_view key) override;
    void on_draw(Canvas& canvas) override;
    std::vector<Field> fields() override;

    int index = 0;
};

// Shows what lies under it blurred, in two passes along the two diagonals; it can be dragged.
class BlurLens : public Draggable {
    OBJECT_TYPE(BlurLens, Draggable, "ged");

    std::optional<Rect> box() const override { return Rect::around(position, size); }
    void on_draw(Canvas& canvas) override;
    void on_draw_over(Canvas& canvas) override;
    void on_room_end() override;

    Vec2 size{300, 200};

private:
    void make_surfaces();

    FrameRate frame_rate_;
    // The screen's part under the lens, blurred once, and then again across.
    Surface once_;
    Surface twice_;
    double made_for_density_ = 0;
};

// A see-through white rectangle half the room's size, to drag about.
class TestRectangle : public Draggable {
    OBJECT_TYPE(TestRectangle, Draggable, "test_rect");

    TestRectangle() { alpha = 0.3; }
    std::optional<Rect> box() const override { return Rect::around(position, size); }
    void on_draw(Canvas& canvas) override;
    void on_draw_over(Canvas& canvas) override;

    Vec2 size{512, 300};

private:
    FrameRate frame_rate_;
};

// A part of a ring whose start turns with the wheel, and whose length turns with the wheel while Shift is held.
class RingTest : public Actor {
    OBJECT_TYPE(RingTest, Actor, "test_circ");

    void on_update() override;
    void on_draw(Canvas& canvas) override;
    std::vector<Field> fields() override;

    double inner_radius = 10;
    double outer_radius = 50;
    double start = 0;
    double share = 1;
};

// A stand-in: a blue square with its name on it.
class DebugDummy : public Actor {
    OBJECT_TYPE(DebugDummy, Actor, "debug_dummy");

    void on_draw(Canvas& canvas) override;
    std::vector<Field> fields() override;

    std::string shown_type;
};

}  // namespace tt
