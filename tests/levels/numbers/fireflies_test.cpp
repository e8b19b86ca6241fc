/*
 * Plays the rescue of 19: three fireflies are carried into a lamp, then a key appears and is
 * carried to the lock that holds the number. One test follows the hints through the whole scene;
 * the others use FireflyPlayer to try the limits of each step, with one finger or two. A firefly
 * that reaches the lamp is destroyed, so a Ref that has become empty is the sign of success and
 * one that still holds is the sign of a miss.
 */
#include <gmock/gmock.h>

#include "engine/game.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr Vec2 catch_point{200, 220};  // in the lamp
constexpr Vec2 lock{795, 135};
constexpr Vec2 key_place{170, 380};

std::string step(const std::string& name) { return R"({"number_19":{"rescue":")" + name + R"("}})"; }

class FireflyPlayer : public Player {
public:
    explicit FireflyPlayer(PlayerSetup setup = {}) : Player(Room::rescue_19, 19, std::move(setup)) { wait(); }

    // Looks them up afresh each time, so indices move up as fireflies go: at(0) is the first that
    // is left.
    std::vector<Ref<Instance>> fireflies() const { return instances("g9_game_19_firefly"); }
    void carry(const Ref<Instance>& firefly, Vec2 to, double then_wait = seconds(3)) {
        drag({firefly->position, to}, 20);
        wait(then_wait);
    }
};

TEST(Fireflies, TheHintsLightTheLampAndTheKeyFreesTheNumber) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        Player player(Room::rescue_19, 19, {.sound = sound});
        ASSERT_TRUE(player.follow_hints_to(Room::bathroom));
        EXPECT_EQ(player.game().state<Journey>().game_set, 19);

        const auto voices = player.seen("voice");
        // Asserted before the first five are copied, as begin() + 5 would run past the end of a
        // shorter list.
        ASSERT_EQ(voices.size(), 6U);
        EXPECT_THAT(std::vector(voices.begin(), voices.begin() + 5),
                    ElementsAre("g19_firefly_1", "g19_firefly_2", "g19_firefly_3", "g19_bear_4", "g19_bear_5"));
        // Only the beginning is compared, so any of the voices with this prefix will do.
        EXPECT_THAT(voices[5], StartsWith("gc_inspiration_"));

        auto reports = player.analytics("numbers_all_session");
        reports.resize(5);
        EXPECT_THAT(reports, ElementsAre(step("enter"), step("move_item_1"), step("move_item_2"), step("move_item_3"),
                                         step("unlock_number")));
    }
}

TEST(Fireflies, AFireflyCountsOnlyInsideTheLampsCircle) {
    FireflyPlayer player;
    const auto firefly = player.fireflies().at(0);
    // A drop 101 from the middle misses and one 99 from it counts, so the circle's radius lies
    // between them. The four seconds let the firefly return and rest before it is taken again.
    player.carry(firefly, catch_point + Vec2{101, 0}, seconds(4));
    ASSERT_TRUE(firefly);
    player.carry(firefly, catch_point + Vec2{99, 0});
    EXPECT_FALSE(firefly) << "it flew into the lamp";
    EXPECT_EQ(player.analytics("numbers_all_session").back(), step("move_item_1"));
}

// Held, it grows by half, but its centre keeps half its box and ten from the edges and from the banner.
TEST(Fireflies, AHeldFireflyStays85FromTheSidesAndTheBottomAndReachesTheLampOnAnyScreen) {
    for (const Vec2 window : {Vec2{1024, 768}, Vec2{2048, 1024}}) {
        SCOPED_TRACE(window.x);
        FireflyPlayer player({.options = {.game = {.window = window}}});
        const auto firefly = player.fireflies().at(0);
        const Rect view = player.game().view;
        Playtest& finger = player.playtest();
        finger.down(0, firefly->position);
        // Lets the firefly finish growing, because the distance that it keeps from the edges
        // depends on its grown box.
        player.wait(seconds(1));
        const Vec2 bottom_left{view.left, view.bottom};
        const Vec2 bottom_right{view.right, view.bottom};
        const Display& display = player.game().display;
        // Goes from dp to window pixels, then to units of the view. At 160 dpi, 60 dp are 60
        // pixels; if the view is as high as the window, they are 60 units too.
        const double banner = 60.0 / 160 * display.dpi * view.height() / display.window.y;  // 60 dp
        const Vec2 top{view.centre().x, view.top};
        // Each finger place lies 50 outside the view, so the firefly has to stop at its limit. The
        // corners test two sides at once; the top is tried at the middle, where only the height is
        // limited.
        for (const auto& [to, kept] : {std::pair{bottom_left + Vec2{-50, 50}, bottom_left + Vec2{85, -85}},
                                       {bottom_right + Vec2{50, 50}, bottom_right + Vec2{-85, -85}},
                                       {top + Vec2{0, -50}, top + Vec2{0, banner + 85}}}) {
            finger.move(0, to);
            player.wait(seconds(0.5));
            EXPECT_NEAR(firefly->position.x, kept.x, 1e-9);
            EXPECT_NEAR(firefly->position.y, kept.y, 1e-9);
        }
        finger.up(0);
        player.wait(seconds(4));
        player.carry(firefly, catch_point);
        EXPECT_FALSE(firefly) << "it flew into the lamp";
    }
}

TEST(Fireflies, AMissedFireflyCannotBeTakenUntilItHasRestedOnItsBranch) {
    FireflyPlayer player({.sound = false});
    const auto firefly = player.fireflies().at(0);
    const Vec2 start = firefly->position;
    player.drag({start, start + Vec2{0, -150}});
    // Catches the moment when the flight is over but the rest on the branch is not. The next drag
    // must start at once, for a longer wait would let the firefly be taken.
    ASSERT_TRUE(player.wait_until([&] { return !firefly->on_path() && distance(firefly->position, start) < 1; }, 90));
    const Vec2 back = firefly->position;
    player.drag({back, back + Vec2{0, 120}}, 40);
    EXPECT_EQ(firefly->position, back) << "taken too soon";
    player.wait(seconds(1));
    EXPECT_EQ(firefly->animation(), "idle_1");
    const Vec2 resting = firefly->position;
    player.drag({resting, catch_point});
    player.wait(seconds(3));
    EXPECT_FALSE(firefly) << "rested, it can be taken again";
}

TEST(Fireflies, TakingASecondFireflySendsTheFirstBack) {
    FireflyPlayer player({.sound = false});
    const auto first = player.fireflies().at(0);
    const auto second = player.fireflies().at(1);
    Playtest& test = player.playtest();
    test.down(0, first->position);
    player.wait();
    test.move(0, first->position + Vec2{0, -80});
    player.wait(3);
    test.down(1, second->position);
    player.wait();
    // The first finger goes into the lamp and lets go there, but the firefly that it held was
    // given up when the second was taken, so it must survive.
    test.move(0, catch_point);
    player.wait();
    test.up(0);
    player.wait(seconds(3));
    EXPECT_TRUE(first) << "the first no longer followed its finger into the lamp";
    test.up(1);
    player.wait();
}

TEST(Fireflies, TheKeyFadesInAndDropsItselfNearTheLockOrCountsWithin100) {
    // At 79 the key drops by itself with the finger still down; at 99 it opens the lock only
    // because the finger lifts; at 102 even lifting is too far away.
    for (const auto& [away, lift, opens] : {std::tuple{79.0, false, true}, {99.0, true, true}, {102.0, true, false}}) {
        SCOPED_TRACE(away);
        FireflyPlayer player({.sound = false});
        // There is no wait after the third firefly, so that the key is met while it is still
        // fading in.
        for (int i = 0; i < 3; ++i) player.carry(player.fireflies().at(0), catch_point, i < 2 ? seconds(3) : 0);
        ASSERT_TRUE(player.wait_until([&] { return !player.instances("g9_game_19_key").empty(); }, seconds(3)));
        const auto key = player.instances("g9_game_19_key").at(0);
        player.drag({key_place, key_place + Vec2{0, -100}}, 40);
        EXPECT_EQ(key->position, key_place) << "still fading in";
        player.wait(seconds(1));

        Playtest& test = player.playtest();
        test.down(0, key_place);
        player.wait();
        const Vec2 side{-1, 0};
        for (int step = 0; step <= 20; ++step) {
            // Comes from the left in small steps and ends exactly at the distance under test,
            // never nearer, so a key that drops itself early can't be mistaken for one that was
            // let go.
            test.move(0, lerp(lock + side * 250, lock + side * away, step / 20.0));
            player.wait();
        }
        if (lift) test.up(0);
        player.wait(seconds(2));
        EXPECT_EQ(player.instances("g9_game_19_number").at(0)->animation() == "action_1", opens);
        test.up(0);
        player.wait();
    }
}

}  // namespace
}  // namespace tt
