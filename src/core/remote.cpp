/*
 * Connects the service's text keys to the fields of `Remote` through one table. set() looks a key
 * up and converts the number to the field's type, and text() walks the same table to print the
 * current values. Both therefore cover just the fields that have a row.
 */
#include "core/remote.h"

#include <fmt/core.h>

#include <variant>

#include "engine/storage/save_value.h"

namespace tt {

namespace {

// The variant remembers the field's type along with its place, which lets std::visit pick the
// right conversion at compile time.
struct Tunable {
    std::string_view key;
    std::variant<bool Remote::*, int Remote::*, double Remote::*> member;
};

// A new tunable needs a row here, or it keeps its default whatever the service sends. The order of
// the rows is the order in text(). `values_arrived` has no row, so no key can set it.
constexpr Tunable tunables[] = {
    {"exit_1st_session_rateus", &Remote::rate_prompt_on_first_exit},
    {"enter_parental_rateus", &Remote::rate_prompt_in_parents_corner},
    {"startup_rateus", &Remote::rate_prompt_at_start},
    {"cafe_food_satiety_state", &Remote::cafe_food_satiety_state},
    {"daily_reward_use_streak_multiplier", &Remote::daily_reward_use_streak_multiplier},
    {"playable_cnt", &Remote::playable_count},
    {"langloader_minigame", &Remote::waiting_game},
    {"mg_14_shuffle_cones", &Remote::shuffle_cones},
    {"mg_drag_fruits", &Remote::drag_fruit},
    {"rm_merge_drag", &Remote::merge_by_drag},
    {"advideo_enabled", &Remote::ad_videos_on},
    {"advideo_test_number", &Remote::ad_video_test_number},
    {"android_enable_pk", &Remote::parents_corner_on},
    {"new_year_menu", &Remote::new_year_menu},
    {"season_events", &Remote::season_events},
    {"end_level_auto_transition", &Remote::end_level_auto_transition},
    {"daily_watering_irrigate_multiplyer", &Remote::watering_irrigate_multiplier},
    {"daily_watering_reward_multiplyer", &Remote::watering_reward_multiplier},
};

// Any value but zero switches a flag on, 0.5 as much as 1.
void assign(bool& member, double value) { member = value != 0; }
void assign(int& member, double value) { member = SaveValue(value).whole(); }
void assign(double& member, double value) { member = value; }

}  // namespace

void Remote::set(std::string_view key, double value) {
    for (const Tunable& tunable : tunables) {
        // A key without a row matches nothing and leaves the fields as they were.
        if (tunable.key == key) std::visit([&](auto member) { assign(this->*member, value); }, tunable.member);
    }
}

std::string Remote::text() const {
    std::string text;
    for (const Tunable& tunable : tunables) {
        // Flags and whole numbers become doubles here, so a flag is printed as a number and not as
        // a word.
        const double value = std::visit([&](auto member) -> double { return this->*member; }, tunable.member);
        // The separator goes before each pair but the first, so the text neither begins nor ends
        // with one.
        text += fmt::format("{}{};{}", text.empty() ? "" : ";", tunable.key, value);
    }
    return text;
}

}  // namespace tt
