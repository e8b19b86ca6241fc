/*
 * Runs fades, the tap blocker and a minimal dialog in an empty room. Callbacks go through a shared
 * counter, and frame counts show when each overlay acts and when it is gone. The dialog test
 * closes the same dialog in several ways, and each way must leave nothing touchable behind.
 */
#include "core/overlays/dialog.h"
#include "core/overlays/fades.h"
#include "support/empty_room.h"

namespace tt {
namespace {

class PlainDialog : public Dialog {
    OBJECT_TYPE(PlainDialog, Dialog);

    void build() override { add_close_button(); }
};

using Overlays = EmptyRoom;

TEST_F(Overlays, AColourFadeCallsBackAfterAFullyCoveredFrame) {
    colour_fade(game, counted());
    EXPECT_EQ(frames_until([&] { return calls > 0; }), 11);
    // The callback comes at the middle of the fade; the fader lives for 10 more frames and must
    // not call again.
    EXPECT_EQ(frames_until([&] { return !game.exists<ColourFader>(); }), 10);
    EXPECT_EQ(calls, 1);

    snapshot_fade(game, 0.15);
    // Seven is the first number of steps of 0.15 to pass 1: six make 0.9, seven make 1.05.
    EXPECT_EQ(frames_until([&] { return !game.exists<SnapshotFade>(); }), 7);
}

TEST_F(Overlays, ABlockerLetsOnlyItsFocusBeTapped) {
    const auto focus = square<FrameButton>({100, 100}, 80);
    const auto other = square<PictureButton>({300, 100}, 80);
    focus->when_clicked = other->when_clicked = counted();
    const auto blocker = game.create<TapBlocker>({}, -50);
    blocker->focused_types = {&FrameButton::object_type};

    player.tap(*other);
    EXPECT_EQ(calls, 0);
    player.tap(*focus);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(focus->held_down);

    player.wait(8);
    blocker->fade = true;
    EXPECT_EQ(frames_until([&] { return !blocker; }), 7);
}

TEST_F(Overlays, ADialogRefusesASecondAndClosesInThreeWays) {
    const std::function<void()> ways[] = {[&] { player.back(); },
                                          [&] {
                                              player.tap({20, 500});
                                          },
                                          [&] { player.tap(*game.find<DialogCloseButton>()); }};
    for (const auto& close : ways) {
        EXPECT_TRUE(game.create<PlainDialog>(screen_centre));
        // While one dialog is open, creating another yields an empty reference, and no second
        // blocker is left over.
        EXPECT_FALSE(game.create<PlainDialog>(screen_centre));
        EXPECT_EQ(game.count<TapBlocker>(), 1);
        close();
        // The closing takes some frames. The next way can open its dialog only once this one is
        // gone.
        player.wait(20);
        EXPECT_FALSE(game.exists<Touchable>());
    }
}

}  // namespace
}  // namespace tt
