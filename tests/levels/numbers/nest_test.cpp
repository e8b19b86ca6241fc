/*
 * Plays the nest room, where two seed bags feed the birds, pieces of a ladder come down in return,
 * and the child fits them into slots. NestPlayer reads the places of bags and slots as the room
 * opens, so that tests can name a piece by its position and drag by coordinates. The order
 * matters: the second bag is refused while the birds still eat, and frames are looked up after
 * they have landed. Counts of loose pieces tell whether a drop was accepted.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

// The birds are drawn in the nest's skeleton, and sit here.
constexpr Vec2 birds{300, 220};
// A frame is much longer than a step, in the ladder and on the grass alike.
constexpr double longest_step = 150;

bool is_frame(const Instance& piece) {
    const Vec2 size = piece.box()->size();
    return std::max(size.x, size.y) > longest_step;
}

std::vector<Vec2> places(const std::vector<Ref<Instance>>& pieces, bool frames) {
    std::vector<Vec2> found;
    for (const auto& piece : pieces) {
        if (is_frame(*piece) == frames) found.push_back(piece->position);
    }
    // Left to right, and from the top where x is equal. Callers rely on this order when they index
    // the result.
    std::ranges::sort(found,
                      [](Vec2 one, Vec2 other) { return std::pair(one.x, one.y) < std::pair(other.x, other.y); });
    return found;
}

// Where the seed bags, the loose pieces and the ladder's slots are, as the screen shows them.
class NestPlayer : public Player {
public:
    explicit NestPlayer(PlayerSetup setup = {}) : Player(Room::rescue_2, 2, std::move(setup)) {
        EXPECT_TRUE(wait_until([&] { return count("g2_package") == 2; }));
        auto bags = instances("g2_package");
        std::ranges::sort(bags, {}, [](const auto& bag) { return bag->position.y; });
        upper_bag = bags[0]->position;
        lower_bag = bags[1]->position;

        const auto slots = instances("g2_ladder_pp");
        step_slots = places(slots, false);
        // places sorts by x first, but the steps are wanted from the top down, so they are sorted
        // again by y.
        std::ranges::sort(step_slots, {}, &Vec2::y);
        const auto frame_slots = places(slots, true);
        // The near slot is the left one and the far slot the right one; at throws if either is
        // missing.
        near_frame_slot = frame_slots.at(0);
        far_frame_slot = frame_slots.at(1);
    }

    std::size_t count(std::string_view type) const { return instances(type).size(); }

    void carry(Vec2 from, Vec2 to, double then_wait = seconds(1.5)) {
        drag({from, to}, 200);
        wait(then_wait);
    }

    // Stops as the frames leave the nest.
    void feed_both_birds() {
        // The three seconds let the birds finish eating, as a second bag brought too early is
        // refused.
        carry(upper_bag, birds, seconds(3));
        carry(lower_bag, birds, 0);
        // The first bag brings three steps and the second two frames, five loose pieces in all.
        EXPECT_TRUE(wait_until([&] { return count("g2_ladder_p") == 5; }));
    }

    // The steps from left to right, once they lie on the grass. After `feed_both_birds`, the frames are still falling.
    std::vector<Vec2> steps_on_grass() const { return places(instances("g2_ladder_p"), false); }
    // Each frame on the grass, from left to right, once they lie there.
    std::vector<Vec2> frames_on_grass() {
        // A falling frame is tilted or still on its path; its position is of use once neither
        // holds.
        EXPECT_TRUE(wait_until([&] {
            return std::ranges::all_of(instances("g2_ladder_p"),
                                       [](const auto& piece) { return piece->angle == 0 && !piece->on_path(); });
        }));
        return places(instances("g2_ladder_p"), true);
    }

    Vec2 upper_bag;
    Vec2 lower_bag;
    std::vector<Vec2> step_slots;  // from the top
    Vec2 near_frame_slot;
    Vec2 far_frame_slot;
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
        // Strictly more, so that heard[4] below exists.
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
    const Vec2 upper_bag = player.upper_bag;
    // The birds' reach ends between these two drops: 131 away the bag goes back, 129 away it is
    // taken.
    player.carry(upper_bag, birds + Vec2{131, 0});
    EXPECT_EQ(player.instances("g2_package").at(0)->position, upper_bag) << "dropped too far from the birds";

    player.carry(upper_bag, birds + Vec2{129, 0}, 10);
    // Here the birds have had a wait of 10 instead of three seconds, so this bag is refused and
    // one of the two remains.
    player.carry(player.lower_bag, birds, seconds(4));
    EXPECT_EQ(player.count("g2_package"), 1U) << "the birds were still eating";

    player.carry(player.steps_on_grass().at(0), player.step_slots[2]);
    EXPECT_EQ(player.count("g2_ladder_p"), 3U) << "there is no silhouette yet";
}

TEST(Nest, AnyStepFitsAnyStepsSlotButAFrameOnlyItsOwn) {
    NestPlayer player;
    player.feed_both_birds();
    player.wait(seconds(1));
    EXPECT_EQ(player.count("g2_bar"), 0U);
    const auto steps = player.steps_on_grass();
    const auto frames = player.frames_on_grass();

    // The frames are crossed: the right one on the grass is refused at this slot and the left one
    // accepted, so the count drops from 5 to 4 at the second carry.
    const Vec2 by_the_far_slot_only = player.far_frame_slot + Vec2{100, 0};
    player.carry(frames.at(1), by_the_far_slot_only);
    EXPECT_EQ(player.count("g2_ladder_p"), 5U);
    player.carry(frames.at(0), by_the_far_slot_only);
    EXPECT_EQ(player.count("g2_ladder_p"), 4U);

    // 60 across and 60 down, so about 85 from the lowest slot. The first step fills it, and the
    // second stays loose although its shape would fit.
    const Vec2 by_the_lowest_slot_only = player.step_slots[2] + Vec2{60, 60};
    player.carry(steps.at(2), by_the_lowest_slot_only);
    EXPECT_EQ(player.count("g2_ladder_p"), 3U);
    player.carry(steps.at(0), by_the_lowest_slot_only);
    EXPECT_EQ(player.count("g2_ladder_p"), 3U) << "that slot is taken";
}

TEST(Nest, AStepDroppedRightOnASlotStaysThereAndAVagueOneTakesTheFirstInReach) {
    // Dropped right on the top slot, the step fills index 0; dropped 45 to the right of it, the
    // step goes to index 1 instead.
    for (const auto& [off_the_top_slot, filled] : {std::pair{Vec2{}, 0}, {Vec2{45, 0}, 1}}) {
        NestPlayer player;
        player.feed_both_birds();
        const Vec2 slot_filled = player.step_slots[filled];
        player.carry(player.steps_on_grass().at(0), player.step_slots[0] + off_the_top_slot);
        for (const auto& slot : player.instances("g2_ladder_pp")) {
            // A slot shows once it is filled, so the expected one must be visible and the others,
            // frame slots included, hidden.
            EXPECT_EQ(slot->visible, slot->position == slot_filled);
        }
    }
}

TEST(Nest, AChildWhoBeatsTheFramesToTheGroundStillFinishesAndIsNotReminded) {
    NestPlayer player;
    player.feed_both_birds();
    const auto steps = player.steps_on_grass();
    const auto& slots = player.step_slots;
    player.carry(steps.at(1), slots[1], 20);
    EXPECT_THAT(player.seen("sound"), Contains("cans"));

    const auto frames = player.frames_on_grass();
    // Top and bottom steps are swapped, as any step fits any step's slot, while the frames keep to
    // their own: the left to the far slot, the right to the near.
    player.carry(steps.at(0), slots[2], 8);
    player.carry(steps.at(2), slots[0], 8);
    player.carry(frames.at(0), player.far_frame_slot, 8);
    player.carry(frames.at(1), player.near_frame_slot, 8);
    ASSERT_TRUE(player.wait_for(Room::bathroom, seconds(10)));
    // g2_nest_3 is the fourth line of the hinted game; a child who keeps going does not hear it.
    EXPECT_THAT(player.seen("voice"), Not(Contains("g2_nest_3")));
}

}  // namespace
}  // namespace tt
