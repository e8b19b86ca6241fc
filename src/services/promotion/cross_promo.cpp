/*
 * Shows the library's promos in the menu, one at a time. PromoControl starts the library, and once
 * PromoLibraryReady has arrived its timer polls until may_show() holds; then it creates a
 * CrossPromoIcon and stops polling. The icon takes the next promo from the shared Promotion state
 * and shows it for its time. When it is destroyed it starts the control's timer again with that
 * promo's pause, which closes the circle.
 */
#include "services/promotion/cross_promo.h"

#include "core/ads_setting.h"
#include "platform/platform.h"
#include "services/promotion/promo_button.h"
#include "services/promotion/promo_library.h"
#include "services/promotion/promo_list.h"

namespace tt {
namespace {

constexpr double icon_depth = -20;
constexpr double poll_period = seconds(5);

// The other games' button, known here by its registered name only: it and the icon take turns.
bool other_games_offered(Game& game) {
    const ObjectType* button = ObjectType::find("btn_brisset");
    return button != nullptr && game.world.count(*button) > 0;
}

}  // namespace

void PromoControl::on_create() {
    listen<PromoLibraryReady>([this](const PromoLibraryReady&) {
        ready_ = true;
        poll_timer_.start(seconds(2));
    });
    library().start();
}

void PromoControl::on_room_start() {
    if (room() == Room::menu) poll_timer_.start(seconds(1));
}

PromoLibrary& PromoControl::library() const { return *state<Promotion>().library; }

void PromoControl::poll() {
    // Started again before the test, so that a refusal still leads to another poll. It is
    // cancelled below once an icon is made, because the icon's on_destroy() starts it again.
    poll_timer_.start(poll_period);
    if (!may_show()) return;
    poll_timer_.cancel();
    create<CrossPromoIcon>({promo_x, game().view.bottom - promo_rise}, icon_depth);
}

// The promo server's button goes first, and only one game is offered at a time.
bool PromoControl::may_show() const {
    return ready_ && room() == Room::menu && platform().device.online() && state<AdsSetting>().ad &&
           library().has_promo() && !other_games_offered(game()) && !exists<PromoButton>() && !exists<CrossPromoIcon>();
}

void CrossPromoIcon::on_create() {
    PromoFigure::on_create();
    show();
    const std::optional<LibraryPromo> promo = state<Promotion>().library->next_promo();
    if (!promo) {
        log_debug(game(), "quellan_get: empty_promo");
        return destroy();
    }
    time_life_ = seconds(promo->seconds_on_screen);
    // Set before the playable test can return, since on_destroy() hands it to the control: a
    // skipped playable with a pause of 20 s still holds the next poll back 20 s.
    time_pause_ = seconds(promo->seconds_of_pause);
    url_ = promo->link;
    bundle_ = extract_bundle(url_);
    log_debug(game(), "quellan_get: " + bundle_);
    set_icon(game().graphics.load(promo->picture));
    if (promo->playable) {
        logging(game(), LogLevel::debug, "playable? destroy");
        return destroy();
    }
    life_timer_.start(time_life_);
}

void CrossPromoIcon::on_tapped() {
    log_debug(game(), "quellan tap: " + bundle_ + " " + url_);
    platform().links.open(url_);
}

void CrossPromoIcon::on_destroy() {
    if (const auto control = find<PromoControl>()) control->poll_after(time_pause_);
}

}  // namespace tt
