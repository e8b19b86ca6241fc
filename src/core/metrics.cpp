/*
 * Builds analytics events and passes them to the platform. Most go out under a prefix made of the
 * update state and version, and in pairs: one event for all sessions and another in the first
 * session. Timed events measure from a start time kept in storage, reduce it to a coarse bucket
 * and are skipped when too little time has passed.
 */
#include "core/metrics.h"

#include <fmt/core.h>

#include "core/settings.h"
#include "engine/game.h"
#include "engine/storage/clock.h"
#include "engine/storage/ini_file.h"
#include "engine/storage/save_value.h"
#include "platform/platform.h"

namespace tt {

namespace {

constexpr std::string_view version = "1.29.10";
constexpr std::size_t most_words = 5;
// Must run from longest to shortest, because time_bucket takes the first bound that is exceeded.
constexpr int bucket_seconds[] = {1000, 300, 240, 180, 120, 90, 50, 40, 30, 20, 10};
constexpr const char* start_time_file = "roomstarttime.ini";

std::string_view name_of(Family family) {
    // The family's value is the index here, so the order must follow the enum's.
    constexpr std::string_view names[] = {"numbers", "counts", "mini_games", "start", "shops", "players", "popit"};
    return names[static_cast<int>(family)];
}

// Nests the words from the last one outwards: a, b, c become {"a":{"b":"c"}}. A single word a
// becomes {"a":""}, as the last word is always a value, and no words give an empty string.
std::string nested(const EventWords& words) {
    if (words.empty()) return "";
    if (words.size() == 1) return nested({words.front(), ""});
    SaveValue tree = words.back().text;
    for (auto key = words.rbegin() + 1; key != words.rend(); ++key) tree = SaveValue::Map{{key->text, tree}};
    return tree.to_json();
}

}  // namespace

EventWord::EventWord(double number) : text(to_text(number)) {}

Metrics::Metrics(Game& game) : game_(game) { load(); }

void Metrics::load() {
    IniFile settings = game_.state<Settings>().file();
    if (settings.text("update", "saved_version", "0") != version) {
        // A changed version marks an update, except in the first session, where there is simply no
        // saved version yet. A new player therefore keeps state "0" and the prefix "0_1.29.10+"
        // until a later version runs.
        if (!first_session()) settings.set("update", "state", "1");
        settings.set("update", "saved_version", version);
    }
    metrics_version_info = fmt::format("{}_{}+", settings.text("update", "state", "0"), version);
    number_of_hub_visits = file().whole("hub", "shop_visit_counter");
}

bool Metrics::first_session() const { return game_.state<Settings>().launch_count <= 1; }

void Metrics::send_event(std::string_view name, const EventWords& words) {
    // Heartbeats and events of more than five words are dropped silently.
    if (name == heartbeat || words.size() > most_words) return;
    game_.state<Platform>().analytics.report(name, nested(words));
}

void Metrics::send_prefixed(std::string_view name, const EventWords& words) {
    send_event(fmt::format("{}{}", metrics_version_info, name), words);
}

void Metrics::session_pair(Family family, const EventWords& words) {
    // The popit family goes out without the version prefix.
    const std::string stem = fmt::format("{}{}", family == Family::popit ? "" : metrics_version_info, name_of(family));
    if (first_session()) send_event(stem + "_1st_session", words);
    send_event(stem + "_all_session", words);
}

void Metrics::level_pair(std::string_view level, const EventWords& words) {
    if (first_session()) send_prefixed(fmt::format("1st_{}", level), words);
    send_prefixed(fmt::format("all_{}", level), words);
}

void Metrics::number_track_event(int number, EventWords words) {
    // The added word counts towards the limit of five, so callers have four left.
    words.insert(words.begin(), fmt::format("number_{}", number));
    session_pair(Family::numbers, words);
}

void Metrics::start_timing() {
    IniFile(game_.storage, start_time_file, Flush::no).set("main", "starttime", game_.clock.milliseconds());
}

double Metrics::time_spent() const {
    const double now = game_.clock.milliseconds();
    // With no stored start the default is `now`, which gives 0 spent and so no bucket.
    return now - IniFile(game_.storage, start_time_file).number("main", "starttime", now);
}

std::optional<std::string> Metrics::time_bucket() const {
    const double spent = time_spent();
    for (const int bound : bucket_seconds) {
        // Bounds are in seconds and the time in milliseconds: 95 s passes over 120 and gives
        // "spent_90". Ten seconds or less give nothing.
        if (greater(spent, bound * 1000)) return fmt::format("spent_{}", bound);
    }
    return std::nullopt;
}

void Metrics::send_event_timer(Family family, const EventWord& a, const EventWord& b) {
    // Four words, one below the limit: {a:{b:{"spend_time":"spent_90"}}}. Without a bucket nothing
    // is sent.
    if (const auto bucket = time_bucket()) session_pair(family, {a, b, "spend_time", *bucket});
}

void Metrics::send_event_timer(std::string_view name, const EventWord& a, const EventWord& b) {
    if (const auto bucket = time_bucket()) send_event(name, {a, b, "spend_time", *bucket});
}

void Metrics::send_time_spent(Family family, const EventWord& a, const EventWord& b) {
    // Like the family timer above, but the bucket stands directly under b, without the
    // "spend_time" level.
    if (const auto bucket = time_bucket()) session_pair(family, {a, b, *bucket});
}

// Raises the count in memory and stores the new value in one step, so the two stay equal.
void Metrics::count_hub_visit() { file().set("hub", "shop_visit_counter", ++number_of_hub_visits); }

IniFile Metrics::file() const { return {game_.storage, "for_metrics.ini"}; }

}  // namespace tt
