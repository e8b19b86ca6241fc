/*
 * Checks the purchase dialog from its fade in to its end: confirming, cancelling, the back key and
 * its size in a zoomed view. Each test has a ListeningTutorial in the room that counts closings,
 * while calls counts confirmed purchases, so the two numbers tell a purchase from a mere closing.
 * The dialog takes up to ten frames to appear and as many to go, so the tests wait 10 or 12 frames
 * before they rely on either.
 */
#include "hub/common/purchase_dialog.h"
#include "core/view/camera.h"
#include "hub/common/shop_watchers.h"
#include "support/empty_room.h"

namespace tt {
namespace {

// Counts the closings it hears of, and may keep the back key from the dialog.
class ListeningTutorial : public ShopTutorial {
    OBJECT_TYPE(ListeningTutorial, ShopTutorial);

    void on_purchase_dialog_closed() override { ++closings; }
    bool holds_back_key() const override { return holding; }

    int closings = 0;
    bool holding = false;
};

class ShopPurchaseDialogs : public EmptyRoom {
protected:
    // Returns an empty Ref while another dialog is open, so two never stand over each other.
    Ref<ShopPurchaseDialog> open(Vec2 at = {512, 200}) {
        return open_purchase_dialog(game, at, {.frame = host->picture(Picture::square_mask), .on_ok = counted()});
    }
    // The buttons are objects of their own, so both kinds have to be gone before the next dialog
    // is opened.
    bool gone() const { return !game.exists<ShopPurchaseDialog>() && !game.exists<ShopPurchaseButton>(); }

    Ref<ListeningTutorial> tutorial = game.create<ListeningTutorial>();
};

TEST_F(ShopPurchaseDialogs, OkDuringTheFadeInDoesNothingAndOnceShownBuysOnce) {
    const auto dialog = open();
    EXPECT_FALSE(open()) << "a second opener must wait";
    // Tapped before a frame has passed, while the button is still fading in.
    player.tap(dialog->ok_button()->position);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(dialog) << "a tap on a fading button is no tap beside the dialog";

    player.wait(10);
    EXPECT_EQ(dialog->ok_button()->alpha, 1.0);
    player.tap(dialog->ok_button()->position);
    EXPECT_EQ(calls, 1);
    // The tutorial hears of the closing on the press itself, before the dialog has faded away.
    EXPECT_EQ(tutorial->closings, 1);
    EXPECT_LE(frames_until([&] { return gone(); }), 10);
    EXPECT_FALSE(game.exists<TapBlocker>());
    EXPECT_EQ(calls, 1);
}

TEST_F(ShopPurchaseDialogs, CancelATapBesideOrTheBackKeyCloseWithoutBuying) {
    const std::vector<std::function<void(ShopPurchaseDialog&)>> ways = {
        [&](ShopPurchaseDialog& dialog) {
            // The cancel button sits on the dialog's lower edge, half its height below the centre,
            // level with the ok button.
            player.tap(dialog.position + Vec2{126, dialog.size().y / 2});
        },
        [&](ShopPurchaseDialog&) {
            player.tap({60, 480});
        },
        [&](ShopPurchaseDialog&) { player.back(); },
    };
    for (const auto& close : ways) {
        const auto dialog = open();
        // The dialog is fully shown first, so that the press is not lost to the fade.
        player.wait(12);
        close(*dialog);
        EXPECT_TRUE(dialog->closing());
        player.wait(12);
        EXPECT_TRUE(gone());
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tutorial->closings, 3);
}

TEST_F(ShopPurchaseDialogs, ATutorialMayKeepTheBackKeyFromIt) {
    // The same back key closed the dialog in the test above, so it is this flag alone that keeps
    // it open.
    tutorial->holding = true;
    const auto dialog = open();
    player.wait(12);
    player.back();
    EXPECT_FALSE(dialog->closing());
}

TEST_F(ShopPurchaseDialogs, ItSizesItselfAndItsButtonsToAZoomedView) {
    start_camera(game, screen_centre, {.width = 512});
    // The size is taken from the view when the dialog opens, so the camera must have arrived.
    player.wait(seconds(3));
    const auto dialog = open();
    // 0.7 * 512 / 1024 is 0.35. The ok button's distance from the middle shrinks alike: 90 units
    // become 31.5.
    EXPECT_NEAR(dialog->frame_scale(), 0.35, 1e-9);
    EXPECT_NEAR(dialog->position.x, game.view.centre().x, 1e-9);
    EXPECT_NEAR(dialog->ok_button()->scale.x, 0.35, 1e-9);
    EXPECT_NEAR(dialog->position.x - dialog->ok_button()->position.x, 31.5, 1e-9);
    EXPECT_NEAR(dialog->ok_button()->position.y, dialog->position.y + dialog->size().y / 2, 1e-9);
}

}  // namespace
}  // namespace tt
