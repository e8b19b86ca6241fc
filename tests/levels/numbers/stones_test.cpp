/*
 * Plays number 13's rescue, in which four stones are dragged onto four outlines in the water. Two
 * tests go by the hints and the introduction. The others place stones by hand, through carry() or
 * through single touches when fingers overlap or frames matter. A stone's final position tells the
 * outcome: on an outline if it was accepted, at its start if not.
 */
#include <gmock/gmock.h>

#include "levels/numbers/common/row_player.h"
#include "shell/menu_player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

// The outlines in the water, as the screen shows them, from the left.
constexpr Vec2 outlines[] = {{220, 295}, {370, 295}, {521, 295}, {672, 295}};

std::string step(const std::string& name) { return R"({"number_13":{"rescue":")" + name + R"("}})"; }

class StonePlayer : public RowPlayer {
public:
    explicit StonePlayer(PlayerSetup setup = {})
        : RowPlayer(Room::rescue_13, 13, "g3_game_13_stone", std::move(setup)) {}

    // A reference to the base's list under a clearer name, not a second list.
    std::vector<Ref<Instance>>& stones = pieces;
};

TEST(Stones, TheHintsAloneLeadFromTheCardToTheBathroomOnEveryScreen) {
    for (const bool sound : {true, false}) {
        // The same width with two heights, so that the hints are tried on a lower screen too.
        for (const Vec2 window : {Vec2{1024, 768}, Vec2{1024, 576}}) {
            SCOPED_TRACE(std::to_string(window.y) + (sound ? " with sound" : " without sound"));
            MenuPlayer player({Room::rescue_13}, {.sound = sound, .options = {.game = {.window = window}}});
            ASSERT_EQ(player.settle(), Room::rescue_13);
            player.tap(player.card());
            // The card leads into the rescue first. Without this stop, a failure in the menu would
            // look like one in the rescue.
            ASSERT_TRUE(player.follow_hints_to(Room::rescue_13));
            ASSERT_TRUE(player.follow_hints_to(Room::bathroom));

            EXPECT_EQ(player.game().state<Journey>().game_set, 13);
            EXPECT_THAT(player.seen("voice"), IsSupersetOf({"g13_shore_1", "g13_shore_2", "g13_shore_3"}));
            auto reports = player.analytics("numbers_all_session");
            // One report for entering, four for the stones and one for the time. The angle
            // brackets are part of the reported text.
            reports.resize(6);
            EXPECT_THAT(reports,
                        ElementsAre(step("enter"), step("match_item_<1>"), step("match_item_<2>"),
                                    step("match_item_<3>"), step("match_item_<4>"), testing::HasSubstr("spend_time")));
        }
    }
}

TEST(Stones, AnyStoneFitsAnyOutlineAndTheRightmostInReachWins) {
    StonePlayer player;
    // At x 596.5 this is 75.5 from both outlines, and within reach of both, since the reach lies
    // between 79 and 81.
    const Vec2 between_the_right_two = (outlines[2] + outlines[3]) / 2;
    const struct {
        int stone;
        Vec2 drop;
        std::optional<Vec2> lands;  // nothing: it goes back to its start
    } drops[] = {
        {0, between_the_right_two, outlines[3]},
        {1, between_the_right_two, outlines[2]},
        {2, outlines[3], {}},  // taken
        {2, outlines[0] + Vec2{0, 81}, {}},
        {2, outlines[0] + Vec2{0, 79}, outlines[0]},
    };
    // The cases build on each other and need this order: stone 0 takes the rightmost outline,
    // which leaves the one beside it for stone 1 and makes stone 2's first drop fail.
    for (const auto& [stone, drop, lands] : drops) {
        player.carry(stone, drop);
        EXPECT_EQ(player.at(stone), lands.value_or(player.starts.at(stone))) << "stone " << stone;
    }
    EXPECT_EQ(player.stones[2]->animation(), "idle_2");
    // Stone 3 was never carried, so its animation differs from that of the stone that has landed.
    EXPECT_EQ(player.stones[3]->animation(), "action_2");
}

TEST(Stones, ASecondFingerTakesOverAndTheFirstStoneGoesHomeQuietly) {
    StonePlayer player;
    auto& test = player.playtest();
    test.down(0, player.at(0));
    player.wait(2);
    test.move(0, outlines[1]);
    player.wait(2);
    // The second finger goes down while the first still holds stone 0 over a free outline. From
    // here on stone 0 is no longer held, and lifting finger 0 at the end must not place it.
    test.down(1, player.at(3));
    player.wait(2);
    test.move(1, outlines[0]);
    player.wait(2);
    test.up(1);
    test.up(0);
    player.wait(seconds(1.5));

    EXPECT_EQ(player.at(0), player.starts[0]);
    EXPECT_EQ(player.at(3), outlines[0]);
    // A drop that misses may play this sound, but a stone that was taken over did not miss.
    EXPECT_THAT(player.seen("sound"), Not(Contains(StartsWith("gc_drag_fail"))));
}

// Let go over an outline that another stone is already flying to, a stone goes home: one stone to an outline.
TEST(Stones, TwoStonesNeverShareAnOutline) {
    StonePlayer player;
    auto& test = player.playtest();
    // A frame for each touch.
    const auto press_move_and_lift = [&](int finger, Vec2 from, Vec2 to) {
        test.down(finger, from);
        player.wait();
        test.move(finger, to);
        player.wait();
        test.up(finger);
        player.wait();
    };
    // Dropped 79 away, near the edge of the reach, the stone has a long flight. The wait after
    // this lift and two more in the next call bring the second lift to just before the landing.
    // One wait more would test an outline that is already filled.
    press_move_and_lift(0, player.at(0), outlines[1] + Vec2{0, -79});  // and it flies on for four frames
    ASSERT_TRUE(player.stones[0]->on_path());
    press_move_and_lift(1, player.at(3), outlines[1]);  // let go in the frame before the first one lands
    player.wait(seconds(1.5));
    EXPECT_EQ(player.at(0), outlines[1]);
    EXPECT_EQ(player.at(3), player.starts[3]);

    // The remaining three outlines are filled to show that the refused drop has not upset the
    // count: the room still ends.
    player.carry(1, outlines[0]);
    player.carry(2, outlines[2]);
    player.carry(3, outlines[3]);
    ASSERT_TRUE(player.wait_for(Room::bathroom, seconds(12)));
}

TEST(Stones, TheFirstHintWaitsForTheWholeIntroduction) {
    StonePlayer player;
    ASSERT_TRUE(player.wait_until([&] { return !player.instances("hand_drag").empty(); }));
    EXPECT_THAT(player.seen("voice"), Contains("g13_shore_3"));
    // That the line has begun is not enough; with no sound_actor left, it has also ended.
    EXPECT_THAT(player.instances("sound_actor"), testing::IsEmpty()) << "the squirrel is still speaking";
}

}  // namespace
}  // namespace tt
