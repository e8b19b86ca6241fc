#include "hub/daily/streak_bar.h"

#include <array>

#include "core/text/text.h"
#include "hub/daily/daily.h"
#include "hub/popping.h"

namespace tt {
namespace {

constexpr std::array<double, Daily::days_in_streak> day_offsets{-348, -238, -122, -6, 111, 227, 342};
constexpr double caption_size = 20;
constexpr double caption_margins = 40;
constexpr Colour unlit_caption{255, 160, 64};

class StreakDay : public Actor {
    OBJECT_TYPE(StreakDay, Actor, "daily_reward_streak_day");

    StreakDay(int day, bool marked, Vec2 text_box) : day_(day), marked_(marked), text_box_(text_box) {}

    void on_create() override {
        caption_ =
            fitted_text(game(), "Day " + to_text(day_), caption_size, TextStyle::plain, text_box_.x, text_box_.y);
        if (marked_) set_sprite(slot(piece()));
    }

    void on_draw(Canvas& canvas) override {
        safe_draw_self(canvas);
        canvas.draw(caption_, position, {.colour = marked_ ? black : unlit_caption});
    }

private:
    const char* piece() const {
        if (day_ == 1) return "spr_streak_left";
        return day_ == Daily::days_in_streak ? "spr_streak_right" : "spr_streak_middle";
    }

    int day_;
    bool marked_;
    Vec2 text_box_;
    OwnedSprite caption_;
};

}  // namespace

void StreakBar::on_create() {
    set_sprite(slot("spr_streak_indicator"));
    alpha = 0;
}

void StreakBar::on_update() {
    const bool was_growing = alpha < 1;
    pop_in_or_out(*this, leaving_);
    if (was_growing && alpha == 1) lay_out_days();
}

void StreakBar::lay_out_days() {
    const Vec2 text_box{size().x / Daily::days_in_streak - caption_margins, size().y};
    int day = 0;
    for (const double offset : day_offsets) {
        ++day;
        create<StreakDay>(position + Vec2{offset, 0}, depth - 1, day, day <= current_streak, text_box);
    }
}

void StreakBar::leave() {
    destroy_all<StreakDay>();
    leaving_ = true;
}

}  // namespace tt
