/*
 * Plays number 17's rescue room, where keys are dragged to the locks on the chains, and checks
 * which drops open a lock, which send the key home and which lose it. FourLocksPlayer brings the
 * scene to the point where keys can be taken, and finds keys and locks by picture number, so that
 * key(n) and lock(n) belong together. Tests that watch the scene from its beginning use a plain
 * Player instead. An opened lock is seen by the count of locks falling from four.
 */
#include <gmock/gmock.h>

#include "engine/game.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

// The key picture that opens each lock's skin; the other four pictures open nothing.
const std::map<std::string, int> opened_by{{"1", 0}, {"2", 6}, {"3", 1}, {"4", 7}};
constexpr int opens_nothing = 3;

int picture(const Instance& key) { return static_cast<int>(key.frame()); }

// Number 17's chains, once the squirrel has put the bag down and the keys have shown.
class FourLocksPlayer : public Player {
public:
    explicit FourLocksPlayer(PlayerSetup setup = {}) : Player(Room::rescue_17, 17, std::move(setup)) {
        // The handle is empty until the key exists, so it is tested before its alpha. This is an
        // EXPECT because the ASSERT macros return from the function, which a constructor does not
        // allow.
        EXPECT_TRUE(wait_until([&] { return key(0) && key(0)->alpha == 1; }));
    }

    // Searches the live instances on each call, so a key that has fallen away gives an empty
    // handle. A handle kept from an earlier call does not show that.
    Ref<Instance> key(int wanted) const {
        for (const auto& one : instances("g7_game_17_key")) {
            if (picture(*one) == wanted) return one;
        }
        return {};
    }
    // Goes from the lock's skin to its key picture: skin "2" is found as lock(6). A skin missing
    // from the table makes at() throw.
    Ref<Instance> lock(int opened_by_picture) const {
        for (const auto& one : instances("g7_game_17_lock")) {
            if (opened_by.at(one->skeleton().skin()) == opened_by_picture) return one;
        }
        return {};
    }
    std::size_t locks() const { return instances("g7_game_17_lock").size(); }

    // Jumps the key far out on the line from `to` away from every lock, then brings it in slowly and lets go there.
    void bring(int key_picture, Vec2 to, Vec2 from_side) {
        Playtest& test = playtest();
        test.down(0, key(key_picture)->position);
        // Lets the scene take hold of the key before the finger moves.
        wait();
        for (int step = 0; step <= 20; ++step) {
            // The 200 units are covered in steps of 10, so the key gets closest to the lock only
            // at the last step and cannot set anything off on the way.
            test.move(0, lerp(to + from_side * 200, to, step / 20.0));
            wait();
        }
        test.up(0);
        // Leaves time for the key to open its lock, fall or fly home before the caller looks.
        wait(seconds(2));
    }
};

// From the lock, away from the middle of the chains, where no other lock is.
Vec2 outwards(const Instance& lock) {
    // The distance to the zero vector is the length, so the result has length 1 and can be scaled
    // to an exact distance from the lock. A lock exactly at the middle would have no direction.
    const Vec2 away = lock.position - Vec2{360, 260};
    return away / distance(away, {});
}

TEST(FourLocks, TheHintsOpenEveryLockAndTheNumberGoesOnToTheBathroom) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        Player player(Room::rescue_17, 17, {.sound = sound});
        ASSERT_TRUE(player.follow_hints_to(Room::bathroom));
        EXPECT_EQ(player.game().state<Journey>().game_set, 17);

        const auto voices = player.seen("voice");
        EXPECT_THAT(voices, ElementsAre("g17_chest_1", "g17_doorlock_2", "g17_doorlock_3")) << "and no praise";

        const auto reports = player.analytics("numbers_all_session");
        ASSERT_GE(reports.size(), 6U);
        EXPECT_EQ(reports[0], R"({"number_17":{"rescue":"enter"}})");
        EXPECT_THAT(reports[5], StartsWith(R"({"number_17":{"rescue":{"spend_time")")) << "and no other step";
        std::vector<std::string> unlocks(reports.begin() + 1, reports.begin() + 5);
        // The hints may open the locks in any order, so the four reports are sorted by colour
        // before they are compared.
        std::ranges::sort(unlocks);
        EXPECT_THAT(
            unlocks,
            ElementsAre(R"({"number_17":{"rescue":"unlock_blue"}})", R"({"number_17":{"rescue":"unlock_green"}})",
                        R"({"number_17":{"rescue":"unlock_red"}})", R"({"number_17":{"rescue":"unlock_yellow"}})"));
    }
}

TEST(FourLocks, NoKeyCanBeTakenBeforeTheBagIsDownEvenAfterTheIntro) {
    // FourLocksPlayer will not do here, as it waits until the keys have shown.
    Player player(Room::rescue_17, 17, {.sound = false});
    player.wait(10);
    const auto key = player.instances("g7_game_17_key").at(0);
    const Vec2 home = key->position;
    player.drag({home, home + Vec2{0, -80}});
    EXPECT_EQ(key->position, home);
    EXPECT_EQ(key->alpha, 0);
}

TEST(FourLocks, AKeyOpensItsLockByItselfWithin80AndOnceLetGoWithin100) {
    const struct {
        double away;
        bool lift_first;
        bool opens;
    } cases[] = {{79, false, true}, {95, true, true}, {95, false, false}, {105, true, false}};
    // At 95 the same place opens the lock when the finger lifts but not while it holds, while 79
    // opens it even when held and 105 fails even when let go. A new player for each case keeps all
    // four locks closed at its start.
    for (const auto& [away, lift_first, opens] : cases) {
        SCOPED_TRACE(testing::Message() << away << (lift_first ? ", let go" : ", held"));
        FourLocksPlayer player;
        const auto lock = player.lock(0);
        const Vec2 side = outwards(*lock);
        const Vec2 to = lock->position + side * away;
        Playtest& test = player.playtest();
        test.down(0, player.key(0)->position);
        player.wait();
        for (int step = 0; step <= 20; ++step) {
            test.move(0, lerp(to + side * 200, to, step / 20.0));
            player.wait();
        }
        if (lift_first) test.up(0);
        player.wait(seconds(2));
        EXPECT_EQ(player.locks(), opens ? 3U : 4U);
        test.up(0);
        player.wait();
    }
}

TEST(FourLocks, AKeyThatOpensNothingFallsAwayFromAnyLockButAFittingOneFliesHome) {
    FourLocksPlayer player;
    const auto lock = player.lock(0);
    const auto wrong_lock = player.lock(6);
    player.bring(opens_nothing, lock->position, outwards(*lock));
    EXPECT_FALSE(player.key(opens_nothing));
    EXPECT_THAT(player.seen("sound"), Contains("key_misses"));

    // The miss of the first key must not count against the fitting one.
    player.forget_events();
    const auto fitting = player.key(0);
    const Vec2 home = fitting->position;
    player.bring(0, wrong_lock->position, outwards(*wrong_lock));
    EXPECT_EQ(fitting->position, home);
    EXPECT_EQ(player.locks(), 4U);
    EXPECT_THAT(player.seen("sound"), Not(Contains("key_misses")));
}

TEST(FourLocks, TheHintLeadsTheKeyThatIsNearestToItsOwnLock) {
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        PlayerSetup setup{.sound = false};
        setup.options.seed = seed;
        FourLocksPlayer player(setup);
        Ref<Instance> nearest;
        double nearest_reach = 1e9;
        for (const auto& [skin, key_picture] : opened_by) {
            // The keys' places are measured rather than assumed, so the expected key is worked out
            // anew for each seed.
            const double reach = distance(player.key(key_picture)->position, player.lock(key_picture)->position);
            if (reach < nearest_reach) {
                nearest = player.key(key_picture);
                nearest_reach = reach;
            }
        }
        ASSERT_TRUE(player.wait_until([&] { return !player.instances("hand_drag").empty(); }, seconds(9)));
        // Checked as soon as the hand appears, while it is still close to the key it starts from.
        EXPECT_LT(distance(player.instances("hand_drag").at(0)->position, nearest->position), 30) << seed;
    }
}

}  // namespace
}  // namespace tt
