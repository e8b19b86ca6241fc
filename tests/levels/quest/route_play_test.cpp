#include <gmock/gmock.h>

#include "progress/progress.h"
#include "shell/menu_player.h"

// The quest played through by a child who only copies the hands.
namespace tt {
namespace {

using testing::IsSupersetOf;

struct Play {
    bool sound;
    bool played_before;
    Vec2 window;
};

// Measured by these plays: the way to the lock takes 68 to 113 seconds, the dungeon 67 to 107 and the chest 20 to 25.
constexpr int frames_to_the_lock = seconds(150);
constexpr int frames_through_the_dungeon = seconds(160);
constexpr int frames_to_the_chest = seconds(45);

TEST(QuestRoute1, FromItsCardThroughTheDungeonToTheChestByCopyingTheHands) {
    for (const Play play : {Play{true, false, {1024, 768}}, Play{false, false, {1024, 512}},
                            Play{true, true, {1024, 576}}, Play{false, true, {2048, 1024}}}) {
        SCOPED_TRACE(std::string(play.played_before ? "a later play" : "a first play") +
                     (play.sound ? " with sound" : " without sound"));
        MenuPlayer player({Room::quest_route_1}, {.sound = play.sound, .options = {.game = {.window = play.window}}});
        if (play.played_before) player.game().state<Progress>().game_file.store("rogalik_tutorial_passed", 1);
        ASSERT_EQ(player.settle(), Room::quest_route_1);
        player.tap(player.card());
        ASSERT_TRUE(player.wait_for(Room::quest_route_1, seconds(5)));

        ASSERT_TRUE(player.follow_hints_to(Room::quest_dungeon_1, frames_to_the_lock));
        ASSERT_TRUE(player.follow_hints_to(Room::quest_route_1, frames_through_the_dungeon));
        ASSERT_TRUE(player.follow_hints_to(Room::end_of_level, frames_to_the_chest));

        EXPECT_TRUE(player.game().state<Progress>().game_file.has("rogalik_tutorial_passed"));
        const std::vector<std::string> spoken = player.seen("voice");
        EXPECT_THAT(spoken, IsSupersetOf({"g_roguelike_quest_9", "g_roguelike_quest_11", "g_roguelike_other_3",
                                          "g_roguelike_other_4"}));
        if (!play.played_before) {
            EXPECT_THAT(spoken, testing::Contains("g_roguelike_train_1"));
        }
        // The key's lesson is spoken only where it can be heard.
        EXPECT_EQ(std::ranges::count(spoken, "g_roguelike_train_5"), !play.played_before && play.sound ? 1 : 0);
    }
}

TEST(QuestRoute2, FromItsRoomPastTheBearThroughTheDungeonToTheChestByCopyingTheHands) {
    // Measured: the honey, the bear and the key take about 190 seconds, the dungeon 46.
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        Player player(Room::quest_route_2, {}, {.sound = sound});
        ASSERT_TRUE(player.follow_hints_to(Room::quest_dungeon_2, seconds(270)));
        ASSERT_TRUE(player.follow_hints_to(Room::quest_route_2, seconds(90)));
        ASSERT_TRUE(player.follow_hints_to(Room::end_of_level, frames_to_the_chest));
    }
}

}  // namespace
}  // namespace tt
