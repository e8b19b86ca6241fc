/*
 * Walks a running game through empty rooms and compares the analytics events and saved values that
 * follow. RoomWatcher sees the room changes, while ShopVisit and Journey hold what the events are
 * built from, so a test sets those states before it moves.
 */
#include "progress/analytics.h"

#include <gmock/gmock.h>

#include "progress/shop_visit.h"
#include "support/launches.h"

namespace tt {
namespace {

using enum Room;
using testing::ElementsAre;

constexpr const char* played_on = R"(0_1.29.10+shop_enter_invite {"exit":{"visit_shop_1":"do_play"}})";

struct AnalyticsTest : testing::Test, Launches {
    // The watcher is created in the freshly launched game, before any visit, so that it sees the
    // first room change.
    AnalyticsTest() { relaunch().create<RoomWatcher>(); }

    // The current room must be read into previous_room before room_goto changes it. The room is
    // defined empty, so no level content runs, and settle completes the change before frames are
    // counted.
    void visit(Room room, double frames = 0) {
        state<Journey>().previous_room = current_room(*running);
        state<Journey>().next_room = room;
        running->rooms.define(static_cast<int>(room), {});
        room_goto(*running, room);
        running->rooms.settle();
        for (; frames > 0; --frames) running->step();
    }
};

TEST_F(AnalyticsTest, PlayAfterTheShopsIsReportedOnceAfterFifteenSeconds) {
    state<ShopVisit>() = {.shop_enter_source = "invite", .shop_visited = true};
    visit(menu, seconds(20));
    visit(rescue_1, seconds(5));
    // Five seconds in rescue_1 and ten here, less one frame, stop just short of fifteen. The
    // twenty in the menu do not count.
    visit(bathroom, seconds(10) - 1);
    EXPECT_THAT(events, ElementsAre());
    running->step();
    EXPECT_THAT(take_events(), ElementsAre(played_on));
    visit(bushes, seconds(20));
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(AnalyticsTest, LeavingThatLevelEarlyReportsAtOnce) {
    state<ShopVisit>() = {.shop_enter_source = "invite", .shop_visited = true};
    visit(bushes, seconds(5));
    visit(menu, 1);
    EXPECT_THAT(events, ElementsAre(played_on));
}

TEST_F(AnalyticsTest, TheMenuNotesWhatCameBeforeIt) {
    for (const auto& [room, activity] : {std::pair{parents, "menu_after_PK"},
                                         {aquarium, "menu_after_num_aqua"},
                                         {ride_track_1, "menu_after_num_aqua"},
                                         {cooking_2, "menu_after_cnt_5_v0_10_5_cooking"}}) {
        // No frame is stepped in either visit, so the note must be made by the room change itself.
        visit(room);
        visit(menu);
        EXPECT_EQ(state<ShopVisit>().shop_enter_last_activity, activity);
    }
}

TEST_F(AnalyticsTest, OnlyTheFinalClockIsRecorded) {
    visit(clock);
    // Without the begin call below, finishing a stage in the clock room writes nothing.
    analytics_finish_stage(*running);
    EXPECT_FALSE(storage.exists("an_data"));
    analytics_begin_stage(*running, "r_watch_start");
    analytics_finish_stage(*running);
    EXPECT_THAT(contents("an_data"), testing::HasSubstr(R"({"lt_end":1,"se_fc":1,"se_fo":1})"));
}

}  // namespace
}  // namespace tt
