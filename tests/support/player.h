#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/children.h"
#include "support/temp_folder.h"

namespace tt {

struct PlayerSetup {
    bool sound = true;
    std::string language = "en";  // empty: a first run, with no language chosen
    std::string remote_values;    // a JSON object for the remote configuration to answer with
    PlaytestOptions options;      // name a data folder here to play on from an earlier player's saves
    bool wait_for_boot = true;
};

// A child at the screen of the whole game. Any fault fails the test, unless it is taken with `take_faults`.
class Player {
public:
    static constexpr int long_enough = 5 * 60 * frames_per_second;

    explicit Player(PlayerSetup setup = {});
    // Starts in that room.
    Player(Room first_room, std::optional<int> set = {}, PlayerSetup setup = {});
    ~Player();

    Playtest& playtest() { return playtest_; }
    Game& game() const { return playtest_.game(); }
    Room room() const { return playtest_.room(); }
    void enter(Room target, std::optional<int> set = {}) { playtest_.enter(target, set); }

    void wait(double frames = 1) { playtest_.step(static_cast<long>(frames)); }
    // These answer false when the time runs out.
    [[nodiscard]] bool wait_until(const std::function<bool()>& done, int most_frames = long_enough);
    [[nodiscard]] bool wait_for(Room target, int most_frames = long_enough);

    void tap(Vec2 at, int finger = 0);
    void tap(const Instance& target);  // in the middle of its box
    // Down on the first point, on through the others, and up.
    void drag(const std::vector<Vec2>& points, double speed = 20, int finger = 0);
    void back();

    // Does nothing but what the hint hands show, where and when they show it.
    [[nodiscard]] bool follow_hints_until(const std::function<bool()>& done, int most_frames = long_enough);
    [[nodiscard]] bool follow_hints_to(Room target, int most_frames = long_enough);

    // The living instances of a type, by name, for types that a scene keeps to itself.
    std::vector<Ref<Instance>> instances(std::string_view type) const;
    // The middle of the menu's card that spans the middle of the screen, or of the one `offset` places to its right;
    // off the screen if there is none.
    Vec2 card(int offset = 0) const;

    // The names of the events of a kind so far: "room", "voice", "sound", "url".
    std::vector<std::string> seen(std::string_view kind) const;
    // The parameter texts of the analytics events whose name ends so.
    std::vector<std::string> analytics(std::string_view name_ending) const;
    std::vector<std::string> take_faults();
    void forget_events();

private:
    PlaytestOptions prepare(const PlayerSetup& setup) const;

    TempFolder folder_;
    Playtest playtest_;
    ObedientChild child_{playtest_};
};

}  // namespace tt
