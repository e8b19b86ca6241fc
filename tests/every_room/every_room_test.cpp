/*
 * Plays the rooms of the game and checks that they load, speak, keep moving and give back what
 * they took. The EveryRoom tests run once for each room that built_rooms lists, while RoomChanges
 * leads a single player through all visits again and again.
 */
#include "every_room/every_room.h"

#include <fmt/core.h>

#include "core/sound/sounds.h"
#include "core/utilities.h"
#include "platform/packs/language_packs.h"

namespace tt {
namespace {

TEST_P(EveryRoom, LoadsItsContentAndSpeaksEveryLanguage) {
    std::set<std::string> voices;
    for (const Visit& visit : visits()) {
        Player player(visit.room, visit.number);
        // Whether the hints lead out within the time is not judged here; playing just brings up
        // the voices and faults.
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

// Late in the quiet before a hint, when nothing has been touched or said for a while, a still room looks hung.
bool hint_is_near(Player& player) {
    bool near = false;
    player.game().each<Actor>([&](const Actor& actor) {
        const double left = actor.idle_hint_timer.frames_left();
        // More than 20 frames must be left, because the test waits 20 between its two pictures and
        // the hint itself must not supply the movement.
        near = near || (left > 20 && left <= 60);
    });
    return near;
}

TEST_P(EveryRoom, MovesWhileItWaitsForATouch) {
    // The older parents' pages are for a grown-up to read, and nothing leads a child there.
    if (one_of(GetParam(), Room::old_parents_android, Room::old_parents_ios)) return;
    const Visit visit = visits().front();
    Player player(visit.room, visit.number, {.options = {.game = {.window = {512, 256}}, .pictures = true}});
    // If no hint comes near in time, the pictures are compared all the same.
    std::ignore = player.wait_until([&] { return hint_is_near(player); }, seconds(40));
    const long frame = player.game().frame();
    const Image before = player.game().graphics.screenshot();
    player.wait(20);
    EXPECT_TRUE(player.game().graphics.screenshot().pixels != before.pixels) << "still from frame " << frame;
    expect_no_fault(player);
}

INSTANTIATE_TEST_SUITE_P(Rooms, EveryRoom, testing::ValuesIn(built_rooms()), name_of_room);

TEST(RoomChanges, AThousandLeaveNothingBehind) {
    Player player;
    const auto counts_at_rest = [&] {
        player.enter(Room::empty_template);
        // Time for whatever the last room left running to finish before the counting.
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
            // Stays 0 to 6 frames, so that rooms are also left while they are still opening.
            player.wait(static_cast<double>(change % visits.size() % 7));
        }
    };

    tour(visits.size());  // built-in pictures stay once they have been used
    const std::string before = counts_at_rest();
    tour(1000);
    // Compared as text, so a failure shows which of the four counts has grown.
    EXPECT_EQ(counts_at_rest(), before);
    expect_no_fault(player);
}

}  // namespace
}  // namespace tt
