#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/sprites.h"
#include "shell/menu_player.h"

namespace tt {
namespace {

using testing::Contains;

std::string step(const std::string& words) { return R"({"level_5_v0_10_5_cooking":)" + words + "}"; }
std::string vegetable(const std::string& name, const std::string& what) {
    return step(R"({"match_<)" + name + R"(>":")" + what + R"("})");
}

struct Kitchen {
    std::array<double, 4> shelf_x;
    double shelf_y;
    std::array<double, 4> slot_x;
    double slot_y;
};

const Kitchen first_kitchen{{218.875, 346.625, 474.375, 602.125}, 190, {153.25, 299.75, 446.25, 592.75}, 408};

// At the board. It sees the pieces and the digit by their types.
struct Cook : Player {
    explicit Cook(PlayerSetup setup = {}) : Player(Room::cooking_1, {}, std::move(setup)) { wait(); }

    std::vector<Ref<Instance>> pieces() const { return instances("cooking_dummy"); }
    Ref<Instance> piece_at(Vec2 place) const {
        for (const auto& piece : pieces()) {
            if (distance(piece->position, place) < 1) return piece;
        }
        return {};
    }
    bool all_still() const {
        for (const auto& piece : pieces()) {
            if (piece->on_path()) return false;
        }
        return true;
    }
    int digit() const {
        const auto shown = instances("cooking_number").at(0)->sprite();
        for (int n = 0; n <= 4; ++n) {
            if (shown == game().state<Sprites>().slot("spr_num_" + std::to_string(n))) return n;
        }
        return -1;
    }
    std::vector<std::string> reports() const { return analytics("counts_all_session"); }
};

// From the card, each kitchen, sound on and off: nothing but what the hands show.
TEST(Cooking, TheHintsAloneLeadFromTheCardToTheEndInEveryKitchen) {
    const std::map<Room, std::array<const char*, 3>> vegetables{{Room::cooking_1, {"carrot", "tomato", "green"}},
                                                                {Room::cooking_2, {"cabbage", "potato", "onion"}},
                                                                {Room::cooking_3, {"mushroom", "sausage", "pepper"}}};
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        std::set<Room> finished;
        for (std::uint64_t seed = 1; finished.size() < vegetables.size() && seed < 40; ++seed) {
            MenuPlayer player({Room::cooking_1}, {.sound = sound, .options = {.seed = seed}});
            ASSERT_EQ(player.settle(), Room::cooking_1);
            player.tap(player.card());
            ASSERT_TRUE(player.wait_until([&] { return vegetables.contains(player.room()); }));
            const Room kitchen = player.room();
            if (finished.contains(kitchen)) continue;
            SCOPED_TRACE(room_name(kitchen));

            int most_on_board = 0;
            ASSERT_TRUE(player.follow_hints_until([&] {
                most_on_board = std::max(most_on_board, int(player.instances("cooking_dummy").size()));
                return player.room() == Room::end_of_level;
            }));
            finished.insert(kitchen);

            std::vector<std::string> expected{step(R"("enter")")};
            for (const char* name : vegetables.at(kitchen)) {
                expected.push_back(vegetable(name, "start"));
                for (int n = 1; n <= 4; ++n) expected.push_back(vegetable(name, "success_<" + std::to_string(n) + ">"));
                expected.push_back(vegetable(name, "finish"));
            }
            // The level's reports come first; the end-of-level screen's follow.
            auto reports = player.analytics("counts_all_session");
            ASSERT_GE(reports.size(), expected.size());
            reports.resize(expected.size());
            EXPECT_EQ(reports, expected);
            EXPECT_EQ(most_on_board, 4);
            // Every piece is in the pot before the squirrel has done cheering.
            EXPECT_THAT(player.seen("sound"), Contains("gg1_soap").Times(12));
            EXPECT_THAT(player.seen("voice"), testing::IsSupersetOf({"mg_cooking_1", "mg_cooking_2"}));
        }
        EXPECT_EQ(finished.size(), vegetables.size());
    }
}

// A piece goes to the free slot nearest to where it is let go, the left one of two as near, and the digit counts
// it once it lies there. The fourth brings the knife, and the board is reported full once.
TEST(Cooking, EachPieceGoesToTheNearestFreeSlotAndIsCounted) {
    Cook player;
    const Kitchen& kitchen = first_kitchen;
    const double between_two = (kitchen.slot_x[1] + kitchen.slot_x[2]) / 2;
    const std::vector<std::pair<Vec2, double>> drops{
        {{between_two, kitchen.slot_y}, kitchen.slot_x[1]},  // as near to both: the left
        {{between_two, kitchen.slot_y}, kitchen.slot_x[2]},  // the other is taken
        {{80, 375}, kitchen.slot_x[0]},                      // the board's corner is on the board
        {{666, 500}, kitchen.slot_x[3]},
    };
    for (int k = 0; k < 4; ++k) {
        const auto piece = player.piece_at({kitchen.shelf_x[k], kitchen.shelf_y});
        ASSERT_TRUE(piece);
        EXPECT_EQ(player.digit(), k);
        player.drag({piece->position, drops[k].first});
        ASSERT_TRUE(player.wait_until([&] { return player.all_still(); }));
        EXPECT_EQ(piece->position, (Vec2{drops[k].second, kitchen.slot_y}));
        EXPECT_EQ(player.digit(), k + 1);
    }
    EXPECT_EQ(player.instances("cooking_knife").at(0)->animation(), "action");
    ASSERT_TRUE(player.wait_until([&] { return player.digit() == 0; }));
    EXPECT_THAT(player.reports(), Contains(vegetable("carrot", "finish")).Times(1));
    EXPECT_THAT(player.reports(), Contains(vegetable("tomato", "start")));
}

TEST(Cooking, APieceLetGoOffTheBoardGoesBackAndIsReported) {
    Cook player;
    const auto piece = player.piece_at({first_kitchen.shelf_x[2], first_kitchen.shelf_y});
    player.tap(*piece);  // a tap is a drop where it lies
    ASSERT_TRUE(player.wait_until([&] { return player.all_still(); }));
    EXPECT_THAT(player.seen("sound"), Contains("btn_fail"));
    player.drag({piece->position, {300, 374.5}});  // just above the board
    ASSERT_TRUE(player.wait_until([&] { return player.all_still(); }));
    EXPECT_EQ(piece->position, (Vec2{first_kitchen.shelf_x[2], first_kitchen.shelf_y}));
    EXPECT_THAT(player.reports(), Contains(vegetable("carrot", "fail_<1>")).Times(2));
    EXPECT_EQ(player.digit(), 0);
}

// While one piece is held, another finger picks up nothing.
TEST(Cooking, ASecondFingerCannotTakeAPieceWhileOneIsHeld) {
    Cook player;
    const auto first = player.piece_at({first_kitchen.shelf_x[0], first_kitchen.shelf_y});
    const auto second = player.piece_at({first_kitchen.shelf_x[3], first_kitchen.shelf_y});
    player.playtest().down(0, first->position);
    player.wait(2);
    player.playtest().move(0, {300, 300});
    player.playtest().down(1, second->position);
    player.wait(2);
    player.playtest().move(1, {600, 420});
    player.wait(2);
    EXPECT_EQ(first->position, (Vec2{300, 300}));
    EXPECT_EQ(second->position, (Vec2{first_kitchen.shelf_x[3], first_kitchen.shelf_y}));
    player.playtest().up(1);
    player.playtest().up(0);
    player.wait(2);
}

}  // namespace
}  // namespace tt
