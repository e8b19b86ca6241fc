/*
 * Relaunches the game on chosen dates over one kept save and checks what a new day brings: a
 * reward with its streak for one group, fresh cans and a fresh level count for the other. Each
 * launch builds on what the earlier ones saved, so the dates must run in the written order.
 */
#include "hub/daily/daily.h"

#include <gtest/gtest.h>

#include "progress/progress.h"
#include "support/launches.h"

namespace tt {
namespace {

class Days : public testing::Test {
protected:
    // Group 0 gets the reward. The test of the trees overrides this with 1 before its first
    // launch.
    Days() { save().store("daily_watering_ab_test_group", 0); }

    // Fetched through launches on every call, so no reference to the save is held across a
    // relaunch.
    SaveMap& save() { return launches.state<Progress>().game_file; }
    Daily& launch(const char* date) { return launches.relaunch({}, date).state<Daily>(); }

    Launches launches;
};

TEST_F(Days, TheRewardComesOnceADayAndItsStreakLastsAWeek) {
    EXPECT_FALSE(launch("2026-06-01T09:00:00").reward_due) << "nothing has been played";
    save().store("progress", 1);

    constexpr int none = 0;
    // A new day starts one second after midnight here: 00:00:00 still gives nothing. After day 7
    // the streak begins again at 1, and so it does on the 28th, because the 27th was missed.
    for (const auto& [date, expected] : {std::pair{"2026-06-01T23:59:00", 1},
                                         {"2026-06-01T23:59:30", none},
                                         {"2026-06-02T00:00:00", none},
                                         {"2026-06-02T00:00:01", 2},
                                         {"2026-06-03T23:00:00", 3},
                                         // The clock had been ahead: the last claim counts as today's.
                                         {"2026-05-20T10:00:00", none},
                                         {"2026-05-21T10:00:00", 4},
                                         {"2026-05-22T10:00:00", 5},
                                         {"2026-05-23T10:00:00", 6},
                                         {"2026-05-24T10:00:00", 7},
                                         {"2026-05-25T10:00:00", 1},
                                         {"2026-05-26T10:00:00", 2},
                                         {"2026-05-28T00:30:00", 1}}) {
        Daily& daily = launch(date);
        const int day = daily.reward_due ? daily.next_streak_day() : none;
        EXPECT_EQ(day, expected) << date;
        // Also called with 0 when nothing is due, which must leave the streak alone: 1, none, none
        // is followed by 2.
        daily.record_claim(day);
    }
}

TEST_F(Days, TheTreesGroupGetsNoRewardButFreshCansAndAFreshCountEachDay) {
    save().set("progress", 1);
    save().store("daily_watering_ab_test_group", 1);
    Daily& first = launch("2026-06-01T10:00:00");
    EXPECT_TRUE(first.watering_due && !first.reward_due);

    // Uses up the can and finishes one level on the day before the launch. The same date keeps
    // both, giving (1, 1), and another date clears both.
    const auto play_then_launch = [&](const char* date) {
        save().set("daily_watering_regular_can_used", 1);
        launches.state<Daily>().count_finished_level();
        const int levels = launch(date).levels_complete_today();
        return std::pair{levels, save()["daily_watering_regular_can_used"].whole()};
    };
    EXPECT_EQ(play_then_launch("2026-06-01T22:00:00"), std::pair(1, 1));
    EXPECT_EQ(play_then_launch("2026-06-02T07:00:00"), std::pair(0, 0));
    // A jump far ahead and the return from it each count as a new day, so a date earlier than the
    // last one refreshes too, unlike the reward, which waits a day.
    EXPECT_EQ(play_then_launch("2099-01-01T07:00:00"), std::pair(0, 0));
    EXPECT_EQ(play_then_launch("2026-06-03T07:00:00"), std::pair(0, 0)) << "the clock was put right";
}

}  // namespace
}  // namespace tt
