#include <fmt/core.h>
#include <gmock/gmock.h>

#include "levels/ride/ride/rider.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "support/player.h"

// Every track from its card, by copying the hands alone: through the garage, where they buy what it opens on, and
// on to the finish, where the hold hand keeps coming back until she has climbed every slope.
namespace tt {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr Room track_rooms[] = {Room::ride_track_1, Room::ride_track_2, Room::ride_track_3, Room::ride_track_4,
                                Room::ride_track_5};

TEST(Rides, EveryTrackIsRiddenFromItsCardToTheEndByCopyingTheHandsWithSoundOnAndOff) {
    for (int track = 1; track <= 5; ++track) {
        for (const bool sound : {true, false}) {
            const Transport& transport = transports[(track + int(sound)) % transports.size()];
            SCOPED_TRACE(fmt::format("track {} on {}, sound {}", track, transport.name, sound));
            Player player({.sound = sound});
            player.game().state<Shop>().change_nuts_amount(transport.price);
            player.game().state<Progress>().game_file.store("platformer_last_transport", std::string(transport.name));
            player.enter(track_rooms[track - 1]);

            ASSERT_TRUE(player.follow_hints_until([&] { return player.game().exists<Rider>(); }, seconds(60)));
            EXPECT_EQ(player.game().find<Rider>()->transport().name, transport.name);
            // Held throughout, a track takes half a minute; by the hands, about one more, a hold for each slope.
            ASSERT_TRUE(player.follow_hints_to(Room::end_of_level, seconds(150)));

            const auto reports = player.analytics(fmt::format("all_platformer_{}", track));
            EXPECT_THAT(reports, Contains(HasSubstr("\"start\"")));
            EXPECT_THAT(reports, Contains(HasSubstr("number_9_collected")));
            EXPECT_THAT(reports, Contains(HasSubstr("exit_success")));
            if (sound) {
                EXPECT_THAT(player.seen("voice"), Contains("g_platformer_3"));
            }
        }
    }
}

}  // namespace
}  // namespace tt
