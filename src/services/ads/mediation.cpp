/*
 * Runs the banner and the interstitials through timers, room changes and the ad service's answers.
 * A banner is added, loaded, placed and, after one more wait, shown; a room without space for it
 * hides it, and one that stays hidden is removed. An interstitial goes from none to loaded to
 * showing and back to none, and a cooldown follows it. The ad setting is read again at each
 * placement and each offer, so switching it takes effect without a restart.
 */
#include "services/ads/mediation.h"

#include "core/ads_setting.h"
#include "core/overlays/ending_leaf.h"
#include "platform/platform.h"
#include "scene/room_change.h"
#include "services/ads/ad_rules.h"
#include "services/ads/banner_frame.h"

namespace tt {
namespace {

constexpr double first_banner_delay = seconds(5);
// This delay and the next are in the timers' own unit, while the others are converted to it by
// seconds().
constexpr double placement_delay = 10;
constexpr double reveal_delay = 40;
constexpr double hidden_banner_life = seconds(25);

constexpr double first_interstitial_delay = seconds(30);
constexpr double reload_delay = seconds(2);
constexpr double interstitial_cooldown = seconds(30);

constexpr double retry_delay = seconds(15);

}  // namespace

Ads& AdMediator::ads() const { return *platform().ads; }
bool AdMediator::ads_are_on() const { return state<AdsSetting>().ad; }

void AdMediator::on_create() {
    const Config& config = platform().config;
    ads().start(platform().device.is_ios() ? config.ad_key_ios : config.ad_key_android);
    add_banner_timer_.start(first_banner_delay);
    load_interstitial_timer_.start(first_interstitial_delay);
    banner_size_ = ads().banner_size();

    listen<BannerLoaded>([this](const BannerLoaded& answer) { on_banner_loaded(answer.loaded); });
    listen<InterstitialLoaded>([this](const InterstitialLoaded& answer) { on_interstitial_loaded(answer.loaded); });
    listen<InterstitialEnded>([this](const InterstitialEnded&) { on_interstitial_ended(); });
    follow_the_game();
}

void AdMediator::follow_the_game() {
    // Before the room is built, so that it can still call its banner off.
    game().rooms.entering.connect([on_entry = then(&AdMediator::on_room_entry)](int /*room*/) { on_entry(); });
    state<BannerRequests>().cancel_placement.connect(then([this] { place_banner_timer_.cancel(); }));
    state<BannerRequests>().banner_hide_event.connect(then(&AdMediator::banner_hide_event));
    // The handler tests its Ref, so an offer made after the mediator is gone is ignored.
    state<RoomChangeSteps>().offer_interstitial.connect([self = Ref<AdMediator>(this)](Room next_room) {
        if (self) self->offer_interstitial_after_level(next_room);
    });
}

void AdMediator::on_draw_over(Canvas& canvas) {
    if (!ads().banner_on_display()) return;
    draw_banner_frame(canvas, banner_area(banner_place_, banner_size_, canvas.view().size()));
}

void AdMediator::on_banner_loaded(bool loaded) {
    // A loaded banner goes on to placement; a failed one is asked for again after the retry delay.
    loaded ? place_banner_timer_.start(placement_delay) : add_banner_timer_.start(retry_delay);
}

void AdMediator::on_room_entry() {
    const bool wanted = is_banner_room(game(), room());
    // From one banner room to another the banner stays up and only moves. On the first entry
    // room_left_ is still none, so this branch is not taken.
    if (wanted && is_banner_room(game(), room_left_)) {
        if (ads_are_on()) set_banner_position(room());
        return;
    }
    banner_hide_event();
    if (wanted) place_banner_timer_.start(placement_delay);
}

void AdMediator::place_banner() {
    if (!ads_are_on()) return;
    if (ads().has_banner()) return set_banner_position(room());
    // A timer that already runs is the first delay or a retry, and starting it again would cut
    // that wait short.
    if (!add_banner_timer_.running()) add_banner_timer_.start(1);
}

void AdMediator::set_banner_position(Room in_room) {
    // The place is remembered because on_draw_over draws the frame from it.
    banner_place_ = banner_place_in(in_room);
    ads().place_banner(banner_place_);
    if (!is_banner_room(game(), in_room)) return;
    // A banner already up needs no reveal delay.
    ads().banner_visible() ? banner_show_event() : show_banner_timer_.start(reveal_delay);
}

void AdMediator::banner_show_event() {
    game().log.trace("SET BANNER VIS 1");
    ads().set_banner_visible(true);
    // Otherwise the countdown begun at the last hiding would take away a banner that is on display
    // again.
    remove_banner_timer_.cancel();
}

void AdMediator::banner_hide_event() {
    game().log.trace("SET BANNER VIS 0");
    ads().set_banner_visible(false);
    show_banner_timer_.cancel();  // or the banner of a room left in haste would come up in the next one
    // If the banner is not shown again within this time it is removed, and the next place_banner
    // has to add a new one.
    remove_banner_timer_.start(hidden_banner_life);
}

void AdMediator::remove_banner() {
    game().log.trace("REMOVE BANNER");
    ads().remove_banner();
}

void AdMediator::load_interstitial() {
    // A loaded or showing interstitial makes a further request needless.
    if (interstitial_ == InterstitialState::none) ads().load_interstitial();
}

void AdMediator::on_interstitial_loaded(bool loaded) {
    interstitial_ = loaded ? InterstitialState::loaded : InterstitialState::none;
    if (!loaded) load_interstitial_timer_.start(retry_delay);
}

void AdMediator::offer_interstitial_after_level(Room next_room) {
    // The home button's way to the menu is two changes, of which the second stands for both.
    const Room left = room() == Room::way_to_menu ? journey().previous_room : room();
    // Going home from rescue_3, the change into way_to_menu is barred by the list. The next one is
    // judged as rescue_3 to menu, which is allowed.
    if (allows_interstitial(left, next_room)) interstitial_request_event();
}

void AdMediator::interstitial_request_event() {
    if (!ads_are_on() || cooldown_.running() || interstitial_ == InterstitialState::showing) return;
    // With nothing loaded this offer passes without an ad; loading is tried soon, for a later one.
    if (interstitial_ == InterstitialState::none) return load_interstitial_timer_.start(reload_delay);
    // The state is set before the call, so that an end reported during show_interstitial is not
    // overwritten.
    interstitial_ = InterstitialState::showing;
    audio().pause_all();
    ads().show_interstitial();
}

void AdMediator::on_interstitial_ended() {
    audio().resume_all();
    interstitial_ = InterstitialState::none;
    load_interstitial_timer_.start(reload_delay);
    // The cooldown counts from the end of the ad, so its length does not eat into the pause.
    start_cooldown();
}

void AdMediator::start_cooldown() { cooldown_.start(interstitial_cooldown); }

}  // namespace tt
