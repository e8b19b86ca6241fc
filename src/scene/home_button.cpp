/*
 * Takes the child to the menu by way of a short transition room. A click stores a blurred picture
 * of the screen and changes to that room, where the picture stands as backdrop while leaves fall,
 * until a timer opens the menu. The picture must be taken before the change, since the old room's
 * instances end within it.
 */
#include "scene/home_button.h"

#include "core/overlays/dialog.h"
#include "core/overlays/ending_leaf.h"
#include "core/scenery/animations.h"
#include "core/settings.h"
#include "scene/room_change.h"

namespace tt {
namespace {

constexpr double home_scale = 0.4;
constexpr const char* first_run_marker = "frst.dat";

class MenuTransition : public Actor {
    OBJECT_TYPE(MenuTransition, Actor, "menu_transition");

    void on_create() override {
        create<Backdrop>(screen_centre, screenshot_depth, state<Sprites>().sprite_from_screen)->cover_view();
        LeafTransition::ensure(game());
        covered_timer_.start(LeafTransition::frames_to_cover);
    }

private:
    static constexpr double screenshot_depth = 20;

    Timer covered_timer_{this, [this] { change_room(game(), Room::menu); }};
};

}  // namespace

void HomeButton::on_create() {
    position = start_position = home_button_place;
    scale = uniform(home_scale);
    depth = corner_widget_depth;
    track_back_key = true;
    held_on_screen = true;
    set_sprite(picture(Picture::home_button));
    metrics().start_timing();

    // There is no menu to go to before a language has been chosen.
    const bool first_run = !game().storage.exists(first_run_marker);
    if (room() == Room::languages && (first_run || !settings().has_language())) destroy();
    // Written after the check, so that this launch still counts as the first. The file's existence
    // is what matters, not its contents.
    if (first_run) game().storage.write(first_run_marker, "");
}

void HomeButton::on_room_start() {
    Base::on_room_start();
    below_view_top = start_position.y - game().view.top;
}

void HomeButton::on_back_key() {
    if (!Popup::any_open(game(), {Popup::Kind::no_network})) on_click();
}

void HomeButton::on_click() {
    // Once the leaves are there, further clicks do nothing, and the room is not asked for its say.
    if (exists<LeafTransition>() || (may_leave && !may_leave())) return;
    // The polish loop belongs to the dance, and goes back to it with no leaves.
    if (room() == Room::polish) return change_room(game(), Room::dance_picker);
    blurred_screenshot(game());
    change_room(game(), Room::way_to_menu);
}

RoomScript transition_to_menu_room() { return controlled_by<MenuTransition>({.home_button = false}); }

}  // namespace tt
