/*
 * Plays the rescue of number 8, where tapping tiles in five columns either sinks them or opens
 * them as part of a path. The tests read each tile's animation to tell which happened, and the
 * analytics to see when a column counts as complete. Timing matters throughout: tiles ignore taps
 * for the first two seconds, and after each tap the others pause for a few frames, so the waits
 * between taps are part of what is tested.
 */
#include <gmock/gmock.h>

#include "core/touch/touch.h"
#include "levels/numbers/common/field_player.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::ElementsAre;

std::string step(const std::string& name) { return R"({"number_8":{"rescue":)" + name + "}}"; }

std::vector<Ref<Instance>> column(const Player& player, double x) { return field_column(player, "g8_tile", x); }

bool sinks(const Instance& tile) { return tile.animation() == "action_2"; }
// Frame 0 is left out because an untouched tile must read as neither sinking nor opening.
bool opens(const Instance& tile) { return tile.animation() == "action_1" && tile.frame() > 0; }

constexpr double column_x[] = {300, 415, 533, 652, 770};
// One frame more than the pause, so that the next tap is taken.
constexpr double taps_apart = 5;  // the others wait 4 frames after a tap

class Volcano : public testing::Test {
protected:
    Volcano() {
        // EXPECT is used because ASSERT returns from the function, which a constructor does not
        // allow. The tests can then index the columns without checking them first.
        EXPECT_TRUE(player.wait_until([&] { return player.instances("g8_tile").size() == 17; }));
    }

    void take_turns_with_every_tile() {
        player.wait(seconds(2));
        // The columns are deliberately taken out of order, starting with the fourth, so that
        // numbering by position would differ from numbering by completion.
        for (const double x : {column_x[3], column_x[0], column_x[4], column_x[1], column_x[2]}) {
            for (const auto& tile : column(player, x)) {
                player.tap(tile->position);
                player.wait(taps_apart);
            }
        }
    }

    Player player{Room::rescue_8, 8};
};

// The suite has its own name because GoogleTest does not let TEST and TEST_F share one.
TEST(VolcanoPlay, TheHintsAloneLeadToTheBathroom) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        Player player(Room::rescue_8, 8, {.sound = sound});
        ASSERT_TRUE(player.follow_hints_to(Room::bathroom));

        EXPECT_EQ(player.game().state<Journey>().game_set, 8);
        EXPECT_THAT(player.seen("voice"), testing::IsSupersetOf({"g8_volcane_1", "g8_volcane_2", "g8_volcane_3"}));
        auto reports = player.analytics("numbers_all_session");
        // Keeps the entry, the five columns and the time spent; the bathroom's own reports come
        // after these.
        reports.resize(7);
        EXPECT_THAT(reports, ElementsAre(step(R"("enter")"), step(R"("open_row_1")"), step(R"("open_row_2")"),
                                         step(R"("open_row_3")"), step(R"("open_row_4")"), step(R"("open_row_5")"),
                                         testing::HasSubstr("spend_time")));
    }
}

TEST_F(Volcano, TilesWaitTwoSecondsEvenWhileTheIntroSpeaks) {
    const auto tile = column(player, column_x[0]).front();
    player.tap(tile->position);
    player.wait(taps_apart);
    EXPECT_FALSE(sinks(*tile) || opens(*tile));

    player.wait(seconds(2));
    // The intro must still be speaking here, or the tap below would not show that the two seconds
    // alone decide.
    ASSERT_TRUE(player.game().exists<Voice>());
    player.tap(tile->position);
    player.wait(2);
    EXPECT_TRUE(sinks(*tile));  // the top row is never on the path
}

TEST_F(Volcano, AfterATapTheOthersWaitFourFramesAndATappedTileTakesNoMore) {
    player.wait(seconds(2));
    const auto first = column(player, column_x[0]);
    player.tap(first[0]->position);
    // Comes within the four-frame pause begun by the first tap, so this tile must stay untouched.
    player.tap(first[1]->position);
    player.wait(2);
    EXPECT_TRUE(sinks(*first[0]));
    EXPECT_FALSE(sinks(*first[1]) || opens(*first[1]));

    // Whatever the second tile is, a tap makes it sink or open.
    player.wait(taps_apart);
    player.tap(first[1]->position);
    player.wait(2);
    EXPECT_TRUE(sinks(*first[1]) || opens(*first[1]));
}

TEST_F(Volcano, AColumnCountsWhenItsLastPathTileIsTappedAndOnlyOnce) {
    player.wait(seconds(2));
    Ref<Instance> path_tile;
    for (const auto& tile : column(player, column_x[0])) {  // which holds one path tile
        // Checked before each tap, so tiles that merely sink are shown not to complete the column.
        EXPECT_THAT(column_reports(player), testing::IsEmpty());
        player.tap(tile->position);
        player.wait(2);
        if (opens(*tile)) {
            path_tile = tile;
            break;
        }
        player.wait(taps_apart);
    }
    ASSERT_TRUE(path_tile);
    // The report is there two frames after the tap, without waiting for the tile to finish
    // opening.
    EXPECT_THAT(column_reports(player), ElementsAre(step(R"("open_row_1")")));

    // Another tap frees it from the wait; tapped again while it opens, it must not count its column twice.
    player.tap(column(player, column_x[2]).front()->position);
    player.wait(taps_apart);
    player.tap(path_tile->position);
    player.wait(2);
    // Guards the test itself: on its last frame the tile would no longer be opening, and the
    // second tap would not try the case meant here.
    EXPECT_LT(path_tile->frame(), path_tile->frame_count() - 1) << "it had finished opening";
    EXPECT_THAT(column_reports(player), ElementsAre(step(R"("open_row_1")")));
}

TEST_F(Volcano, ColumnsAreNumberedInTheOrderCompletedAndTheOpenPathLeadsToTheBag) {
    take_turns_with_every_tile();
    EXPECT_THAT(column_reports(player),
                ElementsAre(step(R"("open_row_1")"), step(R"("open_row_2")"), step(R"("open_row_3")"),
                            step(R"("open_row_4")"), step(R"("open_row_5")")));
    // Gives the sunken tiles time to disappear, so that only the opened ones are counted.
    player.wait(seconds(1.5));
    const auto left = player.instances("g8_tile");
    // Five is one path tile for each column; with at most 9 of the 17 left, at least 8 must have
    // sunk.
    EXPECT_GE(left.size(), 5u);
    EXPECT_LE(left.size(), 9u);
    for (const auto& tile : left) {
        EXPECT_TRUE(opens(*tile));
        EXPECT_FALSE(dynamic_cast<const Touchable*>(tile.get())->touch_enabled);
    }
    ASSERT_TRUE(player.wait_for(Room::bathroom));
}

}  // namespace
}  // namespace tt
