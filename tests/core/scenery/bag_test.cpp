#include "core/scenery/bag.h"

#include "core/overlays/ending_leaf.h"
#include "core/scenery/animations.h"
#include "support/empty_room.h"

namespace tt {
namespace {

class Bag : public EmptyRoom {
protected:
    void bring_and_carry_off() {
        const auto bag = game.create<g_bag>({916, 495});
        bag->use_squirrel = bag->callback_after_placing = true;
        bag->callback = counted();
        bag->bring();
        EXPECT_FALSE(bag->visible);
        EXPECT_NE(game.exists<disposable_animation>(), game.exists<ending_leaf>());
        frames_until([&] { return calls == 1; });
        EXPECT_TRUE(bag->visible);

        bag->close_timer.start(10);
        frames_until([&] { return calls == 2; });
        EXPECT_FALSE(bag || game.exists<disposable_animation>());
    }
};

TEST_F(Bag, TheSquirrelWaitsForTheLeavesThenBringsItAndCarriesItOff) {
    ending_leaf::ensure(game);
    bring_and_carry_off();
}

TEST_F(Bag, ASceneStillEndsWhenBothSkeletonsAreMissing) {
    host->sprite_load("spr_g_bag", "sd/lost.json");
    host->sprite_load("spr_squirrel", "sd/lost.json");
    EXPECT_EQ(player.take_faults().size(), 2u);
    bring_and_carry_off();
}

TEST_F(Bag, ADoubleNumberOpensItSilentlyAndOnlyTheClosingCallsBack) {
    const auto bag = game.create<g_bag>();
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

TEST_F(Bag, AOneShotPlaysItsQueueAndHoldsItsLastFrame) {
    const auto shot = game.create<disposable_animation>({}, 0,
                                                        OneShot{.sprite = game.create<g_bag>()->sprite(),
                                                                .anim_names = {"action_1", "action_2"},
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
