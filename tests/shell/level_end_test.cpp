/*
 * Checks what a child gets for finishing a level, at two depths. The Winner tests enter the real
 * end_of_level room and read the shop, the progress and the reports, then follow the hints to see
 * which room comes next. The Ceremony tests create a NutCeremony alone in an empty room and count
 * the calls it makes when it is done. Both pop balloons through the same helper.
 */
#include <gmock/gmock.h>

#include "core/overlays/ending_leaf.h"
#include "hub/daily/daily.h"
#include "hub/nuts/indicator.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "shell/level_end/balloons.h"
#include "shell/level_end/ceremony.h"
#include "shell/level_end/widgets.h"
#include "support/empty_room.h"

namespace tt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Pops that many of the balloons that are well within the view.
void pop_balloons(Player& player, int count) {
    // Balloons near the edges are passed over: only those at least 120 units from the sides and 60
    // from top and bottom are tapped.
    const Rect reach = player.game().view.inset({120, 60});
    for (int frame = 0; frame < seconds(9); ++frame, player.wait()) {
        for (const Ref<Balloon>& balloon : player.game().all<Balloon>()) {
            if (!balloon || balloon->animation() != "idle" || !reach.contains(balloon->position)) continue;
            player.tap(balloon->position);
            // Counts taps, not finished bursts, so the caller may go on while the last balloon is
            // still bursting. The count must be at least 1: from 0 it would drop to -1 and the
            // helper would end in the failure below.
            if (--count == 0) return;
        }
    }
    ADD_FAILURE() << "too few balloons came by";
}

// A child who has just finished that level.
struct Winner : Player {
    // Stops short of finishing a level, for a test that has something to wait for before it calls
    // finish() itself.
    explicit Winner(PlayerSetup setup) : Player(std::move(setup)) {}
    explicit Winner(Room level, PlayerSetup setup = {}) : Player(std::move(setup)) { finish(level); }

    void finish(Room level) {
        progress.open_level(level);
        // The end room must become entry 0 of the rooms seen, because leave() takes entry 1 as the
        // room it led to. This also lets finish() be called again on the same player.
        forget_events();
        enter(Room::end_of_level, set_of(level));
    }

    // The room that the screen leads to, which need not be built.
    std::string leave() {
        EXPECT_TRUE(follow_hints_until([&] { return seen("room").size() > 1; }));
        // Only the lack of the next room is forgiven; a fault of another kind fails the test.
        for (const std::string& fault : take_faults()) EXPECT_THAT(fault, HasSubstr("unbuilt room"));
        return seen("room").at(1);
    }

    bool wait_for_buttons() {
        return wait_until([&] { return game().exists<NextLevelButton>(); });
    }

    // Bound before the constructor's body runs, so finish() can already use it there.
    Progress& progress = game().state<Progress>();
    Shop& shop = game().state<Shop>();
};

TEST(LevelEnd, PaysAndOpensAtOnceAndTheHintLeadsToTheNextLevel) {
    for (const bool sound : {true, false}) {
        Winner player(Room::rescue_1, {.sound = sound});
        player.wait();
        // One frame after the room is entered the nut is already in the shop, long before the show
        // is over. The same check after leave() makes sure that the show does not pay it again.
        EXPECT_EQ(player.shop.nuts_count(), 1);
        EXPECT_TRUE(player.progress.is_open(Room::rescue_2));
        EXPECT_EQ(player.game().state<Daily>().levels_complete_today(), 1);

        EXPECT_EQ(player.leave(), "rm_g2_game");
        EXPECT_EQ(player.game().state<Journey>().game_set, 2);
        EXPECT_EQ(player.shop.nuts_count(), 1);
        auto reports = player.analytics("numbers_all_session");
        // Later reports are of no interest here. Were there fewer than five, the list would be
        // filled up with empty entries and the match would fail.
        reports.resize(5);
        EXPECT_THAT(reports,
                    ElementsAre(R"({"num_1":{"completion_room":"enter"}})", R"({"num_1":"start_show_baloon"})",
                                R"({"num_1":{"end_show_baloon":"0"}})", R"({"num_1":{"completion_room":"play"}})",
                                R"({"num_1":{"completion_room":"exit"}})"));
    }
}

TEST(LevelEnd, ThreeBalloonsGiveOneMoreNutAndTheCounterFollowsTheShow) {
    Winner player(Room::rescue_1);
    const long start = player.game().frame();
    player.wait(seconds(2.5));
    pop_balloons(player, 4);
    const auto counter = player.game().find<NutCounter>();
    // One nut for the level and one for the first three balloons; the fourth adds nothing. The
    // shop has both at once, while the counter on the screen still stands at 0 and goes to 1 and
    // then 2 as the show catches up.
    EXPECT_EQ(player.shop.nuts_count(), 2);
    EXPECT_EQ(counter->nuts_amount, 0);

    ASSERT_TRUE(player.wait_for_buttons());
    EXPECT_LT(player.game().frame() - start, seconds(7));
    EXPECT_EQ(counter->nuts_amount, 1);
    player.wait(seconds(10));
    EXPECT_EQ(counter->nuts_amount, 2);
    EXPECT_EQ(player.game().count<EarnedNut>(), 1);

    player.tap(*player.game().find<ReplayButton>());
    EXPECT_EQ(player.leave(), "rm_g1_game");
    EXPECT_EQ(player.game().state<Journey>().game_set, 1);
    EXPECT_EQ(player.game().state<Metrics>().level_enter_source, "restart");
}

TEST(LevelEnd, TheThirdBalloonDropsItsNutEvenIfItsBurstIsCutShort) {
    Winner player(Room::rescue_1);
    pop_balloons(player, 3);
    // Hurries the burst that the third tap has just begun. The buttons must come even so, and not
    // hang on the burst running its usual length.
    player.game().each<Balloon>([](Balloon& balloon) { balloon.animation_speed = 30; });
    EXPECT_TRUE(player.wait_for_buttons());
}

TEST(LevelEnd, GoesOnByItselfWhenTheRemoteValuesSaySo) {
    Winner player({.remote_values = R"({"end_level_auto_transition": 1})"});
    // The level is finished only after the values are in, so that the end room finds the setting
    // in place.
    ASSERT_TRUE(player.wait_until([&] { return player.game().state<Remote>().values_arrived; }));
    player.finish(Room::bushes);
    EXPECT_EQ(player.leave(), room_name(player.progress.level_after(Room::bushes)));
    EXPECT_THAT(player.analytics("counts_all_session"), Contains(HasSubstr(R"("completion_room":"exit")")));
    // leave() follows hints and would itself press a button that was hinted at, so the room
    // reached proves little. The missing "play" report is what tells the two ways on apart.
    EXPECT_THAT(player.analytics("counts_all_session"), Not(Contains(HasSubstr(R"("play")"))));
}

TEST(LevelEnd, AShopTutorialComesOnceAndAfterTheNextLevelIsOpen) {
    for (const auto& [level, voice, shop] :
         {std::tuple{Room::rescue_2, "cg_shop_5_let", "rm_mg_21"}, {Room::rescue_7, "cg_shop_8_let", "rm_hub"}}) {
        Winner player(level);
        const Room next = player.progress.level_after(level);
        EXPECT_EQ(player.leave(), shop);
        EXPECT_THAT(player.seen("voice"), Contains(voice));
        // The child was sent to the shop instead of the next level, yet that level must already be
        // open, or leaving the tutorial halfway would cost it.
        EXPECT_TRUE(player.progress.is_open(next));

        player.wait(seconds(3));
        // The same level a second time: the tutorial has been given, so the way now leads straight
        // to the next level.
        player.finish(level);
        EXPECT_EQ(player.leave(), room_name(next));
    }
}

using Ceremony = EmptyRoom;

TEST_F(Ceremony, PaysOneNutAndHandsBackUnderTheLeaves) {
    game.create<NutCeremony>({512, 340}, {}, CeremonyHost{.when_covered = counted()});
    // With no balloon popped the show runs its full time, and the call comes only once the leaves
    // have covered the screen. The ten seconds after it would bring out a second call or a second
    // payment.
    EXPECT_GT(frames_until([&] { return calls == 1; }), seconds(5) + LeafTransition::frames_to_cover);
    player.wait(seconds(10));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(game.state<Shop>().nuts_count(), 1);
    EXPECT_FALSE(game.exists<Balloon>());
}

TEST_F(Ceremony, TheThirdPopPaysOneMoreAndEndsItEarly) {
    const long start = game.frame();
    game.create<NutCeremony>({512, 340}, {}, CeremonyHost{.when_covered = counted()});
    pop_balloons(player, 4);
    frames_until([&] { return game.exists<LeafTransition>(); });
    // Measured from before the ceremony was created, so the time spent on popping is included.
    EXPECT_LT(game.frame() - start, seconds(6));
    EXPECT_EQ(game.state<Shop>().nuts_count(), 2);
    EXPECT_THAT(player.analytics("+level_n_rm_zagotovka"),
                ElementsAre(HasSubstr("start_show_baloon"), R"({"end_show_baloon":"4"})"));
}

}  // namespace
}  // namespace tt
