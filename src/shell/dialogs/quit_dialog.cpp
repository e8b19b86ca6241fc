/*
 * Puts a question over the dimmed screen and ends the game once a goodbye has been requested. The
 * cross, the back key and a touch outside the frame dismiss it with destroy(), and on_destroy()
 * takes along the two buttons, which are objects of their own. The yes button goes through
 * say_goodbye(), which hands end_game() to the voice line as its callback.
 */
#include "shell/dialogs/quit_dialog.h"

#include "core/text/text.h"
#include "services/dialog_button.h"

namespace tt {
namespace {

constexpr double quit_depth = -10000;
constexpr double dimming = 0.6;
constexpr Vec2 question_place{512, 200};
constexpr double question_size = 40;
constexpr double question_margins = 110;  // clear of the wooden frame
constexpr Vec2 yes_offset{0, 110};
constexpr Vec2 cross_offset{287, -182};

class ConfirmQuitButton : public DialogButton {
    OBJECT_TYPE(ConfirmQuitButton, DialogButton, "btnQuit");

    ConfirmQuitButton() : DialogButton(Phrase::yes) {}
};

const TypeName<DialogCloseButton> quit_dialog_cross{"btnQClose"};

}  // namespace

void QuitDialog::on_create() {
    if (any_open(game(), {Kind::parental_gate, Kind::no_network, Kind::quit_dialog}, this)) return discard();
    depth = quit_depth;
    set_sprite(slot("spr_quit"));
    quit_text_ = text_to_sprite(game(), _all_text(Phrase::quit_question, settings().language), question_size,
                                TextStyle::caption, size().x - question_margins);

    // Lower depths lie in front: the buttons get -10001 and -10002, over the dialog's own -10000.
    yes_ = create<ConfirmQuitButton>(position + yes_offset, depth - 1);
    yes_->when_clicked = then(&QuitDialog::say_goodbye);
    cross_ = create(quit_dialog_cross, position + cross_offset, depth - 2);
    cross_->when_clicked = then(&QuitDialog::on_back_key);
}

void QuitDialog::on_press() {
    if (!Rect::at(position - size() / 2, size()).contains(finger_at)) destroy();
}

// The cross comes here too. Switching off touch doesn't hold back the back key, so leaving_ must
// keep the dialog alive until end_game() has run.
void QuitDialog::on_back_key() {
    if (!leaving_) destroy();
}

void QuitDialog::on_draw(Canvas& canvas) {
    canvas.fill_rect(canvas.view(), {black, dimming});
    safe_draw_self(canvas);
    canvas.draw(quit_text_, question_place, {.colour = dialog_text_colour});
}

void QuitDialog::on_destroy() {
    yes_.destroy();
    cross_.destroy();
}

void QuitDialog::say_goodbye() {
    leaving_ = true;
    each<Touchable>([](Touchable& object) { object.touch_enabled = false; });
    play_voice(random().pick({"gc_bye_bye", "gc_come_again"}), then(&QuitDialog::end_game));
}

void QuitDialog::end_game() {
    log_debug(game(), "BTNQUIT GAME END!!!");
    game().quit();
}

}  // namespace tt
