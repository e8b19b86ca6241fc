#pragma once

#include <gmock/gmock.h>

#include <set>

#include "app/room_table.h"
#include "support/player.h"

// These tests go by the room table alone, so a new room is covered as soon as it has its row.
namespace tt {

inline std::vector<Room> built_rooms() {
    std::set<Room> rooms;
    for (const Visit& visit : every_visit()) rooms.insert(visit.room);
    rooms.erase(Room::empty_template);  // the empty template has no way out
    rooms.erase(Room::test);            // the developers' test room holds nothing but its way out
    return {rooms.begin(), rooms.end()};
}

inline std::string name_of_room(const testing::TestParamInfo<Room>& info) { return std::string(room_name(info.param)); }

// Cards and buttons lead to rooms that are not built yet, which is no fault of the room under test.
inline void expect_no_fault(Player& player) {
    std::vector<std::string> faults = player.take_faults();
    std::erase_if(faults, [](const std::string& fault) { return fault.starts_with("unbuilt room"); });
    EXPECT_THAT(faults, testing::IsEmpty());
}

inline void let_a_toddler_loose(Player& player, std::uint64_t seed, int frames, const std::function<bool()>& done) {
    Toddler toddler(player.playtest(), seed);
    for (; frames > 0 && !done() && !player.game().has_quit(); --frames) toddler.play();
    toddler.let_go();
}

// By following the hints, or else by trying everything.
inline bool can_leave(Player& player) {
    const Room room = player.room();
    const auto has_left = [&] { return player.room() != room || player.game().has_quit(); };
    if (!player.follow_hints_until(has_left, seconds(10))) let_a_toddler_loose(player, 0, seconds(120), has_left);
    return has_left();
}

class EveryRoom : public testing::TestWithParam<Room> {
protected:
    static std::vector<Visit> visits() {
        std::vector<Visit> found = every_visit();
        std::erase_if(found, [](const Visit& visit) { return visit.room != GetParam(); });
        return found;
    }
};

}  // namespace tt
