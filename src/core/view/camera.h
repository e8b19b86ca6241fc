#pragma once

#include <optional>

#include "core/actor.h"

namespace tt {

// After moving the view: puts the actors that are `held_on_screen` back in their places on the screen.
void hold_widgets_on_screen(Game& game);

// Takes over the view while it exists; its position is the view's centre. Scenes steer it by its target fields, or
// have it follow an instance. Actors that are `held_on_screen` keep their place and size on the screen.
class Camera : public Actor {
    OBJECT_TYPE(Camera, Actor, "camera_control");

    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    void on_destroy() override { game().view = view_before_; }

    Vec2 current_size() const { return {current_width, current_height}; }
    // The nearest centre that a view of this width can reach.
    Vec2 reachable(Vec2 centre, double width) const;
    // Keeps its target on the instance, moved by `target_offset`, as far as the borders let it.
    void follow(Ref<Instance> instance) { followed_ = std::move(instance); }
    void stop_following() { followed_ = {}; }
    // Leaves what it follows and glides as near to the centre as its width allows; `arrived` runs there.
    void glide_to(Vec2 centre, Callback arrived);

    Vec2 target;
    double target_width = 0;
    double current_width = 0;
    double current_height = 0;
    double max_width = 0;
    double aspect_ratio = 1;
    double closing_share = 5;  // each frame covers one part in this many of the remaining way
    Rect borders;

    Vec2 target_offset;

    Callback on_arrival;  // runs once

private:
    void take_developer_keys();
    void follow();
    bool has_arrived() const;

    Ref<Instance> followed_;
    Rect view_before_;
};

struct CameraSetup {
    std::optional<double> width;  // the room's when not given
    std::optional<Rect> borders;  // the room's width by the fitted view's height when not given
};

Ref<Camera> start_camera(Game& game, Vec2 centre, const CameraSetup& setup = {});

}  // namespace tt
