/*
 * Drives the developer tools with key presses, typed commands, taps and wheel turns, then checks
 * the objects these reach. The fixtures build on DeveloperRoom and differ in the room they start
 * in. Sounds, wheel turns and taps are given time to pass before their results are read. The lens
 * tests go further: they put a black and white scene behind the lens and read pixels from a
 * screenshot.
 */
#include "core/remote.h"
#include "developer_room.h"
#include "devtools/ruler.h"
#include "devtools/test_objects.h"
#include "engine/graphics/graphics.h"
#include "localisation/lang_button.h"
#include "shell/boot/sound_overlay.h"

namespace tt {
namespace {

// The box stands 4 units right of and below the pointer. Where that would cross the view's edge it
// changes sides with a gap of 8: at x 900 it would end at 900 + 4 + 168 = 1072, past 1024, so it
// starts at 900 - 8 - 168 = 724. The two axes are decided apart, as the middle cases show.
TEST(Ruler, StandsBesideThePointerUnlessAViewEdgeIsNear) {
    const CoordinateRuler ruler;
    const Rect view{0, -64, 1024, 576};
    const struct {
        Vec2 pointer;
        Vec2 corner;
    } cases[] = {
        {{100, 100}, {104, 104}},
        {{900, 100}, {724, 104}},
        {{100, 500}, {104, 404}},
        {{900, 500}, {724, 404}},
    };
    for (const auto& [pointer, corner] : cases) {
        const Rect box = ruler.box_for(pointer, view);
        EXPECT_EQ(box.top_left(), corner) << pointer.x << ", " << pointer.y;
        EXPECT_EQ(box.size(), (Vec2{168, 88}));
    }
}

class SmallTools : public DeveloperRoom {};

TEST_F(SmallTools, F2ShowsAndHidesTheRuler) {
    const Ref<CoordinateRuler> ruler = game.find<CoordinateRuler>();
    ASSERT_TRUE(ruler);
    press("f2");
    EXPECT_TRUE(ruler->shows);
    // Another key than F2 hides the ruler again.
    press("application");
    EXPECT_FALSE(ruler->shows);
}

TEST_F(SmallTools, TheSoundOverlayKeepsTheLastNamesAndIsSwitchedOnThroughTheConsole) {
    const Ref<SoundOverlay> overlay = game.find<SoundOverlay>();
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->shows);
    console->play_voice("cg_2_counting_3");
    console->play_sound(Sound::pop);
    // The overlay is still hidden here, yet must have noted both names by the next frame.
    player.wait();
    EXPECT_EQ(overlay->last_voice, "cg_2_counting_3");
    EXPECT_EQ(overlay->last_sound, "pop");

    press("keypad 3");
    type("sound_dbg");
    press("return");
    press("keypad 1");
    press("keypad 1");
    type("dbg");
    press("return");
    type("1");
    press("return");
    EXPECT_TRUE(overlay->shows);
}

}  // namespace
}  // namespace tt

namespace tt {
namespace {

class WaitingGameMenuTest : public DeveloperRoom {
protected:
    WaitingGameMenuTest() : DeveloperRoom(Room::languages) {}
    std::vector<Ref<WaitingGameButton>> buttons() { return game.all<WaitingGameButton>(); }
};

TEST_F(WaitingGameMenuTest, LaysOutTenButtonsAndTheFirstBringsBackTheFlags) {
    game.create<WaitingGameMenu>();
    ASSERT_EQ(buttons().size(), 10);
    EXPECT_EQ(buttons()[0]->position, (Vec2{140, 100}));
    // Index 9 is the fifth button of the second row: 140 + 4 * 180 = 860 across, and 180 below the
    // first row.
    EXPECT_EQ(buttons()[9]->position, (Vec2{140 + 4 * 180, 280}));
    // Set to something other than 0, so that the first button's reset shows.
    game.state<Remote>().waiting_game = 2;
    // This reference turns false once its button is destroyed, which tells flags made anew from
    // flags that merely stayed.
    const Ref<FlagButton> old_flag = game.find<FlagButton>();
    player.tap(*buttons()[0]);
    player.wait();
    EXPECT_EQ(game.state<Remote>().waiting_game, 0);
    EXPECT_TRUE(buttons().empty());
    EXPECT_FALSE(old_flag);
    EXPECT_TRUE(game.exists<FlagButton>()) << "the flags anew";
}

TEST_F(WaitingGameMenuTest, F12OnAButtonGoesToTheTestRoomWhoseHomeButtonLeadsBack) {
    game.destroy_all<DebugConsole>();  // whose F12 would speak the next language first
    game.create<WaitingGameMenu>();
    press("f12");
    player.wait(seconds(1));
    ASSERT_EQ(player.room(), Room::test);
    // If the room has no such button, at() throws and the test fails here.
    player.tap(*player.instances("btnHome").at(0));
    EXPECT_TRUE(player.wait_until([&] { return player.room() != Room::test; }, seconds(10)));
}

TEST_F(SmallTools, TheRingTurnsWithTheWheelAndGrowsWithShift) {
    const auto ring = game.create<RingTest>({512, 256});
    game.input.turn_wheel(2);
    player.wait();
    EXPECT_DOUBLE_EQ(ring->start, 0.2);
    // Shift stays held over the wait, so that it is still down when the turn is handled. The wheel
    // then changes share and must leave start at 0.2.
    keys.hold("shift");
    game.input.turn_wheel(-1);
    player.wait();
    keys.release("shift");
    EXPECT_DOUBLE_EQ(ring->share, 0.98);
    EXPECT_DOUBLE_EQ(ring->start, 0.2);
}

}  // namespace
}  // namespace tt

namespace tt {
namespace {

// Black, with a white block whose top left corner lies at `corner`, behind everything.
class Corner : public Actor {
    OBJECT_TYPE(Corner, Actor);

    static constexpr Vec2 corner{430, 230};
    Corner() { depth = 1000; }
    void on_draw(Canvas& canvas) override {
        canvas.fill_rect(game().view, {.colour = black});
        canvas.fill_rect({corner.x, corner.y, game().view.right, game().view.bottom});
    }
};

class Lens : public DeveloperRoom {
protected:
    Lens() : DeveloperRoom(Room::empty_template, true) {}

    // The grey of the screen's pixel at that place of the room, from 0 to 255.
    int grey_at(Vec2 at) {
        const Image screen = game.graphics.screenshot();
        const auto x = static_cast<int>(at.x);
        // Counts on one pixel a unit and a view that begins at x 0, so just the top is subtracted:
        // with a top of -64, y 300 is row 364.
        const auto y = static_cast<int>(at.y - game.view.top);
        // The first channel stands for all three, since the scene is black, white and the greys
        // between.
        return screen.pixels.at(static_cast<std::size_t>(y * screen.width + x) * bytes_per_pixel);
    }
};

// Edges are softened a few pixels deep under the lens, where they were, and nowhere else.
TEST_F(Lens, BlursWhatLiesUnderItInPlace) {
    game.create<Corner>();
    const Ref<BlurLens> lens = game.create<BlurLens>({450, 250});
    player.wait(2);
    // The spots below depend on this box: y 400 is past its lower edge at 350, and x 650 past its
    // right edge at 600.
    ASSERT_EQ(*lens->box(), (Rect{300, 150, 600, 350}));
    const struct {
        Vec2 at;
        int least;
        int most;
    } spots[] = {
        {{429, 300}, 20, 235},                           // beside the upright edge, under the lens
        {{430, 300}, 20, 235},  {{520, 229}, 20, 235},   // beside the level edge
        {{520, 230}, 20, 235},  {{438, 300}, 245, 255},  // a few pixels from the edges, as it was
        {{421, 300}, 0, 10},    {{520, 238}, 245, 255}, {{520, 221}, 0, 10},
        {{429, 400}, 0, 10},  // beyond the lens the edges stay sharp
        {{430, 400}, 245, 255}, {{650, 229}, 0, 10},    {{650, 230}, 245, 255},
    };
    for (const auto& [at, least, most] : spots) {
        const int grey = grey_at(at);
        EXPECT_GE(grey, least) << at.x << ", " << at.y;
        EXPECT_LE(grey, most) << at.x << ", " << at.y;
    }
}

TEST_F(Lens, FreesItsPicturesWithTheRoom) {
    const int before = game.graphics.live_surfaces();
    game.create<BlurLens>({450, 250});
    player.wait(2);
    EXPECT_EQ(game.graphics.live_surfaces(), before + 2);
    player.enter(Room::hub);
    player.wait(2);
    // At most the old count, since leaving may free surfaces of the first room as well.
    EXPECT_LE(game.graphics.live_surfaces(), before);
}

}  // namespace
}  // namespace tt
