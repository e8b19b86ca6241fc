/*
 * Plays the storeroom level through simulated touches and checks what the player sees, hears and
 * reports. The tests start from a Searcher, whose constructor waits until the light exists and has
 * a hidden number to look for. From there they follow the hints or place the finger themselves,
 * then read the light, the numbers and the spiders straight from the game. The light follows the
 * finger with a delay, so a check of its place comes after a wait.
 */
#include <gmock/gmock.h>

#include "levels/arcade/storeroom/flashlight.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// In the dark, once the first three numbers have settled.
struct Searcher : Player {
    // light() is tested before it is used, so the wait also covers frames in which no light exists
    // yet.
    explicit Searcher(PlayerSetup setup = {}) : Player(Room::storeroom, {}, std::move(setup)) {
        EXPECT_TRUE(wait_until([&] { return light() && light()->nearest_hidden_number(); }));
    }

    Ref<Flashlight> light() const { return game().find<Flashlight>(); }

    // The single wait gives the light a frame to set off. Without it, a light that has not yet
    // begun to move could pass as already at rest at its old place.
    void shine_at(Vec2 place) {
        tap(place);
        wait();
        EXPECT_TRUE(wait_until([&] { return light()->is_at_rest(); }));
    }
};

TEST(Storeroom, TheHandsAloneFindAllNineNumbers) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound" : "silent");
        Searcher player({.sound = sound});
        // An empty Ref from light() marks the end of the search, so the hints are followed until
        // the light is gone.
        ASSERT_TRUE(player.follow_hints_until([&] { return !player.light(); }));
        EXPECT_FALSE(player.game().exists<Spider>());
        EXPECT_FALSE(player.game().exists<OneShotAnimation>()) << "a pulse outlasts its find";
        ASSERT_TRUE(player.wait_for(Room::end_of_level));

        if (sound) {
            EXPECT_THAT(player.seen("voice"),
                        ElementsAre("g_nuts_pantry_1", "g_nuts_pantry_3", "g_nuts_pantry_2", "g_nuts_pantry_4",
                                    "g_nuts_pantry_4", "g_nuts_pantry_4", StartsWith("gc_inspiration_")));
        }
        const auto reports = player.analytics("numbers_all_session");
        // An ASSERT, because the lines below index as far as reports[10].
        ASSERT_GE(reports.size(), 11);
        EXPECT_EQ(reports[4], R"({"store":{"catch_2_4":"1"}})");
        EXPECT_THAT(reports[9], HasSubstr("catch_3_9"));
        EXPECT_THAT(reports[10], HasSubstr("spend_time"));
    }
}

// Only the light shows who hides: a number is unseen in the dark and in full once the light is on it.
TEST(Storeroom, TheNumbersAndSpidersAreSeenOnlyNearTheLight) {
    Searcher player;
    player.wait();
    std::vector<Ref<Actor>> hiders;
    for (const auto& number : player.game().all<HidingNumber>()) hiders.emplace_back(number);
    for (const auto& spider : player.game().all<Spider>()) hiders.emplace_back(spider);
    ASSERT_EQ(hiders.size(), 6);
    for (const auto& hider : hiders) EXPECT_EQ(hider->alpha, 0) << hider->class_type().name();

    const auto number = player.game().find<HidingNumber>();
    // The finger goes down and is not lifted, so the light is held on the hideout until the number
    // is collected.
    player.playtest().down(0, *number->hideout);
    ASSERT_TRUE(player.wait_until([&] { return number->collected; }));
    EXPECT_EQ(number->alpha, 1);
}

TEST(Storeroom, TheLightStaysInViewAndOutOfTheHomeCorner) {
    Searcher player;
    const Rect home = *player.instances("btnHome").front()->box();
    // The light's centre keeps 90 from the edges: a finger at (1020, 4) gives (934, 90), and one
    // at (4, 508) gives (90, 422). The last two fingers are near the home button. There 90 from
    // the edge is not enough, and the light is pushed 90 below the button or 90 to its right.
    const std::pair<Vec2, Vec2> fingers_and_lights[] = {{{1020, 4}, {934, 90}},
                                                        {{4, 508}, {90, 422}},
                                                        {{20, 130}, {90, home.bottom + 90}},
                                                        {{130, 20}, {home.right + 90, 90}}};
    for (const auto& [finger, light] : fingers_and_lights) {
        player.shine_at(finger);
        EXPECT_LT(distance(player.light()->light(), light), 0.01) << finger.x << ", " << finger.y;
    }
}

TEST(Storeroom, ASweepAlongARowFindsNothingAndAFindHoldsTheLight) {
    Searcher player;
    const auto number = player.game().find<HidingNumber>();
    const Vec2 hideout = *number->hideout;
    // Both places share the hideout's y, so the light travels only sideways and comes to rest on
    // the number without collecting it. The later press is 10 off in both directions, and that one
    // does collect.
    player.shine_at(hideout + Vec2{200, 0});
    player.shine_at(hideout);
    EXPECT_FALSE(number->collected);

    player.playtest().down(0, hideout + Vec2{10, 10});
    player.wait(3);
    ASSERT_TRUE(number->collected);
    player.playtest().move(0, screen_centre);
    ASSERT_TRUE(player.wait_until([&] { return number->animation() == "action_go"; }));
    // The finger is already at the centre, but the light may have covered only a fifth of the way,
    // with 1 to spare: for a distance of 400 it must still be within 81 of the hideout. A second
    // later it has caught up.
    EXPECT_LT(distance(player.light()->light(), hideout), 1 + distance(hideout, screen_centre) / 5);
    player.wait(seconds(1));
    EXPECT_LT(distance(player.light()->light(), screen_centre), 1);
}

}  // namespace
}  // namespace tt
