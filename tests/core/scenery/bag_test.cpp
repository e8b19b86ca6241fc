#include "core/scenery/bag.h"

#include "core/overlays/ending_leaf.h"
#include "core/scenery/animations.h"
#include "support/empty_room.h"

namespace tt {
namespace {

class BagTest : public EmptyRoom {
protected:
    void bring_and_carry_off() {
        const auto bag = game.create<Bag>({916, 495});
        bag->use_squirrel = bag->callback_after_placing = true;
        bag->callback = counted();
        bag->bring();
        EXPECT_FALSE(bag->visible);
        EXPECT_NE(game.exists<OneShotAnimation>(), game.exists<LeafTransition>());
        frames_until([&] { return calls == 1; });
        EXPECT_TRUE(bag->visible);

        bag->close_timer.start(10);
        frames_until([&] { return calls == 2; });
        EXPECT_FALSE(bag || game.exists<OneShotAnimation>());
    }
};

TEST_F(BagTest, TheSquirrelWaitsForTheLeavesThenBringsItAndCarriesItOff) {
    LeafTransition::ensure(game);
    bring_and_carry_off();
}

TEST_F(BagTest, ASceneStillEndsWhenBothSkeletonsAreMissing) {
    host->load_sprite("spr_g_bag", "sd/lost.json");
    host->load_sprite("spr_squirrel", "sd/lost.json");
    EXPECT_EQ(player.take_faults().size(), 2u);
    bring_and_carry_off();
}

TEST_F(BagTest, ADoubleNumberOpensItSilentlyAndOnlyTheClosingCallsBack) {
    const auto bag = game.create<Bag>();
    bag->double_number = true;
    bag->callback = counted();
    player.forget_events();
    bag->open();
    frames_until([&] { return bag->animation() == "idle_2"; });
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(player.seen("sound"), testing::IsEmpty());

    bag->close();
    frames_until([&] { return calls == 1; });
    EXPECT_EQ(bag->animation(), "idle_1");
    EXPECT_THAT(player.seen("sound"), testing::ElementsAre("bag"));
}

TEST_F(BagTest, AOneShotPlaysItsQueueAndHoldsItsLastFrame) {
    const auto shot = game.create<OneShotAnimation>({}, 0,
                                                    OneShot{.sprite = game.create<Bag>()->sprite(),
                                                            .animation_names = {"action_1", "action_2"},
                                                            .callback = counted(),
                                                            .callback_delay = 30});
    frames_until([&] { return shot->animation_speed == 0; });
    EXPECT_EQ(shot->animation(), "action_2");
    EXPECT_EQ(shot->frame(), shot->frame_count() - 1);
    EXPECT_NEAR(frames_until([&] { return !shot; }), 30, 1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tt
