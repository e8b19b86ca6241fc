/*
 * Sets up the room of flags and the button that leads there. language_room() returns a script
 * whose layout creates the actors and whose creation code reports the visit. The home button asks
 * the LanguageChooser whether it may leave, so the two are wired together here, while the settings
 * button only opens the room.
 */
#include "localisation/language_room.h"

#include "core/overlays/dialog.h"
#include "localisation/lang_button.h"
#include "localisation/lang_loader.h"
#include "localisation/menu_back.h"
#include "scene/home_button.h"
#include "scene/room_change.h"

namespace tt {
namespace {

// The squirrel who points at the flags from the grid's free corner, for a child who has not chosen yet.
class PointingSquirrel : public Actor {
    OBJECT_TYPE(PointingSquirrel, Actor, "label_lang");

    // Visibility is decided once, at creation, so this class does not hide the squirrel when a
    // language is chosen later in the visit.
    void on_create() override {
        visible = !settings().has_language();
        set_sprite(load_sprite("spr_lang_greeter", "sd/menu_assets/lang/greeter.json"));
    }
};

constexpr Vec2 label_place{896, 456};
constexpr double label_depth = 15;

void lay_out(Game& game) {
    const Ref<LanguageChooser> loader = game.create<LanguageChooser>(off_screen);
    game.create<PointingSquirrel>(label_place, label_depth);
    game.create<MenuBackdrop>(screen_centre);
    // The lambda holds its own copy of the Ref, since the local one ends with lay_out().
    game.create<HomeButton>()->may_leave = [loader] { return loader->may_go_home(); };
}

}  // namespace

RoomScript language_room() {
    return {.layout = lay_out, .creation_code = [](Game& game) {
                game.state<Metrics>().session_pair(Family::start, {"language_selection", "enter"});
            }};
}

void ChangeLanguageButton::on_create() {
    const std::string flag = flag_slot(settings().language);
    set_sprites(slot(flag), slot(flag + "_p"));
    scale = uniform(flag_scale);
    snap_to_view_edge = false;
}

void ChangeLanguageButton::on_press() {
    if (!Popup::any_open(game(), {Popup::Kind::quit_dialog})) Base::on_press();
}

// on_press() holds back only for the quit dialog, so an open parental gate has to be checked for
// here.
void ChangeLanguageButton::on_click() {
    if (Popup::any_open(game(), {Popup::Kind::quit_dialog, Popup::Kind::parental_gate})) return;
    metrics().session_pair(Family::start, {"main_menu", "language"});
    change_room(game(), Room::languages);
}

}  // namespace tt
