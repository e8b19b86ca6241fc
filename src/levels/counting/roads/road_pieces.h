#pragma once

#include <optional>
#include <vector>

#include "core/touch/touch.h"

namespace tt {

// One of the two roads, which the child taps. It looks pressed while held, and stays so when it was the right one.
class RoadButton : public Touchable {
    OBJECT_TYPE(RoadButton, Touchable, "mg_6_button");

    RoadButton() { touch_enabled = false; }
    void on_press() override { show_pressed(true); }
    void on_release() override { when_clicked(); }
    void on_global_release() override;

    // Lays it out from `anchor`, the end beside the squirrel, away from her.
    void lay(Vec2 anchor, bool long_one, int away);
    void show_pressed(bool pressed);
    // The pressed picture sets how far the squirrel walks.
    double walk_length() const;
    Vec2 anchor() const { return anchor_; }

    bool top = false;
    bool is_long = false;
    bool is_asked_for = false;
    Callback when_clicked;

private:
    static constexpr double long_scale = 0.7;
    static constexpr double short_scale = 0.5;
    static constexpr double height_scale = 0.5;

    Vec2 anchor_;
    int away_ = 1;  // +1 to the right of the squirrel, -1 to the left
    bool kept_pressed_ = false;
};

// The squirrel of the roads: she waves from the front first, then turns to her side and walks the chosen road,
// leaving footprints on it.
class RoadWalker : public Actor {
    OBJECT_TYPE(RoadWalker, Actor, "mg_6_squirrel_new");

    // One that does not greet stands sideways from the start.
    explicit RoadWalker(bool greets = true) : greets_(greets) {}

    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    void on_animation_end() override;
    void on_path_end() override;
    void on_destroy() override;

    // Stands sideways, in this idle.
    void stand(const std::string& idle);
    void walk(const std::vector<Vec2>& points, bool rightwards);
    void forget_footprints() { footprints_.clear(); }

    Callback when_arrived;

private:
    struct Footprint {
        SpriteRef sprite;
        Vec2 at;
        double x_scale;
    };

    void show_side();
    void leave_footprint();

    std::string idle_ = "idle_right";
    std::vector<Footprint> footprints_;
    bool greets_;
    bool on_side_ = false;
    bool fading_out_ = false;
    bool fading_in_ = false;
    bool rightwards_ = true;
    SoundHandle steps_{};
};

// A road of the older road's backdrop, as a touch zone. It shows only while it blinks as the hint.
class RouteRoad : public Touchable {
    OBJECT_TYPE(RouteRoad, Touchable, "mg_6_road");

    enum class Kind { long_road, short_road };

    // `touch_area`, if any, is in the picture's pixels from its top-left corner; else the picture itself is hit.
    RouteRoad(SpriteRef picture, Kind kind, std::optional<Rect> touch_area)
        : kind(kind), picture_(std::move(picture)), touch_area_(touch_area) {}
    void on_create() override;
    void on_press() override { when_pressed(); }
    void on_update() override { blink_frames_ = blinking ? blink_frames_ + 1 : 0; }
    void on_draw(Canvas& canvas) override;
    bool is_hit(Vec2 point) const override;

    const Kind kind;
    bool blinking = false;
    Callback when_pressed;

private:
    double blink_alpha() const;

    SpriteRef picture_;
    std::optional<Rect> touch_area_;
    int blink_frames_ = 0;
};

}  // namespace tt
