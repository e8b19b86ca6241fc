/*
 * Follows the hints through the rooms that come after a number's rescue, for the numbers 0 to 20,
 * with and without sound. A second test looks at the last moment of two of these rooms, the
 * bathroom and the iron.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace tt {
namespace {

class Chain : public testing::TestWithParam<int> {};

TEST_P(Chain, TheHintsAloneLeadFromTheBathroomToTheEnd) {
    const int number = GetParam();
    // Numbers up to 10 go through the pop-it and the others through the iron. So 20 passes the
    // iron and the clock and ends in the outro, while 10 passes the pop-it and the clock and ends
    // the level.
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

// Range leaves out its end, so the last number is 20.
INSTANTIATE_TEST_SUITE_P(Number, Chain, testing::Range(0, 21));

// The room's last frame is the still that fades into the next: it shows the bag shut, or the number still in sight.
TEST(Chain, TheBathroomEndsOnAClosedBagAndTheIronOnTheNumberInView) {
    struct Ending {
        Room room;
        int number;
        std::string_view type;
        std::function<bool(const Instance&, const Rect& view)> closes;
    };
    const Ending endings[] = {
        {Room::bathroom, 3, "g11_bag",
         [](const Instance& squirrel, const Rect&) {
             return squirrel.animation() == "action_rukzak_close" && squirrel.frame() > 0 && squirrel.alpha > 0;
         }},
        {Room::iron, 12, "g12_number",
         [](const Instance& number, const Rect& view) { return view.contains(number.position) && number.alpha > 0; }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(room_name(ending.room));
        Player player(ending.room, ending.number);
        bool closed = false;
        ASSERT_TRUE(player.follow_hints_until([&] {
            // Returns before closed is written again, so closed keeps the answer from the last
            // check made inside the room. Earlier answers are overwritten, and an instance that is
            // missing counts as not closed.
            if (player.room() != ending.room) return true;
            const std::vector<Ref<Instance>> found = player.instances(ending.type);
            closed = !found.empty() && ending.closes(*found.front(), player.game().view);
            return false;
        }));
        EXPECT_TRUE(closed);
    }
}

}  // namespace
}  // namespace tt
