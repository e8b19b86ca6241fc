/*
 * Checks which levels are open, which comes next, and how saved positions survive new launches.
 * Tests either play through open_level or write a save and launch on it, because repairs and
 * conversions of saves happen at launch. A track's furthest progress and the level entered last
 * are separate values and are checked apart.
 */
#include "progress/progress.h"

#include <gmock/gmock.h>

#include <set>

#include "core/settings.h"
#include "engine/storage/ini_file.h"
#include "progress/level_names.h"
#include "support/launches.h"

namespace tt {
namespace {

using enum Room;
using enum Track;

struct ProgressTest : testing::Test, Launches {
    // Replaces the whole save and launches on it. The cast assigns only the value part, so `save`
    // keeps its storage and file name. The reference belongs to the game just launched, so fetch a
    // new one after another relaunch.
    Progress& launch_with(const char* json) {
        SaveMap save(storage, "game.dat");
        static_cast<SaveValue&>(save) = SaveValue::from_json(json).value();
        save.save();
        return relaunch().state<Progress>();
    }
};

TEST_F(ProgressTest, ANewPlayerHasBothCartoonsOpenAndNothingElse) {
    auto& progress = state<Progress>();
    std::vector<Room> open = progress.menu_cards();
    EXPECT_EQ(open.size(), 60u);
    EXPECT_EQ(open.back(), dance_picker);
    // Until here `open` holds all sixty cards; now only those that are really open remain.
    std::erase_if(open, [&](Room room) { return !progress.is_open(room); });
    EXPECT_THAT(open, testing::ElementsAre(numbers_intro, counting_intro));
    EXPECT_FALSE(state<Journey>().menu_switch);
    EXPECT_EQ(progress.opening_card(), numbers_intro);
    EXPECT_EQ(progress.next_or_random_level(), numbers_intro);
}

TEST_F(ProgressTest, EnteringLevelsIsRememberedAndNeverLowersProgress) {
    // Going back from rescue_3 to rescue_1 lowers last_level to 1 but leaves progress at 4.
    // Passing false for roads moves the counting track's position there, yet the opening card
    // still belongs to cooking, entered before it.
    for (const Room room : {rescue_3, rescue_1, clock, cooking_3}) state<Progress>().open_level(room);
    state<Progress>().open_level(roads, false);

    auto& progress = relaunch().state<Progress>();
    EXPECT_EQ(progress.progress(numbers), 4);
    EXPECT_EQ(progress.last_level(numbers), 1);
    EXPECT_EQ(progress.level_at(counting), roads);
    EXPECT_EQ(progress.opening_card(), cooking_1);
    EXPECT_EQ(level_analytics_name(*running, end_of_level), "level_5_v0_10_5_cooking");
}

TEST_F(ProgressTest, PlayRunsThroughEveryNumberThenTheCountingTrackToTheMenu) {
    auto& progress = state<Progress>();
    std::vector<int> numbers_met;
    int levels = 0;
    // The limit of 100 ends the loop if level_after never leads to the menu.
    for (Room room = numbers_intro; room != menu && levels < 100; room = progress.level_after(), ++levels) {
        progress.open_level(room);
        EXPECT_EQ(progress.last_entered_level(), room);
        EXPECT_EQ(progress.level_after(room), progress.level_after());
        if (const auto number = set_of(room)) {
            numbers_met.push_back(*number);
            EXPECT_EQ(level_analytics_name(*running, clock), "num_" + std::to_string(*number));
        }
    }
    EXPECT_EQ(levels, 59);
    // On a first play, zero comes between nine and ten.
    EXPECT_EQ(numbers_met, (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(level_analytics_name(*running, end_of_level), "rm_end_level");

    progress.open_level(dance_picker, false);
    std::set<Room> offered;
    // Sixty cards less the four below leave 56. If the draws are even, the chance that 2000 of
    // them miss a given level is far below one in a billion.
    for (int draw = 0; draw < 2000; ++draw) offered.insert(progress.next_or_random_level());
    EXPECT_EQ(offered.size(), 56u);
    for (const Room room : {numbers_intro, dance_picker, counting_intro, counting_outro})
        EXPECT_FALSE(offered.contains(room));
}

TEST_F(ProgressTest, ZeroMovesToTheFrontOnceItIsPassed) {
    EXPECT_EQ(launch_with(R"({"progress": 15})").level_after(numbers_intro), rescue_1);
    // One step of progress moves rescue_0 from its place after nine to just behind the intro. The
    // position itself must not slip: 16 still means rescue_10.
    EXPECT_EQ(launch_with(R"({"progress": 16})").level_after(numbers_intro), rescue_0);
    EXPECT_EQ(state<Progress>().level_at(numbers), rescue_10);
}

TEST_F(ProgressTest, OlderSavesAreBroughtUpToDateOnce) {
    // An old count, here even stored as a text, covered both tracks: 35 is 30 for the numbers and
    // 5 for counting.
    EXPECT_EQ(launch_with(R"({"progress": "35"})").progress(counting), 5);
    EXPECT_EQ(state<Progress>().progress(numbers), 30);
    for (const auto& [before, after] : {std::pair{-1, 0}, {5, 5}, {6, 7}, {9, 11}, {13, 17}, {20, 26}, {25, 30}}) {
        launch_with(SaveValue(SaveValue::Map{{"minigames_progress", before}}).to_json().c_str());
        // launch_with has launched once already, so this second launch would show a conversion
        // being applied twice.
        EXPECT_EQ(relaunch().state<Progress>().progress(counting), after) << before;
    }
}

TEST_F(ProgressTest, PositionsFollowLevelsThatWereAddedOrRemoved) {
    // Stores the level list that the saved positions were counted in, then launches twice, so that
    // positions already moved must stay put the second time.
    const auto launch_after_list = [&](const char* list, const char* save) -> Progress& {
        IniFile(storage, "settings.ini").set("lists", "numbers_levels", list);
        launch_with(save);
        return relaunch().state<Progress>();
    };
    // Position 3 meant rm_g2_game and follows it to rescue_2. Position 1 meant rm_gone, which no
    // longer exists, and gives rescue_1.
    auto& removed = launch_after_list(R"(["rm_intro", "rm_gone", "rm_g1_game", "rm_g2_game"])",
                                      R"({"progress": 3, "last_level": 1})");
    EXPECT_EQ(removed.level_at(numbers), rescue_2);
    EXPECT_EQ(removed.last_entered_level(), rescue_1);

    // Position 2 meant rm_g3_game in the shorter list, so it must now reach past the level added
    // before it.
    auto& added =
        launch_after_list(R"(["rm_intro", "rm_g1_game", "rm_g3_game"])", R"({"progress": 2, "last_level": 1})");
    EXPECT_EQ(added.level_at(numbers), rescue_3);
    EXPECT_EQ(added.last_entered_level(), rescue_1);

    // This list is cut off and cannot be parsed, so the saved position is kept as it is.
    EXPECT_EQ(launch_after_list(R"(["rm_intro", "rm_g1)", R"({"progress": 7})").progress(numbers), 7);
}

TEST_F(ProgressTest, AnUnreadableSaveIsKeptAndPlayStartsAnew) {
    // The text breaks off inside a key, so it cannot be parsed; its bytes must survive under
    // another name.
    put("game.dat", "{\"checks");
    EXPECT_EQ(state<Progress>().progress(numbers), 0);
    EXPECT_EQ(contents("game.dat.unreadable-1"), "{\"checks");
}

}  // namespace
}  // namespace tt
