#pragma once

#include <deque>
#include <string>

#include "core/actor.h"

namespace tt {

struct OneShot {
    SpriteRef sprite;
    std::deque<std::string> animation_names;  // with none, the skeleton's first
    std::string skin_name;
    Callback callback;
    double callback_delay = 0;  // frames to hold the last pose before calling back
};

// Plays its animations once, calls back and disappears, whether or not its skeleton could be loaded.
class OneShotAnimation : public Actor {
    OBJECT_TYPE(OneShotAnimation, Actor, "disposable_animation");

    explicit OneShotAnimation(OneShot shot) : shot_(std::move(shot)) {}
    void on_create() override;
    void on_animation_end() override;

private:
    void play_next();
    void finish();
    void call_back();

    OneShot shot_;
    Timer hold_timer_{this, &OneShotAnimation::call_back};
};

// A layer of scenery: a picture or a skeleton, with a still picture under it if wanted.
class Backdrop : public Actor {
    OBJECT_TYPE(Backdrop, Actor, "g_background");

    explicit Backdrop(SpriteRef image = {}, SpriteRef behind = {})
        : back_image(std::move(behind)), image_(std::move(image)) {}
    void on_create() override;
    void on_draw(Canvas& canvas) override;

    // For a screenshot, which may have been taken through a zoomed camera or in a window of another shape.
    void cover_view();

    SpriteRef back_image;
    Vec2 back_image_scale{1, 1};

private:
    SpriteRef image_;
};

// One burst of confetti.
class Confetti : public Actor {
    OBJECT_TYPE(Confetti, Actor, "confetti");

    explicit Confetti(std::string anim = "action_3", bool with_sound = true)
        : anim_(std::move(anim)), with_sound_(with_sound) {}
    void on_create() override;
    void on_animation_end() override { destroy(); }

private:
    std::string anim_;
    bool with_sound_;
};

// One coordinate of a point in the room, in the units of a skeleton that stands at `parent_world`.
constexpr double skeleton_to_local(double bone_world, double parent_world, double scale) {
    return (bone_world - parent_world) / scale;
}

}  // namespace tt
