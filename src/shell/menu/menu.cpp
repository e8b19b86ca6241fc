/*
 * Builds the menu room and the parents' page when their creation code runs. The menu first gives
 * way to the age screen if that is due, then reports the entry, and creates the scenery, the
 * carousel and the widgets around it. Both rooms get a popup scheduler, which waits for the room
 * to start before it decides what to show.
 */
#include "shell/menu/menu.h"

#include "core/build_flags.h"
#include "core/scenery/animations.h"
#include "localisation/menu_back.h"
#include "services/age_gate/age_gate.h"
#include "services/parents/page.h"
#include "services/promotion/promo_fetcher.h"
#include "shell/dialogs/settings_dialog.h"
#include "shell/menu/bottom_row.h"
#include "shell/menu/carousel.h"
#include "shell/menu/popups.h"
#include "shell/menu/snowfall.h"

namespace tt {
namespace {

constexpr double life_depth = 19.5;  // between the backdrop and the snow
constexpr Vec2 gear_place{65, 65};

constexpr const char* life_file = "sd/menu_assets/menu_life.json";
constexpr const char* winter_life_file = "sd/menu_assets/new_year/menu_life.json";
constexpr const char* winter_backdrop_file = "sd/menu_assets/new_year/christmas_menu_bg.png";

void create_scenery(Game& game) {
    auto& sprites = game.state<Sprites>();
    const auto backdrop = game.create<MenuBackdrop>(screen_centre);
    const bool new_year = game.state<Remote>().new_year_menu && !game.exists<Snowfall>();
    if (new_year) {
        const auto winter = sprites.load_sprite("spr_menuback_new_year", winter_backdrop_file);
        // A picture that could not be loaded comes back as the placeholder, and the backdrop then
        // keeps the sprite it was created with. The snow falls either way.
        if (winter != sprites.placeholder_sprite()) backdrop->set_sprite(winter);
        game.create<Snowfall>(off_screen);
    }
    const auto life = sprites.load_sprite("spr_menu_life", new_year ? winter_life_file : life_file);
    game.create<Backdrop>(screen_centre, life_depth, life);
}

void build_menu(Game& game) {
    // Leaving here keeps the menu's entry out of the metrics and its objects out of the room.
    if (show_age_screen_if_due(game)) return;
    auto& metrics = game.state<Metrics>();
    metrics.level_enter_source = "menu";
    metrics.session_pair(Family::start, {"main_menu", "enter"});

    create_scenery(game);
    game.create<Carousel>(screen_centre, 0);
    if (!game.state<BuildFlags>().no_parents_corner) game.create<SettingsButton>(gear_place, corner_widget_depth);
    create_bottom_row(game);
    offer_promo_in_menu(game);
    game.create<PopupScheduler>(off_screen);
}

}  // namespace

RoomScript menu_room() { return {.creation_code = build_menu}; }

RoomScript parents_room() {
    return {.creation_code = [](Game& game) {
        // Outside the menu the scheduler passes over the daily reward and the shop invitation,
        // which leaves the rating.
        game.create<PopupScheduler>(off_screen);
        build_parents_page(game);
    }};
}

}  // namespace tt
