#pragma once

#include "core/actor.h"

namespace tt {

struct Remote;

// The nuts that a day of the streak pays.
int nuts_paid_on(const Remote& remote, int day);

// The week of daily rewards, with the days of the streak lit.
class StreakBar : public Actor {
    OBJECT_TYPE(StreakBar, Actor, "daily_reward_streak_indicator");

    explicit StreakBar(int streak = 1) : current_streak(streak) {}
    void on_create() override;
    void on_update() override;

    void take_today();
    void leave();

    const int current_streak;

private:
    void lay_out_days();

    bool leaving_ = false;
};

}  // namespace tt
