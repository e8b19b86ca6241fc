/*
 * Shows a notice with a translated text, which is turned into a sprite once at creation and then
 * only drawn. The notice discards itself if a competing popup is open. A press outside the board
 * or the back key merely removes it, while running out its two seconds also changes to the
 * language room, unless the current room is one of those listed in time_out().
 */
#include "localisation/no_internet.h"

#include "core/text/text.h"
#include "core/utilities.h"
#include "localisation/texts.h"
#include "scene/home_button.h"
#include "scene/room_change.h"

namespace tt {
namespace {

constexpr double art_scale = 0.88;
constexpr Vec2 text_offset{0, 156};
constexpr double text_size = 20;
constexpr double text_width = 400;

}  // namespace

void NoNetworkNotice::on_create() {
    if (any_open(game(), {Kind::quit_dialog, Kind::parental_gate, Kind::no_network}, this)) return discard();
    const Ref<HomeButton> home = find<HomeButton>();
    // A depth that is low enough already is kept: with the home button at 10, a notice at 12 moves
    // to 9 and one at 3 stays.
    depth = std::min(depth, home ? home->depth - 1 : corner_widget_depth - 2);
    scale = uniform(art_scale);
    set_sprite(load_sprite("spr_dialog_1", "sd/menu_assets/nointernet/bg.png"));
    // The board serves as a plate elsewhere, so what the notice shows lies over it.
    notice_ = load_sprite("spr_dialog_2", "sd/menu_assets/nointernet/notice.png");

    const std::string_view text = render_no_connection(settings().language);
    game().log.trace("214412" + std::string(text));
    text_top_ = text_to_sprite(game(), text, text_size, TextStyle::plain, text_width);
    play_sound(Streamed::no_connection);
    life_timer_.start(seconds(2));
}

void NoNetworkNotice::on_press() {
    // Without a sprite there is no board to spare, so any press closes the notice.
    if (!sprite() || !Rect::around(position, sprite()->size()).contains(finger_at)) close_timer_.start(1);
}

void NoNetworkNotice::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    canvas.draw(notice_, position, look());
    draw_outlined(canvas, text_top_, position + text_offset, black);
}

void NoNetworkNotice::time_out() {
    destroy();
    if (!one_of(room(), Room::languages, Room::menu, Room::parents, Room::old_parents_android, Room::old_parents_ios)) {
        change_room(game(), Room::languages);
    }
}

}  // namespace tt
