/*
 * Checks two editing helpers by stepping frames and reading their state back. The drag selection
 * runs on its own: a press comes first, ticks age it, and the release tells whether it was a
 * click. The message lines run in an empty room and are watched as time passes and the room
 * changes.
 */
#include "core/editing/message_lines.h"
#include "core/editing/selection.h"
#include "support/empty_room.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DragSelection, OnlyAShortPressThatCountsIsAClick) {
    struct Case {
        double frames;
        bool click_counts;
        bool click;
    };
    // These cases sit on both sides of the limit: click_frames - 1 ticks still make a click,
    // click_frames ticks make a long hold. When click_counts is false, a short press reports
    // neither.
    for (const Case c : {Case{1, true, true}, Case{DragSelection::click_frames - 1, true, true},
                         Case{DragSelection::click_frames, true, false}, Case{1, false, false}}) {
        DragSelection selection;
        // The second point lies (10, -10) from the finger and keeps that offset, so a finger at
        // (200, 50) gives (210, 40).
        selection.press({100, 100}, {110, 90}, c.click_counts);
        for (int frame = 0; frame < c.frames; ++frame) selection.tick();
        EXPECT_EQ(selection.follow({200, 50}), (Vec2{210, 40})) << "it keeps where the finger took it";
        EXPECT_EQ(selection.held_long(), !c.click && c.click_counts);
        EXPECT_EQ(selection.release(), c.click) << c.frames << " frames";
        EXPECT_FALSE(selection.dragged());
        EXPECT_FALSE(selection.release()) << "a second release without a press is nothing";
    }
}

class Messages : public EmptyRoom {};

TEST_F(Messages, StayAFewSecondsAcrossRoomsAndKeepOnlyTheLatest) {
    show_message(game, "file saved as : lvl_1.track");
    player.enter(Room::empty_template);
    player.wait(seconds(1));
    ASSERT_TRUE(game.exists<MessageLines>());
    EXPECT_THAT(game.find<MessageLines>()->shown(), ElementsAre("file saved as : lvl_1.track"));

    for (int line = 0; line < 10; ++line) show_message(game, to_text(line));
    EXPECT_EQ(game.find<MessageLines>()->shown().size(), 6);
    EXPECT_EQ(game.find<MessageLines>()->shown().back(), "9");
    player.wait(seconds(4));
    EXPECT_THAT(game.find<MessageLines>()->shown(), IsEmpty());
}

}  // namespace
}  // namespace tt
