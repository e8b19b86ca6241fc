#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"

namespace tt {

// What can be tuned without a new build. These defaults stand until `RemoteConfigLoader` has the service's answer.
struct Remote {
    bool exit_1st_session_rateus = false;  // in the first session the back key asks for a rating
    bool enter_parental_rateus = false;
    bool startup_rateus = true;       // false forces the prompt on every third launch
    int cafe_food_satiety_state = 0;  // the higher, the less filling the food
    bool daily_reward_use_streak_multiplier = false;
    int playable_cnt = 3;
    int langloader_minigame = 0;  // 0: only a progress bar; 1, 2: a game to wait with
    bool mg_14_shuffle_cones = false;
    bool mg_drag_fruits = false;  // fruit is dragged, not tapped
    bool rm_merge_drag = false;
    bool advideo_enabled = false;
    int advideo_test_number = 0;
    bool android_enable_pk = true;  // the parents' corner is offered
    bool new_year_menu = false;
    int season_events = 0;
    bool end_level_auto_transition = false;
    double daily_watering_irrigate_multiplyer = 1.2;
    double daily_watering_reward_multiplyer = 1.8;

    // The service's values have arrived.
    bool remote_init = false;
    // The service has answered or failed: the values are now final.
    Signal<> settled;

    // Ignores a key that it does not know.
    void set(std::string_view key, double value);
    // "key;value;key;value..."
    std::string text() const;
};

}  // namespace tt
