#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "app/room_table.h"
#include "core/overlays/ending_leaf.h"
#include "core/sound/sounds.h"
#include "platform/packs/language_packs.h"
#include "support/player.h"

// These go by the room table alone, so a new room is covered as soon as it has its row.
namespace tt {
namespace {

constexpr int toddler_frames = 60 * frames_per_second;

std::vector<Room> built_rooms() {
    std::set<Room> rooms;
    for (const Visit& visit : every_visit()) rooms.insert(visit.room);
    rooms.erase(Room::rm_zagotovka);  // the empty template has no way out
    return {rooms.begin(), rooms.end()};
}

// Cards and buttons lead to rooms that are not built yet, which is no fault of the room under test.
void expect_no_fault(Player& player) {
    std::vector<std::string> faults = player.take_faults();
    std::erase_if(faults, [](const std::string& fault) { return fault.starts_with("unbuilt room"); });
    EXPECT_THAT(faults, testing::IsEmpty());
}

class EveryRoom : public testing::TestWithParam<Room> {
protected:
    static std::vector<Visit> visits() {
        std::vector<Visit> found = every_visit();
        std::erase_if(found, [](const Visit& visit) { return visit.room != GetParam(); });
        return found;
    }

    // The toddler soon hits the home button, and is put back.
    static void let_a_toddler_loose(Player& player, const Visit& visit, std::uint64_t seed) {
        Toddler toddler(player.playtest(), seed);
        for (int frame = 0; frame < toddler_frames && !player.game().has_quit(); ++frame) {
            const bool has_left = player.room() != visit.room && player.room() != Room::rm_transition_to_menu;
            if (has_left && !player.game().exists<ending_leaf>()) player.enter(visit.room, visit.number);
            toddler.play();
        }
        toddler.let_go();
    }

    // By following the hints, or else by trying everything.
    static bool can_leave(Player& player) {
        const Room room = player.room();
        const auto has_left = [&] { return player.room() != room || player.game().has_quit(); };
        if (player.follow_hints_until(has_left, seconds(10))) return true;
        Toddler toddler(player.playtest(), 0);
        for (int frame = 0; frame < toddler_frames && !has_left(); ++frame) toddler.play();
        return has_left();
    }
};

TEST_P(EveryRoom, SurvivesAToddlerAndStillLeadsOn) {
    const std::vector<Visit> ways = visits();
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        const Visit visit = Random(seed).pick(ways);
        SCOPED_TRACE(fmt::format("seed {}, number {}", seed, visit.number.value_or(-1)));
        const Vec2 window = seed % 2 == 0 ? Vec2{1024, 768} : Vec2{1024, 512};
        Player player(visit.room, visit.number,
                      {.sound = seed <= 2, .options = {.game = {.window = window}, .seed = seed}});
        let_a_toddler_loose(player, visit, seed);
        EXPECT_TRUE(can_leave(player)) << "stuck in " << room_name(player.room());
        expect_no_fault(player);
    }
}

TEST_P(EveryRoom, LoadsItsContentAndSpeaksEveryLanguage) {
    std::set<std::string> voices;
    for (const Visit& visit : visits()) {
        Player player(visit.room, visit.number);
        std::ignore = player.follow_hints_until([&] { return player.room() != visit.room; }, seconds(240));
        for (const std::string& voice : player.seen("voice")) voices.insert(voice);
        expect_no_fault(player);
    }
    for (const std::string& voice : voices) {
        if (find_sound(voice)) continue;  // a wordless sound played as a voice
        for (const std::string_view code : pack_codes) {
            const auto file = fmt::format(TALLYTAIL_ASSETS "/unpacked/{}/{}.ogg", code, voice);
            EXPECT_TRUE(std::filesystem::exists(file)) << file;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, EveryRoom, testing::ValuesIn(built_rooms()),
                         [](const auto& info) { return std::string(room_name(info.param)); });

TEST(RoomChanges, AThousandLeaveNothingBehind) {
    Player player;
    const auto counts_at_rest = [&] {
        player.enter(Room::rm_zagotovka);
        player.wait(seconds(30));
        const Game& game = player.game();
        return fmt::format("{} pictures, {} surfaces, {} streams, {} instances", game.graphics.live_pictures(),
                           game.graphics.live_surfaces(), game.audio.open_streams(), game.world.size());
    };
    const std::vector<Visit> visits = every_visit();
    const auto tour = [&](std::size_t changes) {
        for (std::size_t change = 0; change < changes; ++change) {
            const Visit& visit = visits[change % visits.size()];
            player.enter(visit.room, visit.number);
            player.wait(static_cast<double>(change % visits.size() % 7));
        }
    };

    tour(visits.size());  // built-in pictures stay once they have been used
    const std::string before = counts_at_rest();
    tour(1000);
    EXPECT_EQ(counts_at_rest(), before);
    expect_no_fault(player);
}

}  // namespace
}  // namespace tt
