#pragma once

#include <string>

#include "core/actor.h"
#include "hub/common/no_repeat_bag.h"

namespace tt {

// The squirrel at home: she greets once a run, shows her moods, points at play, thinks, and shakes her head.
class HubSquirrel : public Actor {
    OBJECT_TYPE(HubSquirrel, Actor, "hub_squirrel");

    static constexpr Vec2 place{445, 490};

    void on_create() override;
    void on_animation_end() override;

    void show_mood();
    void point_at_play() { play("action_indicate_play"); }
    void think() { play("action_thinking"); }
    // Only while idle; true if she shook her head.
    bool refuse();

private:
    NoRepeatBag<std::string> moods_;
};

// What she would like, in a cloud over her head: food, a new look for a piece, or a costume.
class ThinkingBubble : public Actor {
    OBJECT_TYPE(ThinkingBubble, Actor, "hub_thinking_bubble");

    static constexpr Vec2 offset{-111, -202};  // from the squirrel

    void on_create() override;
    void on_update() override;
    void on_animation_end() override;

    void wish_food();
    void wish_furniture();
    void wish_costume();

    SpriteRef wished() const { return wish_; }

private:
    void show(const SpriteRef& picture);

    SpriteRef wish_;
    OwnedSprite composed_;  // a costume in its niche
    NoRepeatBag<int> furniture_;
    NoRepeatBag<int> costumes_;
    bool fading_ = false;
    Timer hold_timer_{this, [this] { fading_ = true; }};
};

// The picture file of a food, 1 to 26.
std::string food_picture_path(int food);

}  // namespace tt
