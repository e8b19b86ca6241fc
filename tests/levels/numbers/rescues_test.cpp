/*
 * Runs the same two tests over a table of rescues. The first goes from the menu card through the
 * later stages by hints alone, with and without sound. The second starts in the rescue itself,
 * stops as the bag plays "action_2", and measures where the number's digits are in relation to the
 * bag.
 */
#include <gmock/gmock.h>

#include "core/scenery/bag.h"
#include "shell/menu_player.h"

namespace tt {
namespace {

struct Rescue {
    int number;
    Room room;
    const char* figure;  // the type whose skeleton holds the number
    const char* digits;  // and the bone in the middle of the number
};

// A new row is enough to put a rescue through both tests. The number also ends the test's name, so
// it must not occur twice. The bone is usually "number.digits", but number 1 has its digits under
// "saved".
constexpr Rescue rescues[] = {
    {0, Room::rescue_0, "g0_number_lodka", "number.digits"},
    {1, Room::rescue_1, "g1_number", "saved.digits"},
    {2, Room::rescue_2, "g2_number", "number.digits"},
    {3, Room::rescue_3, "g3_number", "number.digits"},
    {4, Room::rescue_4, "g4_a_number", "number.digits"},
    {6, Room::rescue_6, "g6_number", "number.digits"},
    {7, Room::rescue_7, "g7_door", "number.digits"},
    {8, Room::rescue_8, "g8_number", "number.digits"},
    {9, Room::rescue_9, "g9_number", "number.digits"},
    {11, Room::rescue_11, "g1_game_11_number", "number.digits"},
    {12, Room::rescue_12, "g2_number", "number.digits"},
    {13, Room::rescue_13, "g3_game_13_number", "number.digits"},
    {14, Room::rescue_14, "g4_game_14_number", "number.digits"},
    {16, Room::rescue_16, "g6_game_16_number", "number.digits"},
    {17, Room::rescue_17, "g7_game_17_number", "number.digits"},
    {19, Room::rescue_19, "g9_game_19_number", "number.digits"},
};

class Rescues : public testing::TestWithParam<Rescue> {};

TEST_P(Rescues, TheHintsAloneLeadFromTheCardToTheEndOfTheLevel) {
    const Rescue& rescue = GetParam();
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        MenuPlayer player({rescue.room}, {.sound = sound});
        ASSERT_EQ(player.settle(), rescue.room);
        player.tap(player.card());

        // The first goal is the rescue's own room, because the tap on the card still leaves the
        // player in the menu. The set number is checked again at each stop, so a stage that loses
        // it is found at once.
        for (const Room next : {rescue.room, Room::bathroom, Room::clock, Room::end_of_level}) {
            ASSERT_TRUE(player.follow_hints_to(next)) << "stuck in " << room_name(player.room());
            EXPECT_EQ(player.game().state<Journey>().game_set, rescue.number);
        }
    }
}

TEST_P(Rescues, TheNumberIsInTheBagAsItShuts) {
    const Rescue& rescue = GetParam();
    Player player(rescue.room, rescue.number);
    Ref<Bag> bag;  // some scenes bring it only later
    ASSERT_TRUE(player.follow_hints_until([&] {
        // The reference is kept outside the condition, so the bag that ended the wait is the one
        // measured below. It is tested before use, as it stays null until there is a bag.
        bag = player.game().find<Bag>();
        return bag && bag->animation() == "action_2";
    }));

    const auto number = player.instances(rescue.figure).at(0)->get_bone_state(rescue.digits);
    ASSERT_TRUE(number);
    // In the bag's own coordinates one target serves for the whole table, wherever a scene puts
    // its bag. Digits at (8, -30) would be about 11.3 from the target and pass, while (9, -29)
    // would be about 12.7 away and fail.
    const Vec2 in_the_bag = bag->placement().to_local(number->position);
    EXPECT_LT(distance(in_the_bag, {0, -38}), 12) << in_the_bag.x << ", " << in_the_bag.y;
}

INSTANTIATE_TEST_SUITE_P(Number, Rescues, testing::ValuesIn(rescues),
                         [](const auto& info) { return std::to_string(info.param.number); });

}  // namespace
}  // namespace tt
