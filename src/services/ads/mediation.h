#pragma once

#include "core/actor.h"
#include "platform/ads.h"

namespace tt {

// The only user of the ad service, for the whole run. One banner follows the child through the rooms that have space
// for it, and some room changes bring an interstitial. The child never waits for an ad to load.
class AdMediator : public Actor {
    OBJECT_TYPE(AdMediator, Actor, "mediation");

    AdMediator() { persistent = true; }
    void on_create() override;
    void on_room_end() override { room_left_ = room(); }
    void on_draw_over(Canvas& canvas) override;

    // No interstitial for a while: the child has just sat through an ad.
    void start_cooldown();

private:
    Ads& ads() const;
    bool ads_are_on() const;
    void follow_the_game();

    void on_banner_loaded(bool loaded);
    void on_room_entry();
    void place_banner();
    void set_banner_position(Room in_room);
    void banner_show_event();
    void banner_hide_event();
    void remove_banner();

    void load_interstitial();
    void on_interstitial_loaded(bool loaded);
    void offer_interstitial_after_level(Room next_room);
    void interstitial_request_event();
    void on_interstitial_ended();

    enum class InterstitialState { none, loaded, showing };

    InterstitialState interstitial_ = InterstitialState::none;
    BannerPlace banner_place_ = BannerPlace::top_right;
    Vec2 banner_size_;
    Room room_left_ = Room::none;

    Timer add_banner_timer_{this, [this] { ads().add_banner(); }};
    Timer place_banner_timer_{this, &AdMediator::place_banner};
    Timer show_banner_timer_{this, &AdMediator::banner_show_event};
    Timer remove_banner_timer_{this, &AdMediator::remove_banner};
    Timer load_interstitial_timer_{this, &AdMediator::load_interstitial};
    Timer cooldown_{this, [] {}};
};

}  // namespace tt
