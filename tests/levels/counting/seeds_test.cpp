#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/hints/hands.h"
#include "levels/counting/seeds/seed_level.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct SeedRoom {
    Room room;
    std::string level;   // in analytics
    std::string prefix;  // of its types' names
};
const SeedRoom jar_sums{Room::seed_jar_sums, "level_15_cone", "mg_15_"};
const SeedRoom swaying_bags{Room::swaying_bags, "level_16_cone", "mg_16_"};
const SeedRoom missing_addend{Room::missing_addend, "level_17_window", "mg_17_"};
const SeedRoom missing_subtrahend{Room::missing_subtrahend, "level_18_picture", "mg_18_"};

std::string room_name_of(const SeedRoom& level) { return "rm_" + level.prefix.substr(0, level.prefix.size() - 1); }

std::vector<WalkingNumber*> characters(const Player& player) {
    std::vector<WalkingNumber*> found;
    player.game().each<WalkingNumber>([&](WalkingNumber& number) { found.push_back(&number); });
    return found;
}

std::multiset<int> values(const Player& player) {
    std::multiset<int> found;
    for (const WalkingNumber* number : characters(player)) found.insert(number->value());
    return found;
}

bool exists_voice(const Player& player) { return player.game().exists<Voice>(); }

int seeds(const Player& player) { return player.game().count<FallingSeed>(); }

SeedJar& jar(const Player& player) { return *player.game().find<SeedJar>(); }

int reports_of(const Player& player, const std::string& words) {
    return static_cast<int>(
        std::ranges::count_if(player.analytics("counts_all_session"),
                              [&](const std::string& event) { return event.find(words) != std::string::npos; }));
}

// The sum that the right characters make, read as they stand before anyone is tapped.
int right_values(const Player& player) {
    int total = 0;
    for (const WalkingNumber* number : characters(player)) total += number->is_wrong() ? 0 : number->value();
    return total;
}

// Every hint hand is on a right number, never on a wrong one.
bool hands_point_at_right_ones(const Player& player) {
    bool right = true;
    player.game().each<TapHand>([&](TapHand& hand) {
        const auto all = characters(player);
        right &= std::ranges::any_of(
            all, [&](const WalkingNumber* one) { return !one->is_wrong() && one->position == hand.position; });
    });
    return right;
}

std::string shown(int task) { return "\"task_" + std::to_string(task) + "\":\"show_number\""; }

// Follows the hints through the level, calling `at_task` as each task is set out.
void play_through(
    Player& player, const std::function<void(int)>& at_task = [](int) {}) {
    for (int task = 1; task <= 5; ++task) {
        ASSERT_TRUE(player.follow_hints_until([&] {
            EXPECT_TRUE(hands_point_at_right_ones(player));
            return reports_of(player, shown(task)) == 1;
        })) << task;
        at_task(task);
    }
    ASSERT_TRUE(player.follow_hints_to(Room::end_of_level));
}

class EverySeedLevel : public testing::TestWithParam<SeedRoom> {};

// Five tasks by the hints alone, with sound on a wide screen and without on a 4:3 one, and the level ends on the draw
// after the fifth: no sixth task is set out.
TEST_P(EverySeedLevel, TheHintsFinishItWithFiveTasksAndNoMore) {
    for (const bool sound : {true, false}) {
        const PlaytestOptions options{.game = {.window = sound ? Vec2{1024, 512} : Vec2{1024, 768}},
                                      .seed = sound ? 3u : 4u};
        Player player(GetParam().room, {}, {.sound = sound, .options = options});
        play_through(player);
        ASSERT_EQ(player.room(), Room::end_of_level) << GetParam().level << " sound " << sound;
        EXPECT_EQ(reports_of(player, "task_6"), 0);
        EXPECT_THAT(player.seen("sound"), Contains("co15_fall").Times(testing::Ge(5)));
    }
}

// Taps on a wrong one are refused every time; a right one is taken during the intro only where the level says so.
TEST_P(EverySeedLevel, RefusesTheWrongOnesAndTheRightOnesUntilTheIntroIsOver) {
    Player player(GetParam().room);
    player.wait(2);
    const auto is = [&](bool wrong) {
        const auto all = characters(player);
        return *std::ranges::find_if(all, [&](const WalkingNumber* one) { return one->is_wrong() == wrong; });
    };
    WalkingNumber& right = *is(false);
    player.tap(right.position);
    player.wait(5);
    const bool taken_during_intro = GetParam().room == Room::missing_addend;
    EXPECT_EQ(right.animation() == "walk_r", taken_during_intro);
    if (taken_during_intro) return;

    ASSERT_TRUE(player.wait_until([&] { return !player.seen("voice").empty() && !exists_voice(player); }));
    WalkingNumber& wrong = *is(true);
    for (int tap = 0; tap < 2; ++tap) {
        player.tap(wrong.position);
        player.wait(2);
        EXPECT_EQ(wrong.animation(), "nope");
        ASSERT_TRUE(player.wait_until([&] { return wrong.animation() != "nope"; }));
    }
    EXPECT_THAT(player.seen("sound"), Contains("btn_fail").Times(2));
    EXPECT_EQ(reports_of(player, "tap_"), 0);
    player.tap(right.position);
    player.wait(2);
    EXPECT_EQ(right.animation(), "walk_r");
}

// A number on its way to the jar is drawn in front of every other, so that none it passes hides it.
TEST_P(EverySeedLevel, TheWalkerPassesInFrontOfTheOthers) {
    Player player(GetParam().room, {}, {.options = {.seed = 5}});
    int walking_frames = 0;
    ASSERT_TRUE(player.follow_hints_until(
        [&] {
            for (const WalkingNumber* walker : characters(player)) {
                if (walker->animation() != "walk_r") continue;
                ++walking_frames;
                for (const WalkingNumber* other : characters(player)) {
                    EXPECT_TRUE(other == walker || walker->depth < other->depth)
                        << walker->value() << " behind " << other->value();
                }
            }
            return player.room() == Room::end_of_level;
        },
        seconds(300)));
    EXPECT_GT(walking_frames, 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, EverySeedLevel,
                         testing::Values(jar_sums, swaying_bags, missing_addend, missing_subtrahend),
                         [](const auto& info) { return room_name_of(info.param); });

// One number walks and pours at a time: a tap on the other meanwhile is dropped, not kept for later.
TEST(SeedJarSums, TheSecondAddendWaitsUntilTheFirstHasPutItsSackAway) {
    Player player(Room::seed_jar_sums);
    ASSERT_TRUE(player.wait_until([&] { return player.game().exists<TapHand>(); }));
    std::vector<WalkingNumber*> right;
    for (WalkingNumber* number : characters(player)) {
        if (!number->is_wrong()) right.push_back(number);
    }
    player.tap(right[0]->position);
    player.wait(3);
    player.tap(right[1]->position);
    player.wait(3);
    EXPECT_FALSE(right[1]->was_tapped());
    ASSERT_TRUE(player.wait_until([&] { return !right[0]->is_busy(); }));
    EXPECT_EQ(seeds(player), right[0]->value());
    player.tap(right[1]->position);
    player.wait(3);
    EXPECT_EQ(right[1]->animation(), "walk_r");
    EXPECT_EQ(reports_of(player, R"("tap_2")"), 1);
}

// A row of seeds inside the glass, their middles at least three quarters of a seed apart, so that a child can count
// them.
bool countable_in_jar(std::vector<const FallingSeed*> row, Rect jar) {
    std::ranges::sort(row, {}, [](const FallingSeed* seed) { return seed->position.x; });
    for (std::size_t i = 0; i < row.size(); ++i) {
        const Rect seed = *row[i]->box();
        if (seed.left < jar.left || seed.right > jar.right) return false;
        if (i > 0 && row[i]->position.x - row[i - 1]->position.x < row[i]->size().x * 3 / 4) return false;
    }
    return true;
}

struct Layers {
    SeedRoom level;
    double base_y;
};

class SeedLayers : public testing::TestWithParam<Layers> {};

// A right number of value n pours exactly n seeds, and each task's seeds settle 10 units above the last task's.
TEST_P(SeedLayers, EachRightNumberPoursItsValueIntoItsTasksLayer) {
    Player player(GetParam().level.room);
    std::vector<int> poured;
    play_through(player, [&](int task) {
        int expected = 0;
        std::set<double> expected_layers;
        for (std::size_t i = 0; i < poured.size(); ++i) {
            expected += poured[i];
            expected_layers.insert(GetParam().base_y - 10 * static_cast<double>(i + 1));
        }
        EXPECT_EQ(seeds(player), expected) << task;
        std::map<double, std::vector<const FallingSeed*>> layers;
        player.game().each<FallingSeed>([&](FallingSeed& seed) { layers[seed.position.y].push_back(&seed); });
        std::set<double> heights;
        for (const auto& [y, row] : layers) {
            heights.insert(y);
            EXPECT_TRUE(countable_in_jar(row, *jar(player).box())) << task << " " << y;
        }
        EXPECT_EQ(heights, expected_layers) << task;
        poured.push_back(right_values(player));
        if (GetParam().level.room == Room::seed_jar_sums && task == 1) {
            EXPECT_EQ(values(player), (std::multiset{2, 3, 4}));
        }
        if (GetParam().level.room == Room::swaying_bags) {
            EXPECT_EQ(jar(player).alpha, 1);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Rooms, SeedLayers,
                         testing::Values(Layers{jar_sums, 420}, Layers{swaying_bags, 490}, Layers{missing_addend, 470}),
                         [](const auto& info) { return room_name_of(info.param.level); });

// Each solved subtraction takes one seed out, the first one left, whatever the robot's value.
TEST(MissingSubtrahend, TheJarLosesOneSeedATaskAndTheWrongRobotsAreNeverTheAnswer) {
    Player player(Room::missing_subtrahend);
    play_through(player, [&](int task) {
        EXPECT_EQ(jar(player).kept_seeds(), 6 - task);
        int answer = 0;
        std::set<int> wrong;
        for (const WalkingNumber* robot : characters(player)) {
            if (robot->is_wrong()) {
                wrong.insert(robot->value());
            } else {
                answer = robot->value();
            }
        }
        EXPECT_EQ(wrong.size(), 2u);
        EXPECT_FALSE(wrong.contains(answer));
    });
}

TEST(TwoWrongNumbers, AvoidTheRightOnesAndReachEveryOther) {
    struct Case {
        std::initializer_list<int> right;
        std::set<int> allowed;
    };
    for (const Case& one : {Case{{2, 3}, {4, 5, 6, 7, 8, 9, 10}}, Case{{2, 2}, {3, 4, 5, 6, 7, 8, 9, 10}},
                            Case{{10}, {2, 3, 4, 5, 6, 7, 8, 9}}}) {
        Random random(7);
        std::set<int> drawn;
        for (int draw = 0; draw < 200; ++draw) {
            const auto [first, second] = two_wrong_numbers(random, one.right);
            EXPECT_NE(first, second);
            drawn.insert({first, second});
        }
        EXPECT_EQ(drawn, one.allowed);
    }
}

}  // namespace
}  // namespace tt
