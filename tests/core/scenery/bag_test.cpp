/*
 * Follows a bag through its life: brought by a squirrel, opened, closed and carried off, or simply
 * left standing. Callbacks write the name of their moment into a list, and the tests step frames
 * until the list has grown to the length they expect. The order and the absence of entries are
 * thus checked as well as their presence. One test also plays a one-shot animation by itself.
 */
#include "core/scenery/bag.h"

#include "core/overlays/ending_leaf.h"
#include "core/scenery/animations.h"
#include "support/empty_room.h"

namespace tt {
namespace {

using testing::ElementsAre;

class BagTest : public EmptyRoom {
protected:
    // A callback that notes its moment in `moments`.
    Callback noting(std::string moment) {
        return host->then([this, moment] { moments.push_back(moment); });
    }

    // Shared by the case with leaves on screen, the case without them and its missing skeletons;
    // the same moments must come in each.
    void bring_and_carry_off() {
        const auto bag = game.create<Bag>({916, 495}, 0,
                                          BagSetup{.carried_off = true,
                                                   .when_put_down = noting("put down"),
                                                   .when_closed = noting("closed"),
                                                   .when_carried_off = noting("carried off")});
        bag->bring();
        EXPECT_FALSE(bag->visible);
        // Exactly one of the two exists: either leaves cover the room and the squirrel waits, or
        // it has already set out.
        EXPECT_NE(game.exists<OneShotAnimation>(), game.exists<LeafTransition>());
        frames_until([&] { return !moments.empty(); });
        EXPECT_TRUE(bag->visible);

        bag->close_after(10);
        frames_until([&] { return moments.size() == 2; });
        // A bag that is carried off reports that in place of "closed", so when_closed must stay
        // silent.
        EXPECT_THAT(moments, ElementsAre("put down", "carried off"));
        EXPECT_FALSE(bag || game.exists<OneShotAnimation>());
    }

    std::vector<std::string> moments;
};

TEST_F(BagTest, TheSquirrelWaitsForTheLeavesThenBringsItAndCarriesItOff) {
    LeafTransition::ensure(game);
    bring_and_carry_off();
}

TEST_F(BagTest, ASceneStillEndsWhenBothSkeletonsAreMissing) {
    host->load_sprite("spr_g_bag", "sd/lost.json");
    host->load_sprite("spr_squirrel", "sd/lost.json");
    // One fault for each sprite that failed to load. The scene must go on all the same, since it
    // waits for the callbacks.
    EXPECT_EQ(player.take_faults().size(), 2u);
    bring_and_carry_off();
}

TEST_F(BagTest, ItRustlesAsToldAndTellsOfEachMovementThatEnds) {
    const struct {
        Rustle rustle;
        std::vector<std::string> heard;
    } cases[] = {
        {Rustle::always, {"bag", "bag"}},
        {Rustle::on_closing, {"bag"}},
        {Rustle::never, {}},
    };
    for (const auto& [rustle, heard] : cases) {
        moments.clear();
        const auto bag = game.create<Bag>(
            {}, {}, BagSetup{.rustle = rustle, .when_opened = noting("opened"), .when_closed = noting("closed")});
        // Clears what was noted before, so that only the sounds of this opening and closing are
        // compared.
        player.forget_events();
        bag->open();
        frames_until([&] { return bag->animation() == "idle_2"; });
        EXPECT_THAT(moments, ElementsAre("opened"));

        bag->close_after(0);
        frames_until([&] { return moments.size() == 2; });
        EXPECT_THAT(moments, ElementsAre("opened", "closed"));
        EXPECT_EQ(bag->animation(), "idle_1") << "it stays, closed";
        // `always` rustles at both movements, `on_closing` at the second alone.
        EXPECT_EQ(player.seen("sound"), heard);
        bag.destroy();
    }
}

TEST_F(BagTest, AOneShotPlaysItsQueueAndHoldsItsLastFrame) {
    // The bag is created here just to borrow its sprite.
    const auto shot = game.create<OneShotAnimation>({}, 0,
                                                    OneShot{.sprite = game.create<Bag>()->sprite(),
                                                            .animation_names = {"action_1", "action_2"},
                                                            .callback = counted(),
                                                            .callback_delay = 30});
    // A speed of 0 marks the end of the whole queue, not of its first animation; the last frame
    // then stays for the callback delay.
    frames_until([&] { return shot->animation_speed == 0; });
    EXPECT_EQ(shot->animation(), "action_2");
    EXPECT_EQ(shot->frame(), shot->frame_count() - 1);
    EXPECT_NEAR(frames_until([&] { return !shot; }), 30, 1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tt
