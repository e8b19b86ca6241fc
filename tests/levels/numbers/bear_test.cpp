/*
 * Plays the room where six berries are fed to a bear, after which a key appears that frees the
 * number 9 from its cage. The first test follows the hints; the others use BearPlayer, which
 * starts in the room and drags between fixed points of the screen, so those points must agree with
 * where the room puts its things. Progress is read from animation names and from which instances
 * exist.
 */
#include <gmock/gmock.h>

#include "engine/game.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// Where the bush shows its berries, the bear's mouth, the cage's lock and where the key lies.
constexpr Vec2 berries[] = {{400, 250}, {555, 185}, {695, 230}, {430, 400}, {575, 320}, {690, 385}};
constexpr Vec2 mouth{230, 234};
constexpr Vec2 lock{790, 136};
constexpr Vec2 key_place{142, 441};

std::string step(const std::string& name) { return R"({"number_9":{"rescue":")" + name + R"("}})"; }

class BearPlayer : public Player {
public:
    explicit BearPlayer(PlayerSetup setup = {}) : Player(Room::rescue_9, 9, std::move(setup)) { wait(); }

    Ref<Instance> bear() const { return instances("g9_bear").at(0); }
    // Only drags and waits; whether the bear took the berry is for the caller to check.
    void feed(Vec2 berry, double then_wait = seconds(2)) {
        drag({berry, mouth}, 20);
        wait(then_wait);
    }
    void feed_all() {
        for (const Vec2 berry : berries) feed(berry);
        // The ten seconds start after the last berry's own wait. A missing key is recorded here,
        // but the calling test goes on.
        EXPECT_TRUE(wait_until([&] { return !instances("g9_key").empty(); }, seconds(10)));
    }
};

TEST(Bear, TheHintsFeedTheBearAndTheKeyFreesTheNumber) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        Player player(Room::rescue_9, 9, {.sound = sound});
        ASSERT_TRUE(player.follow_hints_to(Room::bathroom));
        EXPECT_EQ(player.game().state<Journey>().game_set, 9);

        const auto voices = player.seen("voice");
        // Must stop the test on another count, as the lines below reach up to voices[5].
        ASSERT_EQ(voices.size(), 6U);
        EXPECT_THAT(std::vector(voices.begin(), voices.begin() + 5),
                    ElementsAre("g9_bear_1", "g9_bear_2", "g9_bear_3", "g9_bear_4", "g9_bear_5"));
        EXPECT_THAT(voices[5], StartsWith("gc_inspiration_"));

        auto reports = player.analytics("numbers_all_session");
        // Entering, six berries and the unlocking make 8. Later reports are cut off, and a shorter
        // list is filled with empty strings, so it fails the comparison instead of being read past
        // its end.
        reports.resize(8);
        EXPECT_THAT(reports,
                    ElementsAre(step("enter"), step("move_item_1"), step("move_item_2"), step("move_item_3"),
                                step("move_item_4"), step("move_item_5"), step("move_item_6"), step("unlock_number")));
    }
}

TEST(Bear, ABerryCanBeFedWhileTheIntroSpeaks) {
    BearPlayer player;
    player.feed(berries[0]);
    EXPECT_THAT(player.seen("sound"), Contains("bear_eats"));
    EXPECT_EQ(player.seen("voice").size(), 1U) << "the first line is still speaking";
}

TEST(Bear, ABerryDroppedAwayFromTheMouthGoesBackToItsBushAndCanBePickedAgain) {
    BearPlayer player({.sound = false});
    // Relies on the first g9_berry being the one at berries[0]; the points and the instances must
    // keep the same order.
    const auto on_bush = player.instances("g9_berry").at(0);
    // Lets go at {350, 234}, 120 to the right of the mouth, which is too far to be eaten. The bush
    // shows idle_2 while its berry is away and idle_1 once it is back.
    player.drag({berries[0], mouth + Vec2{120, 0}});
    EXPECT_EQ(on_bush->animation(), "idle_2");
    player.wait(seconds(2));
    EXPECT_EQ(on_bush->animation(), "idle_1");
    EXPECT_TRUE(player.instances("g9_berry_pick").empty());

    player.feed(berries[0]);
    EXPECT_THAT(player.seen("sound"), Contains("bear_eats"));
}

TEST(Bear, PickingASecondBerrySendsTheFirstBack) {
    BearPlayer player({.sound = false});
    Playtest& test = player.playtest();
    test.down(0, berries[0]);
    player.wait();
    test.move(0, berries[0] + Vec2{-60, 40});
    player.wait(3);
    test.down(1, berries[1]);
    player.wait();
    // Two picked berries exist at once: the first has not got back to its bush yet, while the
    // second is held by finger 1.
    ASSERT_EQ(player.instances("g9_berry_pick").size(), 2U);
    test.move(0, mouth);
    player.wait();
    test.up(0);
    player.wait(seconds(2));
    EXPECT_EQ(player.bear()->animation(), "idle_1") << "the first berry no longer followed its finger";
    EXPECT_EQ(player.instances("g9_berry").at(0)->animation(), "idle_1");
    test.up(1);
    player.wait();
}

TEST(Bear, AfterTheSixthBerryTheKeyDropsItselfInTheLockOrGoesBackBesideTheSleepingBear) {
    BearPlayer player({.sound = false});
    player.feed_all();
    EXPECT_EQ(player.bear()->animation(), "idle_2");

    // Let go at {660, 266}, about 184 from the lock, the key goes back; further down it is brought
    // to {706, 220}, about 119 away, and taken.
    player.drag({key_place, lock + Vec2{-130, 130}});
    EXPECT_EQ(player.bear()->animation(), "idle_3") << "the key is in the child's hand";
    player.wait(seconds(2));
    EXPECT_EQ(player.instances("g9_key").at(0)->position, key_place);
    EXPECT_EQ(player.bear()->animation(), "idle_2");

    Playtest& test = player.playtest();
    test.down(0, key_place);
    player.wait();
    // Moves the finger by hand because it has to stay down afterwards. Dividing by 30.0 keeps the
    // fraction: step 15 gives 0.5, halfway, and step 30 gives 1, the end point.
    for (int step = 0; step <= 30; ++step) {
        test.move(0, lerp(key_place, lock + Vec2{-84, 84}, step / 30.0));
        player.wait();
    }
    player.wait(seconds(1));  // the finger is still down
    EXPECT_TRUE(player.instances("g9_key").empty());
    EXPECT_EQ(player.instances("g9_number").at(0)->animation(), "action_1");
    test.up(0);
    player.wait();
}

}  // namespace
}  // namespace tt
