/*
 * Plays the catapult level through a simulated player and checks what it reports, says, sounds and
 * shows. The player's records of analytics, voices and sounds serve as evidence, and small helpers
 * turn them into numbers and counts. One test follows the hints through two visits by the same
 * player; the others start from a Feeder, whose constructor waits until the fruits hang still, so
 * that a position read from a fruit is its resting place.
 */
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::Each;

constexpr Vec2 mouth{200, 270};

// The numbers whose fruits appeared, in the order of their "start" reports.
std::vector<int> numbers_started(const Player& player) {
    std::vector<int> numbers;
    // Only the digits between the angle brackets are kept, and only from a "start" report; reports
    // of other outcomes do not match and are passed over.
    const std::regex start(R"(count_<(\d+)>":"start)");
    for (const auto& report : player.analytics("counts_all_session")) {
        std::smatch found;
        if (std::regex_search(report, found, start)) numbers.push_back(std::stoi(found[1]));
    }
    return numbers;
}

int count_of(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::ranges::count(names, name));
}

// At the catapult, once the first number's fruits hang in the sky.
struct Feeder : Player {
    explicit Feeder(PlayerSetup setup = {}) : Player(Room::catapult, {}, std::move(setup)) {
        // The list must be checked for fruits as well, because none_of is true for an empty list
        // and all_resting() alone would pass before any fruit exists. ASSERT_TRUE returns from its
        // function, which a constructor does not allow, so a wait that runs out is recorded and
        // the test body still runs.
        EXPECT_TRUE(wait_until([&] { return !fruits().empty() && all_resting(); }));
    }

    std::vector<Ref<Instance>> fruits() const { return instances("catapult_dummy"); }
    bool all_resting() const {
        return std::ranges::none_of(fruits(), [](const auto& fruit) { return fruit->on_path(); });
    }
    int counted() const {
        int said = 0;
        for (const auto& voice : seen("voice")) said += voice.starts_with("cg_2_counting_");
        return said;
    }
};

TEST(Catapult, TheHintsAloneFeedEveryFruitInBothKindsOfVisit) {
    for (const bool sound : {true, false}) {
        Player player(Room::catapult, {}, {.sound = sound});
        ASSERT_TRUE(player.follow_hints_to(Room::end_of_level));
        const auto small = numbers_started(player);
        EXPECT_EQ(std::set(small.begin(), small.end()), (std::set{1, 2, 3, 4, 5}));

        const auto voices = player.seen("voice");
        EXPECT_EQ(count_of(voices, "mg_katapulta_action"), 1);
        // Each number n is counted aloud from 1 up to n, so k is heard once for every number from
        // k to 5. That is 6 - k times: five for 1, and once for 5.
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(count_of(voices, "cg_2_counting_" + std::to_string(k)), 6 - k) << k;
        const auto sounds = player.seen("sound");
        EXPECT_EQ(count_of(sounds, "gc_catapulta_jump"), 5);
        EXPECT_EQ(count_of(sounds, "gc_catapulta_fly"), 5);

        // Clears the first visit's records, so that the numbers and the single opening line
        // checked below belong to the second visit alone.
        player.forget_events();
        player.enter(Room::catapult);
        ASSERT_TRUE(player.follow_hints_to(Room::end_of_level));
        const auto large = numbers_started(player);
        ASSERT_EQ(large.size(), 3);
        EXPECT_EQ(std::set(large.begin(), large.end()).size(), 3);
        EXPECT_THAT(large, Each(testing::AllOf(testing::Ge(6), testing::Le(10))));
        EXPECT_EQ(count_of(player.seen("voice"), "mg_katapulta_action"), 1) << "once a visit";
    }
}

TEST(Catapult, AFruitDroppedShortGoesBackUncounted) {
    Feeder player;
    const auto fruit = player.fruits().front();
    // Copied before the drag, because the fruit's own position changes as it is carried.
    const Vec2 spot = fruit->position;
    player.drag({spot, {330, 300}});  // just right of the mouth
    EXPECT_TRUE(player.wait_until([&] { return !fruit->on_path(); }));
    EXPECT_LT(distance(fruit->position, spot), 0.01);
    EXPECT_EQ(player.counted(), 0);
    EXPECT_THAT(player.seen("sound"), Contains("ln_trouble_3"));

    // This point is about 156 from the mouth and is accepted, while the refused one above is only
    // about 133 away. The area that takes a fruit is therefore not a circle around the mouth.
    player.drag({spot, {300, 390}});  // the mouth's corner
    EXPECT_TRUE(player.wait_until([&] { return !fruit; }, 60));
    EXPECT_EQ(player.counted(), 1);
}

// Her surprise and her munching each end in her waiting pose, not in their own first frame.
TEST(Catapult, SheMunchesAndThenWaitsWithHerMouthOpen) {
    Feeder player;
    const auto squirrel = player.instances("catapult_squirrel").front();
    // The mouth runs on track 1, apart from the main animation, so munching can start and end
    // while the body stays in katapulta_idle_2.
    const auto mouth_track = [&] { return squirrel->skeleton().animation(1); };
    EXPECT_EQ(squirrel->animation(), "katapulta_action_1");
    EXPECT_TRUE(player.wait_until([&] { return squirrel->animation() == "katapulta_idle_2"; }, 60));
    const auto fruit = player.fruits().front();
    player.drag({fruit->position, mouth});
    EXPECT_EQ(mouth_track(), "katapulta_action_rot_eating");
    EXPECT_TRUE(player.wait_until([&] { return mouth_track() == "katapulta_idle_rot_idle"; }, 40));
    EXPECT_EQ(squirrel->animation(), "katapulta_idle_2");
}

// The count goes up at the release, so two fruits in quick succession are both counted; a second finger takes over.
TEST(Catapult, ASecondFingerTakesOverAndQuickDropsAllCount) {
    Feeder player;
    // The level may open with a single fruit, so the room is entered again until at least two hang
    // there.
    while (player.fruits().size() < 2) {
        player.enter(Room::catapult);
        ASSERT_TRUE(player.wait_until([&] { return !player.fruits().empty() && player.all_resting(); }));
    }
    const auto first = player.fruits()[0];
    const auto second = player.fruits()[1];
    const Vec2 first_spot = first->position;
    player.playtest().down(0, first_spot);
    player.wait(2);
    // The finger stays down here, 80 below the fruit's spot, so the first fruit is still held when
    // the second finger lands. A drag() would have let it go.
    player.playtest().move(0, first_spot + Vec2{0, 80});
    player.wait(2);
    player.playtest().down(1, second->position);
    player.wait(2);
    EXPECT_TRUE(first->on_path()) << "the first fruit is not on its way back";
    player.playtest().move(1, mouth);
    player.wait(2);
    player.playtest().up(1);
    player.playtest().up(0);
    player.wait();
    EXPECT_TRUE(second->on_path()) << "the second fruit is already in her mouth";
    EXPECT_EQ(player.counted(), 1);
    EXPECT_TRUE(player.wait_until([&] { return !first->on_path(); }));
    // The fruit is picked up from its old spot again, which works only because the line above has
    // waited for it to come back.
    player.drag({first_spot, mouth}, 60);
    player.wait();
    EXPECT_EQ(player.counted(), 2);
}

// Fruits fly to the squirrel's mouth, so her mouth must be there in each of her poses at the catapult.
TEST(Catapult, HerMouthIsWhereTheFruitsGo) {
    Feeder player;
    const auto squirrel = player.instances("catapult_squirrel").front();
    for (const char* pose : {"katapulta_idle_1", "katapulta_action_1", "katapulta_idle_2"}) {
        squirrel->play(pose);
        // A fixed frame makes the measurement repeatable, instead of depending on how far the pose
        // has played.
        squirrel->set_frame(20);
        const auto mouth_bone = squirrel->get_bone_state("mouth");
        ASSERT_TRUE(mouth_bone);
        EXPECT_LT(distance(mouth_bone->position, mouth), 25) << pose;
    }
}

}  // namespace
}  // namespace tt
