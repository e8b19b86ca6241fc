#include <gmock/gmock.h>

#include "progress/progress.h"
#include "shell/menu_player.h"
#include "support/arrow_follower.h"

// The quest played through as a child plays it.
namespace tt {
namespace {

using testing::IsSupersetOf;

struct Play {
    bool sound;
    bool played_before;
    Vec2 window;
};

TEST(QuestRoute1, FromItsCardThroughTheDungeonToTheChestByFollowingTheArrow) {
    for (const Play play : {Play{true, false, {1024, 768}}, Play{false, false, {1024, 512}},
                            Play{true, true, {1024, 576}}, Play{false, true, {1024, 768}}}) {
        SCOPED_TRACE(std::string(play.played_before ? "a later play" : "a first play") +
                     (play.sound ? " with sound" : " without sound"));
        MenuPlayer player({Room::quest_route_1}, {.sound = play.sound, .options = {.game = {.window = play.window}}});
        if (play.played_before) player.game().state<Progress>().game_file.store("rogalik_tutorial_passed", 1);
        ASSERT_EQ(player.settle(), Room::quest_route_1);
        player.tap(player.card());
        ASSERT_TRUE(player.wait_for(Room::quest_route_1, seconds(5)));

        ArrowFollower child(player);
        const auto in = [&](Room room) { return [&player, room] { return player.room() == room; }; };
        ASSERT_TRUE(child.walk_until(in(Room::quest_dungeon_1)));
        ASSERT_TRUE(child.walk_until(in(Room::quest_route_1)));
        ASSERT_TRUE(child.walk_until(in(Room::end_of_level)));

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

TEST(QuestRoute2, FromItsRoomPastTheBearThroughTheDungeonToTheChest) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        Player player(Room::quest_route_2, {}, {.sound = sound});
        ArrowFollower child(player);
        const auto in = [&](Room room) { return [&player, room] { return player.room() == room; }; };
        ASSERT_TRUE(child.walk_until(in(Room::quest_dungeon_2)));
        ASSERT_TRUE(child.walk_until(in(Room::quest_route_2)));
        ASSERT_TRUE(child.walk_until(in(Room::end_of_level)));
    }
}

}  // namespace
}  // namespace tt
