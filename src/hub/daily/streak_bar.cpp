/*
 * Pops in a strip for the week and, once it is fully opaque, lays a StreakDay over it for each of
 * the seven days. The bar hands every day its own number and the streak, and each day picks its
 * look by comparing the two. take_today() passes the taking of the reward on to the days, and
 * leave() removes them at once so that the bare bar pops out alone.
 */
#include "hub/daily/streak_bar.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/remote.h"
#include "core/text/text.h"
#include "hub/daily/daily.h"
#include "hub/popping.h"

namespace tt {
namespace {

// One offset from the bar's middle per day, first day first. A missing entry would count as 0 and
// put its day in the middle.
constexpr std::array<double, Daily::days_in_streak> day_offsets{-348, -238, -122, -6, 111, 227, 342};
constexpr double caption_size = 20;
constexpr double caption_margins = 40;
constexpr Colour unlit_caption{255, 160, 64};

// Each day shows what it pays: the days to come a little dimmed, today's nuts bobbing, the days taken ticked.
constexpr double gift_below = 40;
constexpr Colour waiting_tint{200, 185, 175};
constexpr Vec2 tick_offset{22, 14};
constexpr double bob_period = seconds(1.2);
constexpr double bob_height = 3;
constexpr double pulse = 0.07;

class StreakDay : public Actor {
    OBJECT_TYPE(StreakDay, Actor, "daily_reward_streak_day");

    StreakDay(int day, int today, int nuts, Vec2 text_box)
        : day_(day), today_(today), nuts_(nuts), text_box_(text_box) {}

    void on_create() override {
        caption_ =
            fitted_text(game(), "Day " + to_text(day_), caption_size, TextStyle::plain, text_box_.x, text_box_.y);
        if (marked()) set_sprite(slot(piece()));
        gift_ = slot("spr_streak_gift_" + to_text(nuts_));
        if (day_ < today_) tick_ = slot("spr_streak_tick");
        if (day_ == today_) glow_ = slot("spr_streak_glow");
    }

    // Today's nuts are in the counter.
    void take() {
        if (day_ == today_) tick_ = slot("spr_streak_tick");
    }

    void on_update() override { ++frames_; }

    void on_draw(Canvas& canvas) override {
        // One frame is counted per update. The wave runs from -1 to 1, so the glow swells from 1
        // to 1.14 and today's gift from 1 to 1.07.
        const double wave = std::sin(2 * std::numbers::pi * frames_ / bob_period);
        const Vec2 gift_at = position + Vec2{0, gift_below};
        if (glow_ && !tick_) canvas.draw(glow_, gift_at, {.scale = uniform(1 + pulse * (1 + wave))});
        safe_draw_self(canvas);
        canvas.draw(caption_, position, {.colour = marked() ? black : unlit_caption});
        draw_gift(canvas, gift_at, wave);
    }

private:
    bool marked() const { return day_ <= today_; }

    const char* piece() const {
        if (day_ == 1) return "spr_streak_left";
        return day_ == Daily::days_in_streak ? "spr_streak_right" : "spr_streak_middle";
    }

    void draw_gift(Canvas& canvas, Vec2 at, double wave) const {
        // The tick also ends today's bobbing, so after take() the gift rests like those of earlier
        // days.
        if (day_ != today_ || tick_) {
            canvas.draw(gift_, at, {.colour = marked() ? white : waiting_tint});
            if (tick_) canvas.draw(tick_, at + tick_offset);
            return;
        }
        canvas.draw(gift_, at + Vec2{0, -bob_height * wave}, {.scale = uniform(1 + pulse * (1 + wave) / 2)});
    }

    int day_;
    int today_;
    int nuts_;
    Vec2 text_box_;
    OwnedSprite caption_;
    SpriteRef gift_;
    SpriteRef tick_;
    SpriteRef glow_;
    int frames_ = 0;
};

}  // namespace

// With the multiplier day 5 pays 5 nuts, without it 1. The result also names the gift's picture,
// so each amount needs its own.
int nuts_paid_on(const Remote& remote, int day) { return remote.daily_reward_use_streak_multiplier ? day : 1; }

void StreakBar::on_create() {
    set_sprite(slot("spr_streak_indicator"));
    alpha = 0;
}

void StreakBar::on_update() {
    const bool was_growing = alpha < 1;
    pop_in_or_out(*this, leaving_);
    // Alpha passes from below 1 to 1 only at the end of popping in, so the days are not laid out
    // again on later updates.
    if (was_growing && alpha == 1) lay_out_days();
}

void StreakBar::lay_out_days() {
    // A bar 700 wide would leave each caption 700 / 7 - 40 = 60.
    const Vec2 text_box{size().x / Daily::days_in_streak - caption_margins, size().y};
    int day = 0;
    for (const double offset : day_offsets) {
        ++day;
        create<StreakDay>(position + Vec2{offset, 0}, depth - 1, day, current_streak, nuts_paid_on(remote(), day),
                          text_box);
    }
}

void StreakBar::take_today() {
    each<StreakDay>([](StreakDay& day) { day.take(); });
}

void StreakBar::leave() {
    destroy_all<StreakDay>();
    leaving_ = true;
}

}  // namespace tt
