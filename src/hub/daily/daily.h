#pragma once

#include <string_view>

#include "engine/storage/clock.h"

namespace tt {

class Game;
class SaveMap;

// What brings the child back each day. An install gets either the daily reward or the watering tree, by a draw that
// is kept. Making this settles what is due; a day that begins during play counts from the next launch.
class Daily {
public:
    static constexpr int days_in_streak = 7;

    explicit Daily(Game& game);

    int watering_group = 0;  // 0: the reward, 1: the tree
    bool reward_due = false;
    bool watering_due = false;

    int levels_complete_today() const;
    void count_finished_level();

    bool has_ever_claimed() const;
    // The day of the streak, from 1, that a claim would be now.
    int next_streak_day() const;
    // Does nothing unless the reward is due.
    void record_claim(int streak);

private:
    void draw_group();
    void settle_reward(bool check);
    void settle_watering(bool available);
    void settle_progress();

    DateTime date(std::string_view key) const;
    double hours_since(std::string_view key) const;
    void stamp_today(std::string_view key);
    // True, with a fresh stamp, on the first launch of a day.
    bool turn_day(std::string_view key);

    Game& game_;
    SaveMap& save_;
};

}  // namespace tt
