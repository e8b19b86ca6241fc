#include "services/parents/gate.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/text/text.h"

namespace tt {
namespace {

constexpr int answer_count = 4;
constexpr int largest_answer = 40;

constexpr Vec2 question_offset{0, -80};
constexpr Vec2 first_answer_offset{-180, 80};
constexpr Vec2 answer_step{120, 0};
constexpr Vec2 cross_offset{277, -169};

constexpr Colour ink{176, 84, 23};
constexpr double question_size = 56;
constexpr double answer_size = 44;
constexpr double dimming = 0.65;

// The veil: it dims the screen, and takes every press that misses the gate's buttons.
class captcha_exit : public SqueezeButton {
    OBJECT_TYPE(captcha_exit, SqueezeButton);

    captcha_exit() { alpha = dimming; }
    std::optional<Rect> box() const override { return game().view; }
    void on_draw(Canvas& canvas) override { canvas.fill_rect(canvas.view(), {black, alpha}); }
};

class btnCaptcha_close : public DialogCloseButton {
    OBJECT_TYPE(btnCaptcha_close, DialogCloseButton);
};

}  // namespace

void captcha::on_create() {
    if (any_open(game(), {Kind::quit, Kind::no_internet, Kind::captcha}, this)) return discard();
    if (room() == Room::parents) metrics().send_event("parent_corner", {"captcha", "enter"});
    touch_enabled = false;
    set_sprite(load_sprite("spr_capthab", "sd/menu_assets/C_bg.png"));
    add(create<btnCaptcha_close>(position + cross_offset, depth - 1), then(&captcha::destroy));
    add(create<captcha_exit>(screen_centre, depth + 1), then(&captcha::destroy));

    ar1_ = random().between(10, 15);
    ar2_ = random().between(1, 15);
    offer_answers();
}

void captcha::offer_answers() {
    std::vector<int> answers{ar1_ + ar2_};
    while (answers.size() < answer_count) {
        const int wrong = random().between(0, largest_answer);
        if (std::ranges::count(answers, wrong) == 0) answers.push_back(wrong);
    }
    random().shuffle(answers);

    Vec2 place = position + first_answer_offset;
    for (const int answer : answers) {
        add(create<captBtn>(place, depth - 1, answer), then([this, answer] { check(answer); }));
        place += answer_step;
    }
}

void captcha::add(const Ref<SqueezeButton>& button, Callback when_clicked) {
    button->snap_to_view_edge = false;
    button->when_clicked = std::move(when_clicked);
    buttons_.push_back(button);
}

void captcha::check(int answer) {
    const bool right = answer == ar1_ + ar2_;
    game().log.trace(right ? "pv == res" : "pv != res");
    destroy();
    if (right) callback_();
}

std::string captcha::question() const { return fmt::format("{} + {} = ?", ar1_, ar2_); }

void captcha::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    draw_text(game(), canvas, position + question_offset, question(), {.colour = ink, .size = question_size});
}

void captcha::on_destroy() {
    for (const Ref<SqueezeButton>& button : buttons_) button.destroy();
}

void captBtn::on_create() { set_sprite(load_sprite("spr_captcha_button", "sd/menu_assets/gate_button.png")); }

void captBtn::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    draw_text(game(), canvas, position, to_text(val), {.colour = ink, .size = answer_size, .scale = scale.x});
}

}  // namespace tt
