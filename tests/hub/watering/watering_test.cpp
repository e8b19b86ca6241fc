/*
 * Checks the growth tables of the watering tree, then plays its room in a running game whose saves
 * live in a temporary folder. launch() replaces the game with one on a chosen day over the current
 * child's folder, so progress passes from day to day through the saved files, and next_child()
 * moves on to a fresh folder. The tests act through hints, taps and drags, then read the stage and
 * the used can from the game file and the nuts from the shop. A reference into a game ends with
 * that game, so take it again after each launch.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "hub/daily/daily.h"
#include "hub/watering/stages.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "support/child_process.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(WateringStages, TheFactorsGiveTheWateringsAndBonusesOfEachStage) {
    struct Case {
        double waterings_factor;
        double bonus_factor;
        std::vector<int> waterings;
        std::vector<int> bonuses;
    };
    // In these rows each count of waterings is the one before times the factor, rounded up: with
    // 1.2, 5 gives 6, and 6 gives 7.2, so 8. The nth bonus is n + 1 times its factor, rounded
    // down: with 1.8 the first is 3.6, so 3, and the fourth is exactly 9.
    for (const auto& [waterings_factor, bonus_factor, waterings, bonuses] : {
             Case{1.2, 1.8, {2, 3, 4, 5, 6, 8, 10, 12, 15}, {3, 5, 7, 9, 10, 12, 14, 16, 18}},
             Case{1.5, 2, {2, 3, 5, 8, 12, 18, 27, 41, 62}, {4, 6, 8, 10, 12, 14, 16, 18, 20}},
         }) {
        std::vector<int> found_waterings;
        std::vector<int> found_bonuses;
        for (int stage = first_stage; stage < last_stage; ++stage) {
            found_waterings.push_back(waterings_to_grow(stage, waterings_factor));
            found_bonuses.push_back(growth_bonus(stage, bonus_factor));
        }
        EXPECT_EQ(found_waterings, waterings) << waterings_factor;
        EXPECT_EQ(found_bonuses, bonuses) << bonus_factor;
    }
    EXPECT_EQ(stage_at(last_stage).nuts_per_watering, 4);
}

std::string stage_key() { return "daily_watering_stage"; }

class Watering : public testing::Test {
protected:
    // The same child on another day; the default seed puts the install among those that have the tree.
    Player& launch(int day, bool sound = true) {
        // The old game must be gone before another opens the same folder. Assigning the new Player
        // alone would build it while the old one still ran.
        running.reset();
        // Day 1 is first_day itself; day 33 adds 32 days and gives 3 July, again at ten o'clock.
        const PlaytestOptions options{
            .game = {.data_dir = folder.path() / std::to_string(child_), .window = {1024, 768}},
            .date = first_day.plus_seconds(std::int64_t{day - 1} * seconds_a_day)};
        running = std::make_unique<Player>(PlayerSetup{.sound = sound, .options = options});
        // An ASSERT needs a function that returns void, so this check, which runs on every launch,
        // is an EXPECT.
        EXPECT_EQ(save()["daily_watering_ab_test_group"].whole(), 1);
        return *running;
    }

    // This and the readers below go through `running`, so they need a launch first, also after
    // next_child() has emptied it.
    SaveMap& save() const { return running->game().state<Progress>().game_file; }
    int stage() const { return save()[stage_key()].whole(); }
    int nuts() const { return running->game().state<Shop>().nuts_count(); }
    std::vector<Ref<Instance>> cans() const { return running->instances("daily_watering_can"); }

    // Until no can waits and the tree and its nuts are still.
    bool water_what_is_offered() {
        // During a growth the old and the new tree stand side by side, so exactly one tree is part
        // of being still. The nuts must have left the screen as well, or a caller would go on in
        // the middle of the reward.
        return running->follow_hints_until([&] {
            const auto trees = running->instances("daily_watering_tree");
            return cans().empty() && running->instances("mass_nuts_achieve").empty() && trees.size() == 1 &&
                   trees[0]->animation() == "idle";
        });
    }

    void go_home() {
        running->tap(*running->instances("btnHome").at(0));
        ASSERT_TRUE(running->wait_for(Room::menu, seconds(10)));
    }
    // Nothing is left to water, so the hand shows the way out.
    void be_led_home() { ASSERT_TRUE(running->follow_hints_to(Room::menu, seconds(20))); }

    // Another child, from a new install.
    void next_child() {
        running.reset();
        ++child_;
    }

    static constexpr int seconds_a_day = 24 * 60 * 60;
    const DateTime first_day{{.year = 2026, .month = 6, .day = 1, .hour = 10}};
    TempFolder folder;
    // Declared after the folder and so destroyed before it: the game ends while its files still
    // exist.
    std::unique_ptr<Player> running;
    int child_ = 0;
};

TEST_F(Watering, DayByDayTheHintsWaterEveryCanUntilTheTreeStandsAtItsLastStage) {
    for (const bool sound : {true, false}) {
        next_child();
        int day = 0;
        std::vector<int> nuts_after_first_day;
        // The limit only stops a tree that never finishes; the exact number of days is checked
        // after the loop.
        while (day < 40) {
            Player& player = launch(++day, sound);
            player.enter(Room::daily_watering);
            ASSERT_TRUE(water_what_is_offered()) << "day " << day;
            if (day == 1) nuts_after_first_day.push_back(nuts());

            // Seven levels later the gold can waits, also without a new launch.
            for (int level = 0; level < 7; ++level) player.game().state<Daily>().count_finished_level();
            be_led_home();
            player.tap(*player.instances("btn_daily_watering").at(0));
            ASSERT_TRUE(player.wait_for(Room::daily_watering, seconds(5)));
            // The day's first can is used up by now, so this one comes from the seven levels.
            ASSERT_EQ(cans().size(), 1u);
            ASSERT_TRUE(water_what_is_offered()) << "day " << day;
            if (day == 1) {
                nuts_after_first_day.push_back(nuts());
                EXPECT_THAT(player.seen("voice"), ElementsAre("gm_daily_reward_1", "gm_daily_reward_2",
                                                              "gm_daily_reward_4", "gm_daily_reward_3"));
            }
            // Leaves before the walk home, because the decorations are read below while the room
            // is still open.
            if (stage() == last_stage) break;
            be_led_home();
        }
        EXPECT_EQ(stage(), last_stage);
        // The waterings for factor 1.2 add up to 2 + 3 + 4 + 5 + 6 + 8 + 10 + 12 + 15 = 65.
        // Thirty-two days use 64 of them, and the first can of day 33 is the last one needed. That
        // day's second can is still poured before the loop ends.
        EXPECT_EQ(day, 33) << "65 waterings, two a day";
        // The second can brings its own nut and the first stage's bonus of 3, so the count goes
        // from 1 to 5.
        EXPECT_THAT(nuts_after_first_day, ElementsAre(1, 1 + 1 + 3)) << "a watering, then one that grows the tree";

        std::vector<std::string> standing;
        for (const auto& decoration : running->instances("daily_watering_decor")) {
            standing.emplace_back(decoration->type().name());
        }
        // Sorted so that the order of creation does not matter. The match is exact, so a missing,
        // extra or doubled decoration fails.
        std::ranges::sort(standing);
        EXPECT_THAT(standing,
                    ElementsAreArray({"daily_watering_bird", "daily_watering_butterfly", "daily_watering_clever",
                                      "daily_watering_flowers", "daily_watering_gnezdo", "daily_watering_kacheli",
                                      "daily_watering_owl"}));
        EXPECT_EQ(running->instances("daily_watering_bird").at(0)->position, (Vec2{207, 70})) << "in the big nest";
        be_led_home();
    }
}

TEST_F(Watering, ACanCountsWhereverItsCentreLandsWithinAHundredOfTheTreesFoot) {
    // The foot is at x 580 and the limit itself is outside: 679 is 99 away and counts, 680 is 100
    // away and does not. The left side mirrors this with 481 and 480.
    for (const auto& [x, hit] : {std::pair{679.0, true}, {680.0, false}, {481.0, true}, {480.0, false}}) {
        Player& player = launch(1);
        player.enter(Room::daily_watering);
        player.wait(seconds(1));
        const Vec2 can = cans().at(0)->position;
        player.drag({can, {x, 150}, {x, 150}}, 20);
        player.wait(seconds(5));
        EXPECT_EQ(save()["daily_watering_regular_can_used"].flag(), hit) << x;
        EXPECT_EQ(nuts(), hit ? 1 : 0) << x;
        EXPECT_THAT(player.analytics("tree_daily_reward"),
                    testing::Contains(testing::HasSubstr(hit ? "success" : "fail")));
        // The next case needs an unused can on day 1 and a count of nuts that starts from zero.
        next_child();
    }
}

// The growth and its nuts are saved as the can finishes; the nuts are shown once the new tree stands.
TEST_F(Watering, LeavingDuringAGrowthKeepsItsNutsAndLeavingDuringThePouringKeepsTheCan) {
    Player& player = launch(1);
    // The first stage takes two waterings, so with one already stored a single can makes the tree
    // grow. It is stored before the room opens.
    save().store("daily_watering_times_tree_watered_on_current_stage", 1);
    player.enter(Room::daily_watering);
    player.wait(seconds(1));
    player.drag({cans().at(0)->position, {580, 400}});
    // Two trees at once mark the middle of the growth, before the nuts are shown.
    ASSERT_TRUE(player.wait_until([&] { return player.instances("daily_watering_tree").size() == 2; }, seconds(10)));
    go_home();
    EXPECT_EQ(stage(), 2);
    EXPECT_EQ(nuts(), 1 + 3);

    // A new day brings a new can, since the first was spent. `player` refers to a destroyed game
    // from here on.
    Player& next_day = launch(2);
    next_day.enter(Room::daily_watering);
    next_day.wait(seconds(1));
    next_day.drag({cans().at(0)->position, {580, 400}});
    next_day.wait(seconds(1));  // pouring
    go_home();
    EXPECT_FALSE(save()["daily_watering_regular_can_used"].flag());
    next_day.enter(Room::daily_watering);
    EXPECT_EQ(cans().size(), 1u);
    EXPECT_EQ(nuts(), 4);
}

// A save that meets a pipe in the place of its temporary file waits there until the kill.
TEST_F(Watering, KilledWhileAGrowthIsSavedTheNextStartHasTheTreeAndItsNutsOrNeither) {
    // Each of the two saved files is blocked in turn, so the kill falls at a different point of
    // the save.
    for (const char* blocked : {"game.dat.tmp", "shops_data.json.tmp"}) {
        SCOPED_TRACE(blocked);
        next_child();
        launch(1);
        save().store("daily_watering_times_tree_watered_on_current_stage", 1);
        const std::filesystem::path data = running->game().storage.folder();
        {
            ChildProcess game([&] {
                Player& player = launch(1);
                player.enter(Room::daily_watering);
                player.wait(seconds(1));
                // The pipe is laid only once the room is open, so that saves made while starting
                // do not stop at it.
                mkfifo((data / blocked).c_str(), 0600);
                player.drag({cans().at(0)->position, {580, 400}});
                player.wait(seconds(10));
                return 1;
            });
            // Opening a pipe that has no partner sleeps in this kernel function, so its name in
            // wchan shows that the game has reached the blocked save. Leaving the scope then ends
            // the child process.
            ASSERT_TRUE(eventually(
                [&] { return read_whole_file(fmt::format("/proc/{}/wchan", game.id())) == "wait_for_partner"; }));
        }
        // The next game would otherwise meet the same pipe when it saves.
        std::filesystem::remove(data / blocked);
        launch(1);
        const bool grown = stage() == 2;
        // Both outcomes are allowed, but not a mixture: a grown tree comes with 4 nuts and a used
        // can, an ungrown one with no nuts and the can still there.
        EXPECT_EQ(nuts(), grown ? 1 + 3 : 0);
        EXPECT_EQ(save()["daily_watering_regular_can_used"].flag(), grown);
    }
}

}  // namespace
}  // namespace tt
