#include <gmock/gmock.h>

#include "core/settings.h"
#include "core/touch/touch.h"
#include "shell/menu_player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr const char* drag_mode = R"({"rm_merge_drag": 1})";
constexpr int whole_level = 20 * 60 * frames_per_second;

bool enabled(const Ref<Instance>& pile) { return dynamic_cast<const Touchable&>(*pile).touch_enabled; }

std::string step(const std::string& words) { return R"({"level_15_v0_10_5_merge":)" + words + "}"; }

Ref<Instance> pile_at(const Player& player, Vec2 place) {
    for (const auto& pile : player.instances("merge_dummy")) {
        if (distance(pile->position, place) < 1) return pile;
    }
    return {};
}

// At the kitchen table, having come by the menu or straight in.
struct Cook : Player {
    explicit Cook(PlayerSetup setup = {}) : Player(std::move(setup)) {
        game().state<Settings>().mark_done(LevelTutorial::merge_kitchen);
        enter(Room::merge_kitchen);
        wait(10);
    }
    Ref<Instance> pile_at(Vec2 place) const { return tt::pile_at(*this, place); }
    std::vector<std::string> reports() const { return analytics("counts_all_session"); }
};

struct Visit {
    bool drag;
    bool sound;
    bool lesson;
};

std::string name(const Visit& visit) {
    return std::string(visit.drag ? "drag" : "tap") + (visit.sound ? ", sound" : ", silent") +
           (visit.lesson ? ", lesson" : "");
}

// From the card to the end, by the hands alone: six recipes, each with its two movies.
TEST(MergeKitchen, TheHintsAloneCookEveryRecipeInBothModesWithAndWithoutTheLesson) {
    const std::vector<Visit> visits{
        {false, true, true}, {true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
    for (const Visit& visit : visits) {
        SCOPED_TRACE(name(visit));
        PlayerSetup setup{.sound = visit.sound, .remote_values = visit.drag ? drag_mode : ""};
        if (visit.drag) setup.options.game.window = {1024, 768};
        MenuPlayer player({Room::merge_kitchen}, setup);
        auto& settings = player.game().state<Settings>();
        if (!visit.lesson) settings.mark_done(LevelTutorial::merge_kitchen);
        ASSERT_EQ(player.settle(), Room::merge_kitchen);
        player.tap(player.card());
        ASSERT_TRUE(player.wait_for(Room::merge_kitchen));
        ASSERT_TRUE(player.follow_hints_until([&] { return player.room() == Room::end_of_level; }, whole_level));

        const auto reports = player.analytics("counts_all_session");
        for (int recipe = 1; recipe <= 6; ++recipe) {
            const std::string number = std::to_string(recipe);
            EXPECT_THAT(reports, Contains(step(R"({"recipe_)" + number + R"(":"finish"})")));
            EXPECT_THAT(reports, Contains(step(R"({"video_)" + number + R"(":"finish"})")));
        }
        EXPECT_THAT(reports, Not(Contains(HasSubstr("fail_"))));
        const auto sounds = player.seen("sound");
        EXPECT_THAT(sounds, Contains("gg1_soap").Times(12));  // two plops into each oven
        EXPECT_THAT(sounds, Contains("co20_eat").Times(10));  // two bites of all but the juice
        EXPECT_THAT(sounds, Contains("ln_surprise_3").Times(6));
        const auto voices = player.seen("voice");
        EXPECT_EQ(std::ranges::count(voices, "mg_merge_pancake"), visit.lesson ? 0 : 1);
        EXPECT_EQ(std::ranges::count(voices, "mg_merge_end_2"), visit.lesson ? 1 : 0);
        EXPECT_THAT(voices, Contains(visit.drag ? "mg_merge_berry_2" : "mg_merge_berry").Times(visit.lesson ? 1 : 0));
        EXPECT_THAT(voices, Contains("cg_3_counting_6"));  // the nuts of the cake
        EXPECT_FALSE(settings.is_due(LevelTutorial::merge_kitchen));
    }
}

// The lesson needs its voices: silent, it is skipped and stays due; and once done it is not given again.
TEST(MergeKitchen, TheLessonRunsOnlyWithSoundAndOnlyUntilItIsDone) {
    Player silent({.sound = false});
    silent.enter(Room::merge_kitchen);
    silent.wait(10);
    EXPECT_THAT(silent.seen("voice"), Contains("mg_merge_pancake"));
    EXPECT_TRUE(silent.game().state<Settings>().is_due(LevelTutorial::merge_kitchen));
    for (const auto& pile : silent.instances("merge_dummy")) EXPECT_TRUE(enabled(pile));

    Player pupil;
    pupil.enter(Room::merge_kitchen);
    pupil.wait(10);
    EXPECT_THAT(pupil.seen("voice"), Not(Contains("mg_merge_pancake")));
    for (const auto& pile : pupil.instances("merge_dummy")) EXPECT_FALSE(enabled(pile));
    ASSERT_TRUE(pupil.follow_hints_until([&] { return !pupil.instances("merge_back").empty(); }, whole_level));
    EXPECT_FALSE(pupil.game().state<Settings>().is_due(LevelTutorial::merge_kitchen));
    pupil.forget_events();
    pupil.enter(Room::merge_kitchen);
    pupil.wait(10);
    EXPECT_THAT(pupil.seen("voice"), Contains("mg_merge_pancake"));
}

// In tap mode the lesson's arrow alone would leave a child waiting: each time-out brings a hand on the pancake to tap,
// with its line again.
TEST(MergeKitchen, TheLessonShowsWhichPancakeToTapAgainAndAgain) {
    Player pupil;
    pupil.enter(Room::merge_kitchen);
    ASSERT_TRUE(pupil.wait_until([&] { return std::ranges::count(pupil.seen("voice"), "mg_merge_tap") == 1; }));
    for (int time_out = 1; time_out <= 2; ++time_out) {
        ASSERT_TRUE(pupil.wait_until([&] { return !pupil.instances("hand_click").empty(); }, help_timer + 1));
        const auto pancake = pile_at(pupil, pupil.instances("hand_click").front()->position);
        ASSERT_TRUE(pancake);
        EXPECT_TRUE(enabled(pancake));
        EXPECT_EQ(std::ranges::count(pupil.seen("voice"), "mg_merge_tap"), 1 + time_out);
        ASSERT_TRUE(pupil.wait_until([&] { return pupil.instances("hand_click").empty(); }, help_timer));
    }
}

// Tap mode, first recipe: a pancake, then a strawberry, is refused; the chosen pile can be put down again; two
// pancakes join. Each answer is reported with the two piles' kinds, whether one was single, and their ratio.
TEST(MergeKitchen, ATapOnAnotherKindIsRefusedAndEveryMatchIsReported) {
    Cook player({.sound = false});
    const auto pancake = player.pile_at({155, 187.5});
    const auto other_pancake = player.pile_at({345, 187.5});
    const auto berry = player.pile_at({535, 187.5});
    ASSERT_TRUE(pancake && other_pancake && berry);
    const auto stand_colour = [&](int spot) { return player.instances("merge_num_stand").at(spot)->colour; };

    player.tap(*pancake);
    player.wait(2);
    EXPECT_THAT(player.seen("sound"), Contains("tap_fx_btn"));
    EXPECT_NE(stand_colour(0), white);
    player.tap(*berry);
    player.wait(2);
    EXPECT_THAT(player.seen("sound"), Contains("ln_trouble_1"));
    EXPECT_NE(stand_colour(2), white);
    EXPECT_THAT(player.reports(), Contains(step(R"({"match_<blin>_<1>":{"fail_<klubnika>_<1>":"1.00"}})")));
    player.wait(seconds(1));
    EXPECT_EQ(stand_colour(0), white);
    EXPECT_EQ(stand_colour(2), white);
    EXPECT_EQ(pancake->position, (Vec2{155, 187.5}));

    player.tap(*berry);  // chosen, and put down again
    player.wait(2);
    player.tap(*berry);
    player.wait(2);
    EXPECT_EQ(stand_colour(2), white);
    player.tap(*other_pancake);  // so this is a new choice, not a match with the strawberry
    player.wait(2);
    player.tap(*pancake);
    ASSERT_TRUE(player.wait_until([&] { return !other_pancake; }, seconds(2)));
    EXPECT_THAT(player.reports(), Contains(step(R"({"match_<blin>_<1>":{"success_<blin>_<1>":"1.00"}})")));
    EXPECT_THAT(player.reports(), Not(Contains(HasSubstr("success_<klubnika>"))));
}

// A release of one pile frees the others, but not one that is taking a partner or has become full: grabbed then,
// it stays where it is, and the recipe still ends.
TEST(MergeKitchen, APileTakingItsPartnerStaysBusyThroughAnotherPilesRelease) {
    Cook player({.sound = false, .remote_values = drag_mode});
    const Vec2 receiver_place{345, 187.5};
    const auto mover = player.pile_at({155, 187.5});
    const auto receiver = player.pile_at(receiver_place);
    const auto berry = player.pile_at({535, 187.5});
    ASSERT_TRUE(mover && receiver && berry);

    player.drag({mover->position, receiver_place + Vec2{20, 10}});
    ASSERT_TRUE(player.wait_until([&] { return !mover; }, seconds(2)));
    EXPECT_EQ(receiver->animation(), "off");
    player.drag({berry->position, {540, 420}}, 60);  // away from everything: a miss, and every pile is let go
    EXPECT_THAT(player.seen("sound"), Contains("ln_trouble_1"));
    EXPECT_THAT(player.reports(), Contains(step(R"({"match_<klubnika>_<1>":{"fail_<>_<1>":"1.00"}})")));
    ASSERT_TRUE(receiver);
    for (int attempt = 0; attempt < 4 && receiver; ++attempt) {
        player.drag({receiver->position, {300, 420}}, 40);
        if (receiver) {
            EXPECT_EQ(receiver->position, receiver_place);
        }
        player.wait(8);
    }
    EXPECT_FALSE(receiver);  // it became the pancakes' product
    ASSERT_TRUE(player.follow_hints_until([&] { return !player.instances("merge_back").empty(); }, seconds(60)));
    EXPECT_THAT(player.reports(), Contains(step(R"({"recipe_1":"finish"})")));
}

// The soup has more piles than spots: the leaves come on only where a pile has gone. One dropped on a pile of two
// potatoes is refused, and the report names both.
TEST(MergeKitchen, AFreedSpotTakesTheIngredientThatIsStillWaiting) {
    Cook player({.sound = false, .remote_values = drag_mode});
    ASSERT_TRUE(player.follow_hints_until(
        [&] { return !player.reports().empty() && player.reports().back() == step(R"({"recipe_4":"start"})"); },
        whole_level));
    player.wait(10);
    const Vec2 first_spot{155, 187.5};
    const Vec2 second_spot{345, 187.5};
    player.drag({first_spot, second_spot});
    ASSERT_TRUE(player.wait_until(
        [&] {
            const auto newcomer = player.pile_at(first_spot);
            return newcomer && newcomer->animation() == "idle";
        },
        seconds(3)));
    ASSERT_TRUE(player.wait_until([&] { return player.pile_at(second_spot)->animation() == "idle"; }, seconds(3)));
    player.drag({first_spot, second_spot});
    player.wait(2);
    EXPECT_THAT(player.reports(), Contains(step(R"({"match_<list>_<4>":{"fail_<potato>_<1>":"0.50"}})")));
}

}  // namespace
}  // namespace tt
