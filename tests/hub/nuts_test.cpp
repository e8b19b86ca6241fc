/*
 * Checks how nuts are shown, flown in and paid, and that the squirrel wears her chosen costume.
 * Most tests use an empty room 1024 wide, where counted() supplies a callback that raises calls,
 * and frames are run until it has been heard. The shop's total rises as nuts land and not when
 * they are created, except for nuts already paid. The last test draws real pictures and compares
 * rows of pixels.
 */
#include "core/overlays/tap_blocker.h"
#include "core/view/camera.h"
#include "engine/graphics/graphics.h"
#include "hub/nuts/flying_nuts.h"
#include "hub/nuts/indicator.h"
#include "hub/nuts/nuts_panel.h"
#include "scene/room_script.h"
#include "support/empty_room.h"

namespace tt {
namespace {

using testing::ElementsAre;

class Nuts : public EmptyRoom {
protected:
    // Forgets what the setup caused, so that a test can demand an exact list of sounds.
    Nuts() : EmptyRoom({1024, 768}) { player.forget_events(); }

    Ref<NutCounter> hang_counter() {
        set_up_game_room(game, {.nut_counter = true, .home_button = false});
        return game.find<NutCounter>();
    }

    Shop& shop = game.state<Shop>();
};

TEST_F(Nuts, TheCounterGoesUpByItselfAndLeavesSomethingToPullItDownBy) {
    const auto counter = hang_counter();
    player.wait(seconds(6));
    // The counter rests at -238 when up and -118 when down, 120 apart. What still shows at -238 is
    // the strip that the next tap has to hit, 20 below the top of the view.
    EXPECT_NEAR(counter->position.y, -238, 0.01);

    player.tap({900, game.view.top + 20});
    player.wait(seconds(2.5));
    EXPECT_NEAR(counter->position.y, -118, 0.01);
    player.wait(seconds(1));
    EXPECT_FALSE(counter->open);
    // An exact list: up by itself, down on the tap, and up again by itself.
    EXPECT_THAT(player.seen("sound"), ElementsAre("checkbox_exit", "checkbox_enter", "checkbox_exit"));
}

TEST_F(Nuts, ThePopInCounterSettlesInItsCornerOfAZoomedView) {
    // Half the room's width, hence the scale of 0.5. The corner shrinks with it: 450 from the
    // view's left edge corresponds to 900 in the whole room.
    start_camera(game, screen_centre, {.width = 512});
    const auto counter = game.create<RewardNutCounter>(host->fit().indicator_pos());
    player.wait(seconds(5));
    EXPECT_NEAR(counter->position.x, game.view.left + 450, 0.1);
    EXPECT_NEAR(counter->position.y, game.view.top + 5, 0.1);
    EXPECT_NEAR(counter->scale.x, 0.5, 0.01);
}

TEST_F(Nuts, ASquirrelWearsTheChosenCostume) {
    shop.wear(5);
    host->set_sprite(host->load_sprite("spr_squirrel", "sd/mg_6_assets/belka_fas.json"));
    EXPECT_EQ(dress_squirrel(*host), 5);
    EXPECT_EQ(host->skeleton().skin(), "skin_5");
}

TEST_F(Nuts, AFlyingNutPaysOnLandingWithOrWithoutACounter) {
    // Flown without a counter in the room: the nut is still paid, and it calls back once.
    game.create<FlyingNut>({100, 400}, {}, NutFlight{.when_landed = counted()});
    frames_until([&] { return calls == 1; });
    EXPECT_EQ(shop.nuts_count(), 1);

    const auto counter = hang_counter();
    const auto nut = game.create<FlyingNut>({100, 400}, {}, NutFlight{.nuts_count = 5, .when_landed = counted()});
    // The nut has reached the counter, but its last animation is only beginning. The total must
    // still be 1 here and become 6, for the 5 nuts it carries, by the time the callback comes.
    frames_until([&] { return nut->animation() == "action"; });
    EXPECT_EQ(nut->position, (Vec2{900, -47}));
    EXPECT_EQ(shop.nuts_count(), 1);
    frames_until([&] { return calls == 2; });
    EXPECT_EQ(shop.nuts_count(), 6);
}

TEST_F(Nuts, AShowerCallsBackWhenEveryNutIsInAndGivesTheCounterBack) {
    const auto counter = hang_counter();
    // Some flights take far longer than others.
    const NutShower shower{.nut_count = 30,
                           .nuts_creation_delay_min = 1,
                           .nuts_creation_delay_max = 1,
                           .area = {-900, 0, 900, 100},
                           .when_landed = counted()};
    game.create<NutStream>({}, {}, shower);
    frames_until([&] { return calls == 1; });
    EXPECT_EQ(shop.nuts_count(), 30);

    // The callback comes when the nuts are in; the second after it leaves time for the counter to
    // close and get back its touch and its depth, and for the cover over the room to go.
    player.wait(seconds(1));
    EXPECT_FALSE(game.exists<TapBlocker>());
    EXPECT_TRUE(counter->touch_enabled && !counter->open);
    EXPECT_EQ(counter->depth, -100);

    // With no nuts to wait for, the callback comes from within create(): calls goes from 1 to 2
    // without a frame being run.
    game.create<NutStream>({}, {}, NutShower{.nut_count = 0, .when_landed = counted()});
    EXPECT_EQ(calls, 2);
}

TEST_F(Nuts, NutsThatOnlyShowARewardNeverShowMoreThanIsOwned) {
    const auto counter = hang_counter();
    // The counter now goes by the nuts that land instead of by the shop's total. Four land while
    // two are owned, so it has to stop at 2, and the shop must not be paid a second time.
    counter->draw_actual_amount_of_nuts = false;
    shop.change_nuts_amount(2);
    game.create<NutStream>({}, {}, NutShower{.nut_count = 4, .already_paid = true, .when_landed = counted()});
    frames_until([&] { return calls == 1; });
    EXPECT_EQ(counter->nuts_amount, 2);
    EXPECT_EQ(shop.nuts_count(), 2);
}

TEST(NutsPanel, ShowsOneMoreNutForEachOwnedUpToEight) {
    // Pictures are switched on because the test reads pixels from the screen.
    Player player(Room::empty_template, {}, {.options = {.pictures = true}});
    Game& game = player.game();
    for (const std::string name : {"spr_bar", "spr_count_circle", "spr_nut"}) {
        game.state<Sprites>().load_sprite(name, "sd/mg_20_assets/" + name + ".png");
    }
    game.create<NutBar>();
    // Takes one line of the screen, row 456 from column 370 to the right edge, at four bytes a
    // pixel. A frame is run first so that the latest change has been drawn.
    const auto row_of_nuts = [&] {
        player.wait();
        const Image shot = game.graphics.screenshot();
        const auto line = shot.pixels.begin() + 456 * shot.width * 4;
        return std::vector(line + 370 * 4, line + shot.width * 4);
    };
    player.wait(seconds(1));
    for (int owned = 1; owned <= 9; ++owned) {
        const auto before = row_of_nuts();
        game.state<Shop>().change_nuts_amount(1);
        // The first eight nuts each change the line; the ninth leaves the row as it was with
        // eight.
        EXPECT_EQ(row_of_nuts() != before, owned <= 8) << owned;
    }
}

}  // namespace
}  // namespace tt
