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

class menu_transition : public Actor {
    OBJECT_TYPE(menu_transition, Actor);

    void on_create() override {
        create<g_background>(screen_centre, screenshot_depth, state<Sprites>().sprite_from_screen)->cover_view();
        ending_leaf::ensure(game());
        covered_timer_.start(ending_leaf::frames_to_cover);
    }

private:
    static constexpr double screenshot_depth = 20;

    Timer covered_timer_{this, [this] { room_goto_load(game(), Room::menu); }};
};

}  // namespace

void btnHome::on_create() {
    position = start_position = btnhome_pos;
    scale = uniform(home_scale);
    depth = corner_widget_depth;
    track_back_key = true;
    held_on_screen = true;
    safe_sprite_index(picture(Picture::home_button));
    metrics().timestart();

    // There is no menu to go to before a language has been chosen.
    const bool first_run = !game().storage.exists(first_run_marker);
    if (room() == Room::languages && (first_run || !settings().has_language())) destroy();
    if (first_run) game().storage.write(first_run_marker, "");
}

void btnHome::on_room_start() {
    Base::on_room_start();
    vystart = start_position.y - game().view.top;
}

void btnHome::on_back_key() {
    if (!Popup::any_open(game(), {Popup::Kind::no_internet})) on_click();
}

void btnHome::on_click() {
    if (exists<ending_leaf>() || (may_leave && !may_leave())) return;
    get_blur_back(game());
    room_goto_load(game(), Room::way_to_menu);
}

RoomScript transition_to_menu_room() { return controlled_by<menu_transition>({.home_button = false}); }

}  // namespace tt
