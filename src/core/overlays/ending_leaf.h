#pragma once

#include "core/actor.h"

namespace tt {

// Asks whoever shows ad banners to take them down.
struct BannerRequests {
    Signal<> banner_hide_event;
    Signal<> cancel_placement;  // of a banner that is about to be shown
};

// Falling leaves that cover the screen while the room changes, and clear in the next room.
class LeafTransition : public Actor {
    OBJECT_TYPE(LeafTransition, Actor, "ending_leaf");

    static constexpr double frames_to_cover = 35;

    // The leaf that is on screen, or else a new one: there is never a second.
    static Ref<LeafTransition> ensure(Game& game);

    void on_create() override;
    void on_animation_end() override;
    void on_destroy() override { game().log.trace("LEAF DESTROYED"); }
    void on_draw(Canvas& /*canvas*/) override {}
    void on_draw_over(Canvas& canvas) override;

    Callback when_covered;
    Callback when_gone;

private:
    void leave();

    OwnedSprite leaves_;  // its own, since the room change releases the slots
    Timer covered_timer_{this, [this] { when_covered(); }};
    Timer stand_in_timer_{this, &LeafTransition::leave};
};

}  // namespace tt
