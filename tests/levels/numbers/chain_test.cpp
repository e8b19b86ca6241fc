#include <gmock/gmock.h>

#include "support/player.h"

namespace tt {
namespace {

class Chain : public testing::TestWithParam<int> {};

TEST_P(Chain, TheHintsAloneLeadFromTheBathroomToTheEnd) {
    const int number = GetParam();
    const Room smoothing = number <= 10 ? Room::popit : Room::iron;
    const Room end = number == 20 ? Room::numbers_outro : Room::end_of_level;

    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        Player player(Room::bathroom, number, {.sound = sound});
        for (const Room next : {smoothing, Room::clock, end}) {
            ASSERT_TRUE(player.follow_hints_to(next)) << "stuck in " << room_name(player.room());
            EXPECT_EQ(player.game().state<Journey>().game_set, number);
        }
        EXPECT_THAT(player.seen("voice"), testing::Contains("gg_putinplace_" + std::to_string(number)));
    }
}

INSTANTIATE_TEST_SUITE_P(Number, Chain, testing::Range(0, 21));

}  // namespace
}  // namespace tt
