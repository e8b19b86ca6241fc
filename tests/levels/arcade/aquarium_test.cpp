/*
 * Plays the aquarium race from the choice of a bowl, with taps as the only input, and judges it by
 * the fish, the pellets, the sounds and the reports sent. Building a Keeper already picks the
 * fish, so each test starts at the tutorial and calls sit_out_tutorial() when it needs the race
 * itself. Reports and sounds pile up from the start of the game unless forget_events() drops them,
 * which decides whether a test can match the whole list or only look for entries in it.
 */
#include <gmock/gmock.h>

#include "core/sprites.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

constexpr Vec2 yellow_bowl{256, 256};
constexpr Vec2 purple_bowl{768, 256};

// step("tap_free") gives {"aqua":{"tap_free":"1"}}, the full text of a report, so it matches by
// equality.
std::string step(const std::string& name) { return R"({"aqua":{")" + name + R"(":"1"}})"; }

// Has picked a fish, and both bowls have gone. It sees what the screen shows: the fish and the pellets by their types.
struct Keeper : Player {
    explicit Keeper(Vec2 bowl, PlayerSetup setup = {}) : Player(Room::aquarium, {}, std::move(setup)) {
        wait(seconds(1));
        tap(bowl);
        EXPECT_TRUE(wait_until([&] { return instances("aquarium_choice").empty(); }, seconds(1)));
    }

    // at(0) throws when there is no fish, so call this only while the aquarium is open.
    Ref<Instance> fish() const { return instances("aquarium_pfish").at(0); }
    bool shows(std::string_view picture) const { return fish()->sprite() == game().state<Sprites>().slot(picture); }
    std::vector<std::string> reports() const { return analytics("numbers_all_session"); }

    // Of the pellets lower than `below`, the one nearest to `point`.
    Ref<Instance> nearest_pellet(Vec2 point, double below) const {
        // Stays empty when no pellet is low enough, and callers must test for that. y grows
        // downwards, so lower means a larger y. Of two pellets equally near, the later one in the
        // list wins.
        Ref<Instance> nearest;
        for (const auto& pellet : instances("aquarium_food")) {
            if (pellet->position.y <= below) continue;
            if (!nearest || distance(pellet->position, point) <= distance(nearest->position, point)) nearest = pellet;
        }
        return nearest;
    }

    // The race has begun once the rival is in, and the fish takes taps again once it has swallowed.
    void sit_out_tutorial() {
        // Both conditions are needed: the rival can be in while the fish still chews, and a
        // chewing fish ignores taps.
        EXPECT_TRUE(wait_until([&] { return !instances("aquarium_cfish").empty() && fish()->animation() != "eat"; }));
    }
};

TEST(Aquarium, TappingTheFoodFeedsEitherFishToTen) {
    for (const bool sound : {true, false}) {
        Keeper player(sound ? yellow_bowl : purple_bowl, {.sound = sound});
        EXPECT_TRUE(player.shows(sound ? "spr_aquarium_fish_3" : "spr_aquarium_fish_6"));  // the smallest of its colour
        player.sit_out_tutorial();
        // The room is checked again before each tap because the level may end during the wait, and
        // then there is no fish to ask for.
        for (int second = 0; second < 120 && player.room() == Room::aquarium; ++second) {
            // Pellets at y 50 or above are left alone; if there are no others, this second passes
            // without a tap.
            if (const auto pellet = player.nearest_pellet(player.fish()->position, 50)) player.tap(*pellet);
            player.wait(seconds(1));
        }
        ASSERT_EQ(player.room(), Room::end_of_level);

        const auto reports = player.reports();
        // No tap came during the tutorial, so it is reported as failed and still as finished.
        EXPECT_THAT(reports, IsSupersetOf({step("tutorial_fail"), step("tutorial_finish"), step("fish_grow_1"),
                                           step("fish_grow_2"), step("fish_grow_3")}));
        // The choice is the second report. The purple bowl's fish is called maroon there.
        EXPECT_EQ(reports[1], sound ? R"({"aqua":{"choose_fish":"yellow"}})" : R"({"aqua":{"choose_fish":"maroon"}})");
        EXPECT_THAT(reports, Contains(R"({"aqua":{"catch_10_success":{"1":"1"}}})"));
        EXPECT_THAT(reports, Not(Contains(HasSubstr("catch_11"))));
        EXPECT_THAT(player.seen("voice"), Contains("g_aquarium_3").Times(1));
        EXPECT_THAT(player.seen("voice"), Contains("g_aquarium_4").Times(2));
    }
}

TEST(Aquarium, ATapInTheTutorialIsNotedButMovesNothing) {
    Keeper player(yellow_bowl);
    player.wait(seconds(2));
    // Falls within the tutorial. This one tap turns its result from fail to success, though the
    // fish stays idle.
    player.tap({300, 400});
    EXPECT_EQ(player.fish()->animation(), "idle");
    player.sit_out_tutorial();
    EXPECT_THAT(player.reports(), IsSupersetOf({step("tutorial_success"), step("tutorial_finish")}));
    EXPECT_THAT(player.reports(), Not(Contains(step("tutorial_fail"))));
}

TEST(Aquarium, TapsAwayFromTheFoodAreReportedAndTheFishKeepsClearOfTheBars) {
    Keeper player(yellow_bowl);
    player.sit_out_tutorial();
    // Drops the reports of the choice and the tutorial, so that the exact match below sees only
    // what these taps cause.
    player.forget_events();
    for (int tap = 0; tap < 5; ++tap) player.tap({500, 440});
    player.tap({30, 490});
    ASSERT_TRUE(player.wait_until([&] { return player.fish()->animation() != "run"; }));

    // The tap was at x 30, but the fish stops at x 220 and keeps the height of 490.
    EXPECT_LT(distance(player.fish()->position, {220, 490}), 3);
    // Five taps in open water give one report between them, and the tap by the edge gives its own.
    EXPECT_THAT(player.reports(), ElementsAre(step("tap_free"), step("tap_dead_zone")));
}

TEST(Aquarium, AFishThatChewsIgnoresTaps) {
    Keeper player(yellow_bowl);
    // The fish eats during the tutorial without any tap from the child.
    ASSERT_TRUE(player.wait_until([&] { return player.fish()->animation() == "eat"; }));
    player.tap({300, 400});
    EXPECT_EQ(player.fish()->animation(), "eat");
    player.sit_out_tutorial();
    player.tap({300, 400});
    EXPECT_EQ(player.fish()->animation(), "run");
}

TEST(Aquarium, TheRivalStopsAtEightHoweverLongTheChildWaits) {
    Keeper player(yellow_bowl);
    player.sit_out_tutorial();
    ASSERT_TRUE(player.wait_until([&] { return testing::Value(player.reports(), Contains(step("enemy_fish_grow_2"))); },
                                  seconds(3600)));
    // Fifteen more minutes would let a ninth meal show up; the sounds are counted from the start
    // of the game.
    player.wait(seconds(900));

    EXPECT_THAT(player.seen("sound"), Contains("rival_fish_eats").Times(8));
    EXPECT_THAT(player.reports(), IsSupersetOf({step("enemy_fish_grow_1"), step("enemy_fish_grow_2")}));
    // With hardly anyone eating, the pellets must still not pile up.
    EXPECT_LT(player.instances("aquarium_food").size(), 20);
}

}  // namespace
}  // namespace tt
