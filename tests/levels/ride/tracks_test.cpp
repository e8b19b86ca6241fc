#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/hints/hands.h"
#include "levels/ride/ride/rider.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "support/player.h"

// Every track from its card: through the garage, where the hints buy what it opens on, and on to the finish.
namespace tt {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr Room track_rooms[] = {Room::ride_track_1, Room::ride_track_2, Room::ride_track_3, Room::ride_track_4,
                                Room::ride_track_5};

TEST(Rides, EveryTrackIsRiddenFromItsCardToTheEndOnEachTransportInTurn) {
    for (int track = 1; track <= 5; ++track) {
        const Transport& transport = transports[track % transports.size()];
        const bool sound = track % 2 == 1;
        SCOPED_TRACE(fmt::format("track {} on {}, sound {}", track, transport.name, sound));
        Player player({.sound = sound});
        player.game().state<Shop>().change_nuts_amount(transport.price);
        player.game().state<Progress>().game_file.store("platformer_last_transport", std::string(transport.name));
        player.enter(track_rooms[track - 1]);

        ASSERT_TRUE(player.follow_hints_until([&] { return player.game().exists<Rider>(); }, seconds(60)));
        EXPECT_EQ(player.game().find<Rider>()->transport().name, transport.name);
        ASSERT_TRUE(player.wait_until([&] { return player.game().exists<TapHand>(); }, seconds(10)));
        player.playtest().down(0, player.game().find<TapHand>()->position);
        ASSERT_TRUE(player.wait_for(Room::end_of_level, seconds(90)));
        player.playtest().up(0);

        const auto reports = player.analytics(fmt::format("all_platformer_{}", track));
        EXPECT_THAT(reports, Contains(HasSubstr("\"start\"")));
        EXPECT_THAT(reports, Contains(HasSubstr("number_9_collected")));
        EXPECT_THAT(reports, Contains(HasSubstr("exit_success")));
        if (sound) {
            EXPECT_THAT(player.seen("voice"), Contains("g_platformer_3"));
        }
    }
}

}  // namespace
}  // namespace tt
