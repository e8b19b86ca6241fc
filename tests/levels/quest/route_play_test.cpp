#include <gmock/gmock.h>

#include "levels/quest/common/navigator.h"
#include "levels/quest/common/quest_cast.h"
#include "progress/progress.h"
#include "shell/menu_player.h"

// The quest played through as a child plays it: one thumb on the left of the screen, pushed toward the guide arrow,
// lifted while there is no arrow to follow.
namespace tt {
namespace {

using testing::IsSupersetOf;

class ArrowFollower {
public:
    explicit ArrowFollower(Player& player) : player_(player) {}

    // Walks her, frame by frame, until `done` or the time runs out.
    [[nodiscard]] bool walk_until(const std::function<bool()>& done, int most_frames = Player::long_enough) {
        for (int frame = 0; frame < most_frames; ++frame) {
            if (done()) {
                lift();
                return true;
            }
            steer();
            player_.wait();
        }
        lift();
        return false;
    }

private:
    // Where the thumb rests, as a share of the screen: inside the left touch area on any screen.
    static constexpr Vec2 thumb_share{0.15, 0.58};
    static constexpr double push = 60;  // beyond the knob's reach, in screen units

    Game& game() const { return player_.game(); }

    std::optional<Vec2> arrow_direction() const {
        const Ref<GuideArrow> arrow = game().find<GuideArrow>();
        const Ref<QuestSquirrel> squirrel = game().find<QuestSquirrel>();
        if (!arrow || !squirrel || !arrow->shown || arrow->alpha < 0.5) return std::nullopt;
        const Vec2 from_her = arrow->position - (squirrel->position - Vec2{0, 50});
        const double reach = length(from_her);
        if (reach == 0) return std::nullopt;
        return from_her / reach;
    }

    // A place on the screen, in the room as the view now lies.
    Vec2 on_screen(Vec2 share) const { return game().view.top_left() + game().view.size() * share; }

    void steer() {
        const auto direction = arrow_direction();
        if (!direction) return lift();
        const Vec2 thumb = on_screen(thumb_share);
        if (!down_) {
            player_.playtest().down(0, thumb);
            down_ = true;
            return;
        }
        player_.playtest().move(0, thumb + *direction * push * (game().view.width() / 1024));
    }

    void lift() {
        if (!down_) return;
        player_.playtest().up(0);
        down_ = false;
    }

    Player& player_;
    bool down_ = false;
};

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
