/*
 * Asks a sum before letting someone through to whatever the caller passed as the callback. The
 * gate creates a cross, a full-screen veil and four answers as separate buttons, and keeps them in
 * one list so that they go when it goes. Each answer carries its number back to check(), which
 * closes the gate and runs the callback if the number is right.
 */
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
class GateVeil : public SqueezeButton {
    OBJECT_TYPE(GateVeil, SqueezeButton, "captcha_exit");

    GateVeil() { alpha = dimming; }
    std::optional<Rect> box() const override { return game().view; }
    void on_draw(Canvas& canvas) override { canvas.fill_rect(canvas.view(), {black, alpha}); }
};

const TypeName<DialogCloseButton> gate_cross{"btnCaptcha_close"};

}  // namespace

void ParentalGate::on_create() {
    // This gate is of a listed kind itself, so it passes itself along to be left out of the
    // search. The test comes before the event, so a discarded gate is not reported as entered.
    if (any_open(game(), {Kind::quit_dialog, Kind::no_network, Kind::parental_gate}, this)) return discard();
    if (room() == Room::parents) metrics().send_event("parent_corner", {"captcha", "enter"});
    // The panel takes no touches, which leaves a press on it to the veil behind.
    touch_enabled = false;
    set_sprite(load_sprite("spr_capthab", "sd/menu_assets/C_bg.png"));
    add(create(gate_cross, position + cross_offset, depth - 1), then(&ParentalGate::destroy));
    add(create<GateVeil>(screen_centre, depth + 1), then(&ParentalGate::destroy));

    first_term_ = random().between(10, 15);
    second_term_ = random().between(1, 15);
    offer_answers();
}

void ParentalGate::offer_answers() {
    std::vector<int> answers{first_term_ + second_term_};
    // The right sum is already in the list, so the duplicate test also keeps a wrong answer from
    // equalling it. The range up to 40 holds far more than four values, so the loop can finish.
    while (answers.size() < answer_count) {
        const int wrong = random().between(0, largest_answer);
        if (std::ranges::count(answers, wrong) == 0) answers.push_back(wrong);
    }
    // Without the shuffle the right answer would stand first.
    random().shuffle(answers);

    // With four answers the offsets run -180, -60, 60 and 180, which centres the row on the gate.
    Vec2 place = position + first_answer_offset;
    for (const int answer : answers) {
        add(create<GateAnswer>(place, depth - 1, answer), then([this, answer] { check(answer); }));
        place += answer_step;
    }
}

void ParentalGate::add(const Ref<SqueezeButton>& button, Callback when_clicked) {
    button->snap_to_view_edge = false;
    button->when_clicked = std::move(when_clicked);
    buttons_.push_back(button);
}

void ParentalGate::check(int answer) {
    const bool right = answer == first_term_ + second_term_;
    game().log.trace(right ? "pv == res" : "pv != res");
    destroy();
    if (right) callback_();
}

std::string ParentalGate::question() const { return fmt::format("{} + {} = ?", first_term_, second_term_); }

void ParentalGate::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    draw_text(game(), canvas, position + question_offset, question(), {.colour = ink, .size = question_size});
}

void ParentalGate::on_destroy() {
    for (const Ref<SqueezeButton>& button : buttons_) button.destroy();
}

void GateAnswer::on_create() { set_sprite(load_sprite("spr_captcha_button", "sd/menu_assets/gate_button.png")); }

void GateAnswer::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    // The number follows the button's scale, so both shrink together when squeezed.
    draw_text(game(), canvas, position, to_text(val), {.colour = ink, .size = answer_size, .scale = scale.x});
}

}  // namespace tt
