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
    explicit Searcher(PlayerSetup setup = {}) : Player(Room::storeroom, {}, std::move(setup)) {
        EXPECT_TRUE(wait_until([&] { return light() && light()->nearest_hidden_number(); }));
    }

    Ref<Flashlight> light() const { return game().find<Flashlight>(); }

    void shine_at(Vec2 place) {
        tap(place);
        wait();
        EXPECT_TRUE(wait_until([&] { return light()->is_at_rest(); }));
    }
};

TEST(Storeroom, TappingEachPulseFindsAllNineNumbers) {
    for (const bool sound : {true, false}) {
        Searcher player({.sound = sound});
        for (int find = 0; find < 9; ++find) {
            ASSERT_TRUE(player.wait_until([&] { return player.game().exists<OneShotAnimation>(); }));
            player.wait(20);
            player.tap(player.game().find<OneShotAnimation>()->position);
            player.wait(seconds(1));
            EXPECT_FALSE(player.game().exists<OneShotAnimation>()) << "the pulse outlasts find " << find;
        }
        ASSERT_TRUE(player.wait_until([&] { return !player.light(); }));
        EXPECT_FALSE(player.game().exists<Spider>());
        ASSERT_TRUE(player.wait_for(Room::end_of_level));

        if (sound) {
            EXPECT_THAT(player.seen("voice"),
                        ElementsAre("g_nuts_pantry_1", "g_nuts_pantry_3", "g_nuts_pantry_2", "g_nuts_pantry_4",
                                    "g_nuts_pantry_4", "g_nuts_pantry_4", StartsWith("gc_inspiration_")));
        }
        const auto reports = player.analytics("numbers_all_session");
        ASSERT_GE(reports.size(), 11);
        EXPECT_EQ(reports[4], R"({"store":{"catch_2_4":"1"}})");
        EXPECT_THAT(reports[9], HasSubstr("catch_3_9"));
        EXPECT_THAT(reports[10], HasSubstr("spend_time"));
    }
}

TEST(Storeroom, TheLightStaysInViewAndOutOfTheHomeCorner) {
    Searcher player;
    const Rect home = *player.instances("btnHome").front()->box();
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
    player.shine_at(hideout + Vec2{200, 0});
    player.shine_at(hideout);
    EXPECT_FALSE(number->collected);

    player.playtest().down(0, hideout + Vec2{10, 10});
    player.wait(3);
    ASSERT_TRUE(number->collected);
    player.playtest().move(0, screen_centre);
    ASSERT_TRUE(player.wait_until([&] { return number->animation() == "action_go"; }));
    EXPECT_LT(distance(player.light()->light(), hideout), 1 + distance(hideout, screen_centre) / 5);
    player.wait(seconds(1));
    EXPECT_LT(distance(player.light()->light(), screen_centre), 1);
}

}  // namespace
}  // namespace tt
