/*
 * Asks for a year of birth and hands the ad service the age it gives. The window keeps the chosen
 * age; pressing its field, or Confirm while no age is set, opens the wheel over it. The wheel
 * turns its resting row into an age, passes it to the window through choose and closes. Confirm
 * then reports the age and goes to the menu. Window, wheel and buttons find one another by type,
 * so the code relies on there being one window and one wheel at a time.
 */
#include "services/age_gate/age_screen.h"

#include <cmath>

#include "core/metrics.h"
#include "core/settings.h"
#include "core/text/text.h"
#include "platform/platform.h"
#include "scene/room_change.h"
#include "services/age_gate/age_texts.h"

namespace tt {
namespace {

constexpr Vec2 field_half{150, 100};
constexpr Vec2 wheel_half{90, 100};
constexpr double row_height = WheelMotion::row_height;
constexpr int oldest = 120;
constexpr int placeholder_row = 14;  // on the first choice, between 13 and 14
// Adult starts at 14: an age of 13 is reported as 0.
constexpr int adult_after = 13;
constexpr const char* placeholder = "----";
constexpr double year_size = 56;
constexpr Colour page_grey{128, 128, 128};
constexpr double grey_page_alpha = 0.75;
constexpr Colour wheel_text_blue{70, 179, 243};
constexpr Colour link_blue{110, 199, 255};
constexpr int deaf_frames = 5;

const AgeTexts& texts(const Actor& actor) { return age_texts(actor.settings().language); }

void report(const Actor& actor, EventWords words) {
    words.insert(words.begin(), "age_gate");
    actor.metrics().send_event("ads_counter", words);
}

bool within(Vec2 point, Vec2 centre, Vec2 half) {
    return std::abs(point.x - centre.x) <= half.x && std::abs(point.y - centre.y) <= half.y;
}

void draw_line(Canvas& canvas, Vec2 from, Vec2 to, double width) {
    canvas.line(from, to, {.colour = black, .width = width});
}

}  // namespace

void AgeWindow::on_create() {
    audio().pause_all();
    game().log.note("AGE WINDOW");
    report(*this, {"age_request"});
    set_sprite(load_sprite("spr_age_field", "sd/age_input/spr_age_field.png"));
    explanation_ = text_to_sprite(game(), texts(*this).explanation, 30, TextStyle::plain, 800);
    create<AgeConfirmButton>(position + Vec2{0, 140}, depth - 1);
    // The link is created first and placed after, because its place depends on the width of its
    // text, known once its own on_create has made the sprite.
    const auto link = create<PrivacyLink>(Vec2{}, depth - 1);
    link->position = {std::round(fit().rect().left + 20 + link->size().x / 2), fit().rect().top + 20};
}

// Also when the room is left some other way, so that the sound never stays paused.
void AgeWindow::on_destroy() {
    audio().resume_all();
    // The wheel takes its Cancel and OK with it in its own on_destroy.
    for (const auto& wheel : all<AgeWheel>()) wheel->destroy();
    for (const auto& button : all<AgeConfirmButton>()) button->destroy();
    for (const auto& link : all<PrivacyLink>()) link->destroy();
}

bool AgeWindow::is_hit(Vec2 point) const { return within(point, position, field_half); }

void AgeWindow::on_press() {
    // One touch opens the wheel once; pressed_ is cleared when the finger lifts.
    if (std::exchange(pressed_, true)) return;
    open_wheel();
}

void AgeWindow::open_wheel() {
    if (exists<AgeWheel>()) return;
    create<AgeWheel>(position, depth - 2)->start(age_);
}

int AgeWindow::year_now() const { return game().clock.now().fields().year; }

void AgeWindow::confirm() {
    // Without an age there is nothing to send, so the page stays and the wheel opens.
    if (!age_) return open_wheel();
    platform().ads->set_age(*age_);
    report(*this, {"age_input", *age_});
    report(*this, {"adult", *age_ > adult_after ? 1 : 0});
    destroy();
    go_to_room_directly(game(), Room::menu);
}

void AgeWindow::on_draw(Canvas& canvas) {
    canvas.fill_rect(canvas.view(), {.colour = white});
    draw_line(canvas, position + Vec2{-80, -51}, position + Vec2{78, -51}, 5);
    draw_line(canvas, position + Vec2{-80, 50}, position + Vec2{78, 50}, 5);
    // While no year is chosen the field pulses between invisible and full, a round taking about 31
    // frames at 0.2 a frame.
    canvas.draw(sprite(), position, {.alpha = age_ ? 1 : 0.5 + 0.5 * std::sin(blink_phase_)});
    canvas.draw(explanation_, position + Vec2{0, -180}, {.colour = black});
    // The age is kept, not the year: in 2024 an age of 14 is shown as 2010.
    const std::string year = age_ ? std::to_string(year_now() - *age_) : placeholder;
    draw_text(game(), canvas, position, year, {.colour = black, .size = year_size});
}

void AgeWheel::on_create() {
    set_sprite(load_sprite("spr_age_wheel", "sd/age_input/spr_age_wheel.png"));
    title_ = text_to_sprite(game(), texts(*this).year, 60, TextStyle::title, 300);
    create<WheelButton>(position + Vec2{-85, 155}, depth - 1)->set_up(WheelButton::Kind::cancel);
    create<WheelButton>(position + Vec2{85, 155}, depth - 1)->set_up(WheelButton::Kind::ok);
}

void AgeWheel::on_destroy() {
    for (const auto& button : all<WheelButton>()) button->destroy();
}

void AgeWheel::start(std::optional<int> age) {
    first_choice_ = !age;
    // With the placeholder there is one row more, 0 to 121, and the wheel starts on it; otherwise
    // rows 0 to 120 are the ages themselves.
    motion_ = first_choice_ ? WheelMotion(oldest + 1, placeholder_row) : WheelMotion(oldest, *age);
}

std::optional<int> AgeWheel::age_of_row(int row) const {
    // Rows past the placeholder are one ahead of their age: row 13 is 13, row 14 none, row 15 is
    // 14 and row 121 is 120.
    if (!first_choice_ || row < placeholder_row) return row;
    if (row == placeholder_row) return std::nullopt;
    return row - 1;
}

bool AgeWheel::is_hit(Vec2 point) const { return within(point, position, wheel_half); }

void AgeWheel::on_press() { motion_.press(finger_at.x - position.x, finger_at.y - position.y); }

void AgeWheel::on_global_release() { motion_.release(finger_at.y - position.y); }

void AgeWheel::on_update() {
    if (motion_.held()) motion_.hold(finger_at.x - position.x, finger_at.y - position.y);
    motion_.advance();
}

void AgeWheel::accept() {
    // The row of a rolling wheel is still changing, so OK is ignored until it rests; on the
    // placeholder it does nothing and the wheel stays open.
    if (motion_.held() || motion_.moving()) return;
    const std::optional<int> age = age_of_row(motion_.row());
    if (!age) return;
    if (const auto window = find<AgeWindow>()) window->choose(*age);
    destroy();
}

void AgeWheel::on_draw(Canvas& canvas) {
    canvas.fill_rect(canvas.view(), {.colour = page_grey, .alpha = grey_page_alpha});
    canvas.draw(sprite(), position);
    canvas.draw(title_, position + Vec2{0, -180});
    draw_rows(canvas);
    draw_line(canvas, position + Vec2{-70, -41}, position + Vec2{68, -41}, 4);
    draw_line(canvas, position + Vec2{-70, 40}, position + Vec2{68, 40}, 4);
}

void AgeWheel::draw_rows(Canvas& canvas) const {
    const auto clipped =
        canvas.with(SoftClip{{position.x - 90, position.y - 75, position.x + 90, position.y + 105}, 20});
    const int year_now = game().clock.now().fields().year;
    const int last_row = first_choice_ ? oldest + 1 : oldest;
    // Two rows either side of the centre are enough for a window 180 high with rows 80 apart; the
    // bounds leave out rows before the first and after the last.
    for (int row = std::max(0, motion_.row() - 2); row <= std::min(last_row, motion_.row() + 2); ++row) {
        const std::optional<int> age = age_of_row(row);
        const std::string label = age ? std::to_string(year_now - *age) : placeholder;
        // With row 14 at rest the offset is 1120, so row 15 stands 1200 - 1120 = 80 below the
        // centre.
        const Vec2 at = position + Vec2{0, row * row_height - motion_.offset()};
        draw_text(game(), canvas, at, label, {.colour = row == motion_.row() ? black : page_grey, .size = year_size});
    }
}

void WheelButton::set_up(Kind kind) {
    kind_ = kind;
    set_sprite(load_sprite("spr_age_btn", "sd/age_input/spr_age_btn.png"));
    precise_hit = true;  // its mask is where it is touched
    const AgeTexts& words = texts(*this);
    label_ = kind == Kind::ok ? text_to_sprite(game(), words.ok, 30, TextStyle::title, 300)
                              : text_to_sprite(game(), words.cancel, 30, TextStyle::button, 300);
    // Cancel is placed by its left edge and OK by its right, so longer words grow inwards from the
    // button's ends.
    label_->set_origin({kind == Kind::ok ? label_->width() : 0, label_->height() / 2});
    deaf_.start(deaf_frames);
}

void WheelButton::on_press() {
    // A press while deaf is dropped before held_ is set; after that, one touch acts once until the
    // finger lifts.
    if (deaf_.running() || std::exchange(held_, true)) return;
    const auto wheel = find<AgeWheel>();
    if (!wheel) return;
    kind_ == Kind::ok ? wheel->accept() : wheel->cancel();
}

void WheelButton::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    const double side = kind_ == Kind::ok ? 1 : 0;
    canvas.draw(label_, position + Vec2{-45 + 90 * side, -2}, {.colour = wheel_text_blue});
}

AgeConfirmButton::AgeConfirmButton() {
    squeeze_frames = 10;
    squeeze_depth = 0.05;
    snap_to_view_edge = false;
}

void AgeConfirmButton::on_create() {
    set_sprite(load_sprite("spr_age_confirm", "sd/age_input/spr_age_confirm.png"));
    label_ = text_to_sprite(game(), texts(*this).confirm, 30, TextStyle::plain, 300);
}

void AgeConfirmButton::on_click() {
    if (const auto window = find<AgeWindow>()) window->confirm();
}

void AgeConfirmButton::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    canvas.draw(label_, position, {.scale = scale, .colour = black});
}

void PrivacyLink::on_create() {
    text_ = text_to_sprite(game(), texts(*this).privacy, 20, TextStyle::link, 300);
    // The text itself is the sprite, so the link's size, which the window uses to place it, is
    // that of the words.
    set_sprite(text_);
}

void PrivacyLink::on_press() {
    // Opens the page once a touch; lifting the finger arms the link again.
    if (!std::exchange(armed_, false)) return;
    report(*this, {"policy_link"});
    platform().links.open_privacy_page();
}

void PrivacyLink::on_draw(Canvas& canvas) { canvas.draw(sprite(), position, {.colour = link_blue}); }

}  // namespace tt
