/*
 * Puts one impossible value into a sound save, launches again and compares both save files with
 * those of a launch before the change. They may differ only in that value, which must have been
 * brought to the expected one with a warning that gives the old and the new. The launch before the
 * change has to come first, because it sets the measure.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "hub/daily/daily.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "support/launches.h"

// A save that is whole but holds one value no child could have earned loses that value alone.
namespace tt {
namespace {

using testing::HasSubstr;

struct OddValue {
    const char* file;
    const char* key;  // inside a map after a '/'
    SaveValue odd;
    // What the next launch must hold instead: -5 nuts become 0, 1e300 become 99'999, and a skin
    // that is not owned becomes 0.
    SaveValue read;
};

const OddValue odd_values[] = {
    {"shops_data.json", "nuts_count", 1e300, 99'999},
    {"shops_data.json", "nuts_count", -5, 0},
    {"shops_data.json", "hub_tutorial_stage", 1e9, 2},
    {"shops_data.json", "all_nuts_spent", -1e9, 0},
    {"shops_data.json", "all_nuts_earned", 1e300, 1e9},
    {"shops_data.json", "cafe_hub/squirrel_hunger", 1e9, 100},
    {"shops_data.json", "cafe_hub/squirrel_hunger", 0, 10},
    {"shops_data.json", "map_showroom/selected_skin", 1e9, 0},
    {"shops_data.json", "map_showroom/selected_skin", 5, 0},  // not owned
    {"game.dat", "daily_reward_streak", 1e9, 7},
    {"game.dat", "levels_complete_today", 1e9, 24 * 60},
    {"game.dat", "daily_watering_times_tree_watered_on_current_stage", 1e9, 2 * 366 * 20},
    {"game.dat", "daily_watering_stage", -3, 1},
    {"game.dat", "daily_watering_ab_test_group", 1e9, 1},
};

void PrintTo(const OddValue& value, std::ostream* out) { *out << value.key << " " << value.odd.to_json(); }

class OddValues : public testing::TestWithParam<OddValue>, protected Launches {
protected:
    // A child who has come a long way.
    OddValues() {
        Shop& shop = state<Shop>();
        shop.change_nuts_amount(37);
        shop.buy_costume(3, 5);
        shop.buy_furniture("spr_sofa_", 2, 7);
        shop.set_hub_tutorial_stage(HubTutorial::cafe_due);
        shop.set_squirrel_hunger(70);
        state<Progress>().open_level(Room::rescue_5);
        state<Daily>().count_finished_level();
        // These three differ from the values that the table expects for their keys, so a
        // correction cannot be mistaken for what was there before.
        state<Progress>().game_file.store("daily_reward_streak", 3);
        state<Progress>().game_file.store("daily_watering_stage", 4);
        state<Progress>().game_file.store("daily_watering_times_tree_watered_on_current_stage", 2);
    }

    std::pair<SaveValue, SaveValue> saves_at_launch() {
        // Daily is asked for only so that it has dealt with its values before the files are read.
        // The pair holds copies, which later launches do not change.
        relaunch().state<Daily>();
        return {state<Shop>().shops_file, state<Progress>().game_file};
    }
};

// Gives a reference into the map, so the caller can assign through it. "cafe_hub/squirrel_hunger"
// is looked up in two steps, a key without a slash in one.
SaveValue& value_at(SaveValue& map, std::string_view key) {
    const auto slash = key.find('/');
    return slash == key.npos ? map.edit(key) : map.edit(key.substr(0, slash)).edit(key.substr(slash + 1));
}

TEST_P(OddValues, AreBroughtIntoRangeAndTheRestOfTheSaveIsKept) {
    const auto& [file, key, odd, read] = GetParam();
    auto [shops, game] = saves_at_launch();
    {
        // Loaded and saved by SaveMap itself, so that the file stays well formed and only the
        // value is odd.
        SaveMap save(storage, file);
        ASSERT_TRUE(save.load());
        value_at(save, key) = odd;
        save.save();
    }
    // Only what the next launch says is to be judged.
    warnings.clear();
    const auto [odd_shops, odd_game] = saves_at_launch();

    // Only the changed file's expectation is corrected; the other must come back as it was.
    SaveValue& expected = std::string_view(file) == "game.dat" ? game : shops;
    value_at(expected, key) = read;
    EXPECT_EQ(odd_shops.to_json(), shops.to_json());
    EXPECT_EQ(odd_game.to_json(), game.to_json());
    EXPECT_THAT(testing::PrintToString(warnings),
                HasSubstr(fmt::format("{}: {} was {}, is {}", file, key, odd.to_json(), read.to_json())));
    EXPECT_THAT(testing::PrintToString(warnings), testing::Not(HasSubstr("unreadable")));
}

INSTANTIATE_TEST_SUITE_P(Saves, OddValues, testing::ValuesIn(odd_values));

}  // namespace
}  // namespace tt
