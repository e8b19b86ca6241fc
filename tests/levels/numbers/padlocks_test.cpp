/*
 * Plays number 7's door, where four of the eight keys open a padlock each and the other four open
 * none. PadlockPlayer waits until the room has settled, then finds keys by the picture they show
 * and padlocks by the key that opens them, so tests do not depend on where the room lays them out.
 * The tests probe the distances at which a key drops itself, flies home or is thrown away. They
 * steer the finger through Playtest where its path or the moment of release matters, and use carry
 * otherwise.
 */
#include <gmock/gmock.h>

#include "engine/game.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// The key picture that opens each padlock's skin; the other four pictures open nothing.
const std::map<std::string, int> opened_by{{"1", 0}, {"2", 6}, {"3", 1}, {"4", 7}};
constexpr int opens_nothing[] = {2, 3, 4, 5};

// The frame shown tells keys apart; the numbers in opened_by and opens_nothing are such frames.
int picture(const Instance& key) { return static_cast<int>(key.frame()); }

// Number 7's door, once the eight keys lie at their spots and the view has closed in.
class PadlockPlayer : public Player {
public:
    explicit PadlockPlayer(PlayerSetup setup = {}) : Player(Room::rescue_7, 7, std::move(setup)) {
        // Eight keys and a view 800 wide mark the end of the opening; places read earlier need not
        // be where the keys come to rest.
        EXPECT_TRUE(wait_until([&] { return instances("g7_key").size() == 8 && game().view.width() == 800; }));
        wait(seconds(1));
    }

    // Empty once the key is gone, which is how a test sees that it was thrown away.
    Ref<Instance> key(int wanted) const {
        for (const auto& one : instances("g7_key")) {
            if (picture(*one) == wanted) return one;
        }
        return {};
    }
    Ref<Instance> padlock(int opened_by_picture) const {
        for (const auto& one : instances("g7_padlock")) {
            if (opened_by.at(one->skeleton().skin()) == opened_by_picture) return one;
        }
        return {};
    }
    // The padlock farthest from the one that this key opens.
    Ref<Instance> farthest_padlock(int key_picture) const {
        // Needs a key that opens something and whose padlock is still there, otherwise this Ref is
        // empty.
        const Vec2 own = padlock(key_picture)->position;
        Ref<Instance> found;
        for (const auto& one : instances("g7_padlock")) {
            if (!found || distance(one->position, own) > distance(found->position, own)) found = one;
        }
        return found;
    }

    // Drags a key there and lets go, then waits for it to settle.
    void carry(int key_picture, Vec2 to, double then_wait = seconds(2)) {
        drag({key(key_picture)->position, to}, 15);
        wait(then_wait);
    }
};

TEST(Padlocks, TheHintsOpenEveryPadlockAndTheNumberGoesOnToTheBathroom) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        Player player(Room::rescue_7, 7, {.sound = sound});
        ASSERT_TRUE(player.follow_hints_to(Room::bathroom));
        EXPECT_EQ(player.game().state<Journey>().game_set, 7);

        const auto voices = player.seen("voice");
        ASSERT_GE(voices.size(), 4U);
        EXPECT_THAT(std::vector(voices.begin(), voices.begin() + 3),
                    ElementsAre("g7_doorlock_1", "g7_doorlock_2", "g7_doorlock_3"));
        EXPECT_THAT(voices[3], StartsWith("gc_inspiration_"));

        const auto reports = player.analytics("numbers_all_session");
        ASSERT_GE(reports.size(), 5U);
        // Skips the first report and takes the next four, sorted below so that the padlocks may be
        // opened in any order.
        std::vector<std::string> unlocks(reports.begin() + 1, reports.begin() + 5);
        std::ranges::sort(unlocks);
        EXPECT_THAT(
            unlocks,
            ElementsAre(R"({"number_7":{"rescue":"unlock_blue"}})", R"({"number_7":{"rescue":"unlock_green"}})",
                        R"({"number_7":{"rescue":"unlock_red"}})", R"({"number_7":{"rescue":"unlock_yellow"}})"));
    }
}

TEST(Padlocks, AFittingKeyDropsItselfOnceWithinReachOfItsPadlock) {
    // The reach ends between these two distances: the key lets itself go at 79 from its padlock
    // and not yet at 82.
    for (const auto& [away, opens] : {std::pair{79.0, true}, {82.0, false}}) {
        PadlockPlayer player;
        const auto padlock = player.padlock(0);
        // Slowly in from the side of the door that the padlock is on, so that nothing else comes nearer.
        const Vec2 outwards{padlock->position.x < 540 ? -1.0 : 1.0, 0};
        const Vec2 from = padlock->position + outwards * 200;
        const Vec2 target = padlock->position + outwards * away;
        Playtest& test = player.playtest();
        test.down(0, player.key(0)->position);
        player.wait();
        // From 200 to 79 away in 20 parts is about 6 a move, so the key comes in gradually and
        // stops at the tested distance.
        for (int step = 0; step <= 20; ++step) {
            test.move(0, lerp(from, target, step / 20.0));
            player.wait();
        }
        player.wait(seconds(2));  // the finger is still down
        EXPECT_EQ(player.instances("g7_padlock").size(), opens ? 3U : 4U) << away;
        test.up(0);
        player.wait();
    }
}

TEST(Padlocks, AKeyThatOpensNothingIsThrownAwayOnlyWhenDroppedRightOnAPadlock) {
    PadlockPlayer player;
    const auto padlock = player.padlock(0);
    const Vec2 home = player.key(opens_nothing[0])->position;
    player.carry(opens_nothing[0], padlock->position + Vec2{40, 0});
    EXPECT_EQ(player.key(opens_nothing[0])->position, home) << "40 away, it flies back";

    // One unit closer than the drop above changes the outcome. The padlock is not one this key
    // opens, so it stays idle.
    player.carry(opens_nothing[0], padlock->position + Vec2{39, 0}, seconds(3));
    EXPECT_FALSE(player.key(opens_nothing[0])) << "39 away, it is thrown away";
    EXPECT_EQ(padlock->animation(), "idle");
}

TEST(Padlocks, AFittingKeyOnAnotherColourFliesHomeAndIsNeverThrownAway) {
    PadlockPlayer player;
    const auto key = player.key(6);
    const Vec2 home = key->position;
    const Vec2 own = player.padlock(6)->position;
    const Vec2 other = player.farthest_padlock(6)->position;
    // Straight there, never passing its own padlock.
    Playtest& test = player.playtest();
    test.down(0, home);
    player.wait();
    // First to a point 120 beyond the other padlock, on the line away from its own, then back onto
    // it. With its own at x 400 and the other at x 700 that is 820, then 700. Coming within reach
    // of its own padlock would let the key open it.
    test.move(0, other + (other - own) / distance(other, own) * 120);
    player.wait();
    test.move(0, other);
    player.wait();
    test.up(0);
    player.wait(seconds(2));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->position, home);
    EXPECT_EQ(player.instances("g7_padlock").size(), 4U);
}

TEST(Padlocks, WhileOneKeyIsHeldTheOthersHideAndCannotBeTaken) {
    PadlockPlayer player;
    Playtest& test = player.playtest();
    const auto held = player.key(opens_nothing[0]);
    const auto other = player.key(opens_nothing[1]);
    const Vec2 other_home = other->position;
    test.down(0, held->position);
    player.wait(10);
    EXPECT_EQ(other->alpha, 0);
    // The second finger presses where the hidden key lies and pulls 60 up; an unmoved key shows
    // that it was not taken.
    test.down(1, other_home);
    test.move(1, other_home + Vec2{0, -60});
    player.wait(5);
    EXPECT_EQ(other->position, other_home);
    test.up(1);
    test.up(0);
    player.wait(seconds(2));
    EXPECT_EQ(other->alpha, 1) << "they show again once it is let go";
}

TEST(Padlocks, TheViewClosesInOnTheDoorAtTheScreensOwnProportions) {
    // 800 wide at 2 to 1 is 400 high, and at 4 to 3 it is 600.
    for (const auto& [window, height] : {std::pair{Vec2{1024, 512}, 400.0}, {Vec2{1024, 768}, 600.0}}) {
        PlayerSetup setup;
        setup.options.game.window = window;
        Player player(Room::rescue_7, 7, setup);
        const Rect before = player.game().view;
        // Once the view is narrower than at the start it has begun to close in; the second after
        // that lets it finish.
        ASSERT_TRUE(player.wait_until([&] { return player.game().view.width() < before.width(); }));
        player.wait(seconds(1));
        const Rect after = player.game().view;
        EXPECT_EQ(after.left, 110);
        EXPECT_EQ(after.top, before.top + 90);
        EXPECT_DOUBLE_EQ(after.height(), height);
    }
}

}  // namespace
}  // namespace tt
