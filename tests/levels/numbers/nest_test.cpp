#include <gmock/gmock.h>

#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

constexpr Vec2 upper_bag{914, 178};
constexpr Vec2 lower_bag{914, 388};
constexpr Vec2 birds{300, 220};

// The pieces as they lie on the grass, and the middles of their slots.
constexpr Vec2 left_frame{80, 420};
constexpr Vec2 right_frame{720, 420};
constexpr Vec2 steps[] = {{180, 420}, {400, 380}, {400, 450}};
constexpr Vec2 far_frame_slot{567, 316};
constexpr Vec2 near_frame_slot{487, 339};
constexpr Vec2 top_step_slot{471, 227};
constexpr Vec2 middle_step_slot{520, 315};
constexpr Vec2 lowest_step_slot{571, 404};

class NestPlayer : public Player {
public:
    explicit NestPlayer(PlayerSetup setup = {}) : Player(Room::rescue_2, 2, std::move(setup)) {
        EXPECT_TRUE(wait_until([&] { return count("g2_package") == 2; }));
    }

    std::size_t count(std::string_view type) const { return instances(type).size(); }

    void carry(Vec2 from, Vec2 to, double then_wait = seconds(1.5)) {
        drag({from, to}, 200);
        wait(then_wait);
    }

    // Stops as the frames leave the nest.
    void feed_both_birds() {
        carry(upper_bag, birds, seconds(3));
        carry(lower_bag, birds, 0);
        EXPECT_TRUE(wait_until([&] { return count("g2_ladder_p") == 5; }));
    }
};

TEST(Nest, EachRoomTellsItsOwnStoryAndReportsEveryStep) {
    const struct {
        Room room;
        int number;
        std::vector<std::string> voices;
    } rooms[] = {
        {Room::rescue_2, 2, {"g2_nest_1", "g2_nest_4", "g2_nest_5", "g2_nest_3"}},
        {Room::rescue_12, 12, {"g12_nnest_1", "g12_nest_4", "g12_nest_5", "g2_nest_3"}},
    };
    for (const auto& [room, number, voices] : rooms) {
        Player player(room, number);
        ASSERT_TRUE(player.follow_hints_to(Room::bathroom));

        const auto heard = player.seen("voice");
        ASSERT_GT(heard.size(), voices.size());
        EXPECT_EQ(std::vector(heard.begin(), heard.begin() + 4), voices);
        EXPECT_THAT(heard[4], StartsWith("gc_inspiration_"));

        std::vector<std::string> expected;
        for (const std::string step :
             {"enter", "match_birds_with_bags_1", "match_birds_with_bags_2", "ladder_match_detail_1",
              "ladder_match_detail_2", "ladder_match_detail_3", "ladder_match_detail_4", "ladder_match_detail_5"}) {
            expected.push_back(R"({"number_)" + std::to_string(number) + R"(":{"rescue":")" + step + R"("}})");
        }
        auto reports = player.analytics("numbers_all_session");
        reports.resize(expected.size());
        EXPECT_EQ(reports, expected);
    }
}

TEST(Nest, WithSoundOffTheBarWaitsForTheSquirrel) {
    NestPlayer player({.sound = false});
    EXPECT_TRUE(player.instances("g_bag").at(0)->visible);
    EXPECT_EQ(player.count("g2_bar"), 1U);
}

TEST(Nest, NothingCanBeTakenOutOfTurn) {
    NestPlayer player;
    player.carry(upper_bag, birds + Vec2{131, 0});
    EXPECT_EQ(player.instances("g2_package").at(0)->position, upper_bag) << "dropped too far from the birds";

    player.carry(upper_bag, birds + Vec2{129, 0}, 10);
    player.carry(lower_bag, birds, seconds(4));
    EXPECT_EQ(player.count("g2_package"), 1U) << "the birds were still eating";

    player.carry(steps[0], lowest_step_slot);
    EXPECT_EQ(player.count("g2_ladder_p"), 3U) << "there is no silhouette yet";
}

TEST(Nest, AnyStepFitsAnyStepsSlotButAFrameOnlyItsOwn) {
    NestPlayer player;
    player.feed_both_birds();
    player.wait(seconds(1));
    EXPECT_EQ(player.count("g2_bar"), 0U);

    const Vec2 by_the_far_slot_only = far_frame_slot + Vec2{100, 0};
    player.carry(right_frame, by_the_far_slot_only);
    EXPECT_EQ(player.count("g2_ladder_p"), 5U);
    player.carry(left_frame, by_the_far_slot_only);
    EXPECT_EQ(player.count("g2_ladder_p"), 4U);

    const Vec2 by_the_lowest_slot_only = lowest_step_slot + Vec2{60, 60};
    player.carry(steps[2], by_the_lowest_slot_only);
    EXPECT_EQ(player.count("g2_ladder_p"), 3U);
    player.carry(steps[0], by_the_lowest_slot_only);
    EXPECT_EQ(player.count("g2_ladder_p"), 3U) << "that slot is taken";
}

TEST(Nest, AStepDroppedRightOnASlotStaysThereAndAVagueOneTakesTheFirstInReach) {
    for (const auto& [dropped_at, filled] :
         {std::pair{top_step_slot, top_step_slot}, {top_step_slot + Vec2{45, 0}, middle_step_slot}}) {
        NestPlayer player;
        player.feed_both_birds();
        player.carry(steps[0], dropped_at);
        for (const auto& slot : player.instances("g2_ladder_pp")) EXPECT_EQ(slot->visible, slot->position == filled);
    }
}

TEST(Nest, AChildWhoBeatsTheFramesToTheGroundStillFinishesAndIsNotReminded) {
    NestPlayer player;
    player.feed_both_birds();
    player.carry(steps[1], middle_step_slot, 20);
    EXPECT_THAT(player.seen("sound"), Contains("cans"));

    player.carry(steps[0], lowest_step_slot, 8);
    player.carry(steps[2], top_step_slot, 8);
    player.carry(left_frame, far_frame_slot, 8);
    player.carry(right_frame, near_frame_slot, 8);
    ASSERT_TRUE(player.wait_for(Room::bathroom, seconds(10)));
    EXPECT_THAT(player.seen("voice"), Not(Contains("g2_nest_3")));
}

}  // namespace
}  // namespace tt
