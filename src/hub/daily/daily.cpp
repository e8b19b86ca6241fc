#include "hub/daily/daily.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/logging.h"
#include "engine/game.h"
#include "hub/watering/stages.h"
#include "progress/progress.h"

namespace tt {
namespace {

constexpr std::string_view group_key = "daily_watering_ab_test_group";
constexpr std::string_view claim_date_key = "daily_reward_last_date";
constexpr std::string_view streak_key = "daily_reward_streak";
constexpr std::string_view level_count_key = "levels_complete_today";

constexpr double hours_a_day = 24;
constexpr int developers_level_count = 7;  // enough for the tree's golden can

// Stamps lie within these years, so that none is taken for the default date, which means "never".
constexpr int first_year = 2001;
constexpr int last_year = 3000;
constexpr int unset_clock_year = 1970;

// A level takes a minute at the least.
constexpr int most_levels_a_day = 24 * 60;
// Both cans every day for twenty years: the last stage counts its waterings for ever.
constexpr int most_waterings = 2 * 366 * 20;

constexpr SavedRange ranges[] = {
    {group_key, 0, 1},
    {streak_key, 0, Daily::days_in_streak},
    {level_count_key, 0, most_levels_a_day},
    {"daily_watering_stage", first_stage, last_stage},
    {"daily_watering_times_tree_watered_on_current_stage", 0, most_waterings},
};

}  // namespace

Daily::Daily(Game& game) : game_(game), save_(game.state<Progress>().game_file) {
    save_.keep_in_range(ranges);
    draw_group();
    settle_progress();
    save_.save();
}

void Daily::draw_group() {
    if (!save_.has(group_key)) save_.set(group_key, game_.random.coin() ? 1 : 0);
    if (game_.developer) save_.set(group_key, 1);
    watering_group = std::clamp(save_[group_key].whole(), 0, 1);
    settle_reward(watering_group == 0);
    settle_watering(watering_group == 1);
}

void Daily::settle_reward(bool check) {
    save_.set_if_missing(claim_date_key, DateTime().text());
    save_.set_if_missing(streak_key, 0);
    // A clock that was once ahead left a claim in the future: it counts as today's, and the next true day pays.
    if (hours_since(claim_date_key) < 0) stamp_today(claim_date_key);
    const bool has_played = save_["progress"].whole() >= 1 || save_["minigames_progress"].whole() >= 1;
    const double hours = hours_since(claim_date_key);
    reward_due = check && has_played && hours > hours_a_day;
    log_debug(game_, fmt::format("daily reward due: {}, {:.1f} hours after the last", reward_due, hours));
}

void Daily::settle_watering(bool available) {
    watering_due = available;
    save_.set_if_missing("daily_watering_stage", 1);
    save_.set_if_missing("daily_watering_times_tree_watered_on_current_stage", 0);
    save_.set_if_missing("daily_watering_intro_played", 0);

    const bool is_new_day = turn_day("daily_watering_last_date");
    for (const auto& [key, fresh] : {std::pair{"daily_watering_regular_can_used", 0},
                                     {"daily_watering_golden_can_used", 0},
                                     {"daily_watering_play_voice", 1}}) {
        if (is_new_day || !save_.has(key)) save_.set(key, fresh);
    }
}

void Daily::settle_progress() {
    if (turn_day("last_played_date") || !save_.has(level_count_key)) save_.set(level_count_key, 0);
    if (game_.developer) save_.set(level_count_key, developers_level_count);
}

int Daily::levels_complete_today() const { return save_[level_count_key].whole(); }

void Daily::count_finished_level() {
    save_.store(level_count_key, levels_complete_today() + 1);
    logging(game_, LogLevel::debug, fmt::format("levels complete today: {}", levels_complete_today()));
}

bool Daily::has_ever_claimed() const { return date(claim_date_key).fields().year >= first_year; }

int Daily::next_streak_day() const {
    const int claimed = std::max(save_[streak_key].whole(), 0);
    const bool missed_a_day = hours_since(claim_date_key) > 2 * hours_a_day;
    return claimed >= days_in_streak || missed_a_day ? 1 : claimed + 1;
}

void Daily::record_claim(int streak) {
    if (!std::exchange(reward_due, false)) return;
    stamp_today(claim_date_key);
    save_.store(streak_key, streak);
}

DateTime Daily::date(std::string_view key) const { return DateTime::parse(save_[key].text()).value_or(DateTime()); }

double Daily::hours_since(std::string_view key) const { return game_.clock.now().hours_since(date(key)); }

void Daily::stamp_today(std::string_view key) {
    DateTime::Fields today = game_.clock.now().midnight().fields();
    if (today.year <= unset_clock_year) return log_debug(game_, "error : cant evaluate year");
    today.year = std::clamp(today.year, first_year, last_year);
    save_.set(key, DateTime(today).text());
}

// A stamp in the future turns the day too, or a clock that was once set far ahead would hold it for years.
bool Daily::turn_day(std::string_view key) {
    save_.set_if_missing(key, DateTime().text());
    const double hours = hours_since(key);
    if (hours >= 0 && hours <= hours_a_day) return false;
    stamp_today(key);
    return true;
}

}  // namespace tt
