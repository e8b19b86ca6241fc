#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"

namespace tt {

// What can be tuned without a new build. These defaults stand until `RemoteConfigLoader` has the service's answer.
struct Remote {
    bool rate_prompt_on_first_exit = false;  // in the first session the back key asks for a rating
    bool rate_prompt_in_parents_corner = false;
    bool rate_prompt_at_start = true;  // false forces the prompt on every third launch
    int cafe_food_satiety_state = 0;   // the higher, the less filling the food
    bool daily_reward_use_streak_multiplier = false;
    int playable_count = 3;
    int waiting_game = 0;  // 0: only a progress bar; 1, 2: a game to wait with
    bool shuffle_cones = false;
    bool drag_fruit = false;  // fruit is dragged, not tapped
    bool merge_by_drag = false;
    bool ad_videos_on = false;
    int ad_video_test_number = 0;
    bool parents_corner_on = true;  // the parents' corner is offered
    bool new_year_menu = false;
    int season_events = 0;
    bool end_level_auto_transition = false;
    double watering_irrigate_multiplier = 1.2;
    double watering_reward_multiplier = 1.8;

    // The service's values have arrived.
    bool values_arrived = false;
    // The service has answered or failed: the values are now final.
    Signal<> settled;

    // Ignores a key that it does not know.
    void set(std::string_view key, double value);
    // "key;value;key;value..."
    std::string text() const;
};

}  // namespace tt
