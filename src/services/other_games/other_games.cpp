/*
 * Decides when the menu gets its games button, and makes that button work the plate. The watcher
 * starts the library, then polls until every condition holds, creates the button and stops its
 * timer until something starts it again, such as the next room start. The button finds the plate
 * by type and keeps no reference to it.
 */
#include "services/other_games/other_games.h"

#include "core/ads_setting.h"
#include "platform/platform.h"
#include "services/other_games/games_library.h"
#include "services/other_games/games_plate.h"
#include "services/promotion/promo_library.h"

namespace tt {
namespace {

constexpr double plate_behind_button = 2;

bool cross_promotion_icon_shown(const Game& game) {
    const ObjectType* icon = ObjectType::find("quellan_icon");
    return icon != nullptr && game.world.first(*icon) != nullptr;
}

}  // namespace

bool other_games_shown(Game& game) { return game.exists<OtherGamesButton>(); }

void OtherGamesWatcher::on_create() {
    listen<GamesLibraryReady>([this](const GamesLibraryReady&) {
        ready_ = true;
        poll_timer_.start(after_ready);
    });
    state<OtherGames>().library->start();
    poll_timer_.start(poll_period);
}

void OtherGamesWatcher::poll() {
    // The timer is armed before the check, so an early return still leaves the next poll due. Once
    // the button exists, the cancel below takes that back.
    poll_timer_.start(poll_period);
    if (!button_is_due()) return;
    create<OtherGamesButton>(OtherGamesButton::place, OtherGamesButton::usual_depth);
    poll_timer_.cancel();
}

bool OtherGamesWatcher::button_is_due() const {
    return room() == Room::menu && ready_ && state<AdsSetting>().ad && !cross_promotion_icon_shown(game()) &&
           platform().device.online() && !state<Promotion>().library->has_promo() &&
           state<OtherGames>().library->count() > 0 && !exists<OtherGamesButton>();
}

OtherGamesButton::OtherGamesButton() {
    clicks_aloud = true;
    snap_to_view_edge = false;  // placed once, as it comes
}

void OtherGamesButton::on_create() {
    set_sprite(load_sprite("spr_brisset_btn", "sd/menu_assets/brisset/btn_games.png"));
    align_ui(*this);
}

void OtherGamesButton::on_click() {
    const auto plate = find<GamesPlate>();
    // A plate that exists but does not take touches yet goes to open(), not close().
    if (!plate) {
        create<GamesPlate>(position, depth + plate_behind_button);
    } else if (plate->is_open()) {
        plate->close();
    } else {
        plate->open();
    }
}

void OtherGamesButton::open_plate_at_once() {
    // The old plate goes first, since the new one builds its games from the library in its
    // constructor.
    destroy_all<GamesPlate>();
    create<GamesPlate>(position, depth + plate_behind_button, true);
}

}  // namespace tt
