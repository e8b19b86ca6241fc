#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

class Game;
class IniFile;

// One parameter of an analytics event: a text or a number.
struct EventWord {
    EventWord(const char* word) : text(word) {}
    EventWord(std::string_view word) : text(word) {}
    EventWord(std::string word) : text(std::move(word)) {}
    EventWord(int number) : text(std::to_string(number)) {}
    EventWord(double number);

    std::string text;
};

// At most five. They nest: {"a", "b", 3} is sent as {"a":{"b":"3"}}.
using EventWords = std::vector<EventWord>;

// Events that are sent as "<family>_1st_session" in the first session, and as "<family>_all_session" always.
enum class Family { numbers, counts, mini_games, start, shops, players, popit };

// Everything that the game tells analytics goes through here:
//     metrics().session_pair(Family::counts, {"level_1_berries", "tap", 3});
class Metrics {
public:
    // An event of this name is never reported.
    static constexpr std::string_view heartbeat = "10_sec_cutoff";

    explicit Metrics(Game& game);

    // Whether this is the first session.
    bool first_session() const;

    void send_event(std::string_view name, const EventWords& words = {});
    // With `metrics_version_info` before the name.
    void send_prefixed(std::string_view name, const EventWords& words = {});
    void session_pair(Family family, const EventWords& words);
    // "1st_<level>" in the first session, and "all_<level>".
    void level_pair(std::string_view level, const EventWords& words);
    // The numbers pair, with "number_<number>" before the words: the stage, the step, perhaps a value.
    void number_track_event(int number, EventWords words);

    // Time on a screen, from the last `start_timing`. Ten seconds or less are not reported.
    void start_timing();
    double time_spent() const;  // in milliseconds
    // Sends (a, b, "spend_time", "spent_<seconds>").
    void send_event_timer(Family family, const EventWord& a, const EventWord& b);
    void send_event_timer(std::string_view name, const EventWord& a, const EventWord& b);
    // Sends (a, b, "spent_<seconds>").
    void send_time_spent(Family family, const EventWord& a, const EventWord& b = "spend_time");

    void count_hub_visit();
    // Bookkeeping that outlasts a launch.
    IniFile file() const;

    std::string metrics_version_info;
    int number_of_hub_visits = 0;
    std::string level_enter_source = "undefined";  // "menu", "store", "restart" or "next_lvl"

private:
    void load();
    std::optional<std::string> time_bucket() const;

    Game& game_;
};

}  // namespace tt
