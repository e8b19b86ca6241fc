#include "shell/dialogs/quit_dialog.h"

#include "core/text/text.h"
#include "localisation/texts.h"

namespace tt {
namespace {

constexpr double quit_depth = -10000;
constexpr double dimming = 0.6;
constexpr Vec2 question_place{512, 200};
constexpr double question_size = 40;
constexpr double question_margins = 60;
constexpr Vec2 yes_offset{0, 110};
constexpr double yes_size = 25;
constexpr Vec2 cross_offset{287, -182};

constexpr Colour text_colour{190, 109, 0};
constexpr Colour pressed_text_colour{216, 131, 30};
constexpr Vec2 pressed_text_offset{0, 5};

OwnedSprite phrase_picture(Game& game, Phrase phrase, double size, double wrap_width) {
    return _text_to_sprite(game, _all_text(phrase, game.state<Settings>().current_mod), size, TextStyle::caption,
                           wrap_width);
}

class btnQuit : public btnsd {
    OBJECT_TYPE(btnQuit, btnsd);

    void on_create() override {
        auto_allign = false;
        set_sprites(sprite_load("spr_quit_yes_up", "sd/menu_assets/rate/btn.png"),
                    sprite_load("spr_quit_yes_down", "sd/menu_assets/rate/btn-push.png"));
        word_ = phrase_picture(game(), Phrase::yes, yes_size, size().x);
    }

    void on_draw(Canvas& canvas) override {
        safe_draw_self(canvas);
        if (md && mt_over) return canvas.draw(word_, position + pressed_text_offset, {.colour = pressed_text_colour});
        canvas.draw(word_, position, {.colour = text_colour});
    }

private:
    OwnedSprite word_;
};

class btnQClose : public dialog_btn_close {
    OBJECT_TYPE(btnQClose, dialog_btn_close);
};

}  // namespace

void quit::on_create() {
    if (any_open(game(), {Kind::captcha, Kind::no_internet, Kind::quit}, this)) return discard();
    depth = quit_depth;
    safe_sprite_index(slot("spr_quit"));
    quit_text_ = phrase_picture(game(), Phrase::quit_question, question_size, size().x - question_margins);

    yes_ = create<btnQuit>(position + yes_offset, depth - 1);
    yes_->when_clicked = then(&quit::say_goodbye);
    cross_ = create<btnQClose>(position + cross_offset, depth - 2);
    cross_->when_clicked = then(&quit::on_back_key);
}

void quit::on_press() {
    if (!Rect::at(position - size() / 2, size()).contains(mt_mouse)) destroy();
}

void quit::on_back_key() {
    if (!leaving_) destroy();
}

void quit::on_draw(Canvas& canvas) {
    canvas.fill_rect(canvas.view(), {black, dimming});
    safe_draw_self(canvas);
    canvas.draw(quit_text_, question_place, {.colour = text_colour});
}

void quit::on_destroy() {
    yes_.destroy();
    cross_.destroy();
}

void quit::say_goodbye() {
    leaving_ = true;
    each<mtObj>([](mtObj& object) { object.mt_enable = false; });
    sndPlay(random().pick({"gc_bye_bye", "gc_come_again"}), then(&quit::end_game));
}

void quit::end_game() {
    dlog(game(), "BTNQUIT GAME END!!!");
    game().quit();
}

}  // namespace tt
