/*
 * Plays the home room through a simulated child and checks what she sees, hears and pays there:
 * the furniture mode and its zooms, the squirrel's refusals and wishes, and the purchase dialog.
 * Resident writes the saved shop state first and enters the hub afterwards, so a test starts from
 * a known number of nuts and a known fullness. The longer tests only follow the game's own hints
 * until a goal is reached, then compare the nuts, the looks owned, the rooms passed and the
 * analytics. The furniture tutorial at the end starts from a plain Player instead, because
 * Resident marks that tutorial as finished.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/view/camera.h"
#include "hub/common/purchase_dialog.h"
#include "hub/home/furniture.h"
#include "hub/home/home.h"
#include "hub/home/squirrel.h"
#include "hub/home/tutorial.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "progress/tracks.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// A child at home who has been through the first tutorials.
struct Resident : Player {
    // The state is set before the hub is entered, so that the room comes up with it. Events are
    // forgotten between the two: the setup leaves no trace in seen() or analytics(), but this
    // first entry into the hub does, and later counts of rm_hub include it.
    explicit Resident(int nuts, int fullness, PlayerSetup setup = {}) : Player(std::move(setup)) {
        shop.set_hub_tutorial_stage(HubTutorial::done);
        shop.finish_furniture_tutorial();
        // change_nuts_amount() adds a difference, so what is already owned is taken off. With 2
        // nuts owned and 5 asked for, it adds 3.
        shop.change_nuts_amount(nuts - shop.nuts_count());
        shop.set_squirrel_hunger(fullness);
        forget_events();
        enter(Room::hub);
        wait(seconds(1));
    }

    Ref<HubHome> home() const { return game().find<HubHome>(); }
    // Gives an empty Ref when no button offers the choice, so a caller that dereferences the
    // result at once relies on the button being on screen.
    Ref<HubRoundButton> button(HubChoice choice) const {
        for (const auto& button : game().all<HubRoundButton>()) {
            if (button->choice == choice) return button;
        }
        return {};
    }
    void open_furniture() {
        tap(*button(HubChoice::furniture));
        wait(seconds(1));
    }

    // Initialised after the Player base and before the constructor's body, which already uses it.
    Shop& shop = game().state<Shop>();
};

TEST(Home, EveryHintPointTapsItsOwnPieceAndTheZoomSetsAsideWhatStandsInFront) {
    Resident player(0, 100, {.options = {.game = {.window = {1024, 768}}}});
    player.open_furniture();
    ASSERT_TRUE(player.home()->in_furniture_mode());
    // The hint points are tapped while the whole room is in view. A pass therefore has to end with
    // the zoom closed, or the next tap would fall on the enlarged picture.
    for (int row = 0; row < furniture_pieces; ++row) {
        player.tap(furniture_rows[row].hint);
        player.wait(2);
        EXPECT_EQ(player.home()->zoomed_row(), row) << furniture_rows[row].type;
        // Only the pieces listed as standing in front of this row may lose their touch; a piece
        // left untouchable by an earlier zoom would fail here on the next row.
        const auto in_front = pieces_in_front_of(row);
        for (const auto& piece : player.game().all<FurniturePiece>()) {
            const bool set_aside = std::ranges::find(in_front, piece->row) != in_front.end();
            EXPECT_EQ(piece->touch_enabled, !set_aside) << furniture_rows[row].type << " zoomed";
        }
        // One frame for each look that can be bought, 1 to 3.
        EXPECT_EQ(player.game().count<VariantFrame>(), 3);
        player.tap(*player.game().find<ShopCloseButton>());
        player.wait(seconds(2));
        EXPECT_FALSE(player.home()->zoomed());
        EXPECT_TRUE(player.home()->in_furniture_mode()) << "a zoom is left first, the furniture mode after";
    }
}

TEST(Home, TheHungrySquirrelRefusesTheShopsWithOneVoiceAndTheFedOneGoesIn) {
    // The two values stand on either side of the limit: at 25 the squirrel still refuses, at 26
    // she lets the child in.
    for (const int fullness : {25, 26}) {
        Resident player(3, fullness);
        const auto furniture = player.button(HubChoice::furniture);
        player.tap(*furniture);
        // A second press must not start a second refusal on top of the first. The Ref is tested
        // because the button may be gone once the first press has been accepted.
        if (furniture) player.tap(*furniture);
        player.wait(seconds(1));
        const auto voices = player.seen("voice");
        // Both kinds of refusal are counted together, so the check does not depend on which line
        // is spoken.
        const long refusals = std::ranges::count_if(voices, [](const std::string& voice) {
            return voice.starts_with("gm_tutorial_hunger_") || voice == "cg_shop_11_let";
        });
        EXPECT_EQ(refusals, fullness == 25 ? 1 : 0);
        EXPECT_EQ(player.home()->in_furniture_mode(), fullness == 26);
    }
}

TEST(Home, AChosenLookOutOfRangeShowsTheNearestAndTheBooksOldLookHasNoOutline) {
    Player player;
    Shop& shop = player.game().state<Shop>();
    // Both values lie outside the looks 0 to 3: 7 is brought down to 3 and -2 up to 0. They are
    // stored before the hub is entered, so that the pieces are built from them. The pieces with
    // nothing stored show 0 too, which is why one expectation below serves them all.
    shop.shops_file.edit("map_interrior_chosen").set("spr_sofa_", 7);
    shop.shops_file.edit("map_interrior_chosen").set("spr_clock_", -2);
    player.enter(Room::hub);
    player.wait(2);
    for (const auto& piece : player.game().all<FurniturePiece>()) {
        const std::string_view type = furniture_rows[piece->row].type;
        EXPECT_EQ(piece->shown_look, type == "spr_sofa_" ? 3 : 0) << type;
    }
}

// With no more than its hints, a child at home spends her nuts on furniture, comes back to the room and plays on.
TEST(Home, TheHintsLeadAFullSquirrelThroughTheFurnitureAndOnToPlay) {
    // Run once in silence, so that the hints have to lead without a voice to be heard.
    for (const bool sound : {true, false}) {
        Resident player(2, 100, {.sound = sound});
        // Asked for before the play begins, so that the room reached at the end can be compared
        // with it.
        const Room next = player.game().state<Progress>().next_or_random_level();
        ASSERT_TRUE(player.follow_hints_until([&] { return player.room() != Room::hub; }, seconds(240)));
        EXPECT_EQ(player.room(), next);
        EXPECT_EQ(player.shop.nuts_count(), 0);
        int looks_bought = 0;
        for (const auto& row : furniture_rows) {
            // An owned look adds 1. Two nuts end as two looks and an empty purse, so a look cost 1
            // here, and 2 spent of 2 is the 100 per cent reported below.
            for (int look = 1; look <= 3; ++look) looks_bought += player.shop.owns_furniture(row.type, look);
        }
        EXPECT_EQ(looks_bought, 2);
        const auto behaviour = player.analytics("shop_behavior*1");
        EXPECT_THAT(behaviour, Contains(HasSubstr("total_purch+2")));
        EXPECT_THAT(behaviour, Contains(HasSubstr(R"({"spend_nuts":{"goods_shop_interrior":"100"}})")));
        EXPECT_THAT(behaviour, Contains(HasSubstr(R"({"spend_nuts":{"total":"100"}})")));
        EXPECT_THAT(player.analytics("shop_enter_undefined"), Contains(HasSubstr(R"({"exit":"visit_shop_1"})")));
        EXPECT_THAT(player.analytics("shop_behavior*0"), Contains(HasSubstr("last_activity_")));
        EXPECT_THAT(player.analytics("goods_shop_interrior"), Contains(HasSubstr(R"({"exit":"to_game"})")))
            << "the play button names the shop opened last";
    }
}

// Six nuts, and nothing left to furnish but one look of the fireplace: the hints lead to both shops, in either order.
TEST(Home, TheHintsLeadThroughTheFurnitureAndTheShowroomBackHomeAndOnToPlay) {
    for (const bool sound : {true, false}) {
        Resident player(6, 100, {.sound = sound});
        for (const auto& row : furniture_rows) {
            for (int look = 1; look <= 3; ++look) {
                // Bought at a price of 0, so the six nuts stay whole. One look at 1 nut and one
                // costume at 5 then use them up exactly.
                if (row.type != "spr_chimney_" || look != 2) player.shop.buy_furniture(row.type, look, 0);
            }
        }
        const Room next = player.game().state<Progress>().next_or_random_level();
        // Waits for the level itself and not just for leaving the hub, because the way there
        // passes through the showroom and back.
        ASSERT_TRUE(player.follow_hints_until([&] { return player.room() == next; }, seconds(400)));
        EXPECT_EQ(player.shop.nuts_count(), 0);
        EXPECT_TRUE(player.shop.owns_furniture("spr_chimney_", 2));
        EXPECT_THAT(player.seen("room"), Contains("rm_mg_21"));
        // The first of the two is Resident's own entry, the second is the return from the
        // showroom.
        EXPECT_EQ(std::ranges::count(player.seen("room"), "rm_hub"), 2) << "the showroom's close button comes home";
        EXPECT_THAT(player.analytics("shop_behavior*1"), Contains(HasSubstr(R"({"spend_nuts":{"total":"100"}})")));
        EXPECT_EQ(player.analytics("shop_behavior*0").size(), 1u) << "coming back from a shop is the same visit";
    }
}

// One nut and nothing to furnish: a hungry squirrel is fed once on the way to play, and one that the cafe would send
// back out is not sent in.
TEST(Home, WithOneNutTheHintsLeadToPlayThroughTheCafeAtMostOnce) {
    // At 85 the squirrel needs no feeding and the nut is kept; at 79 the hints go by way of the
    // cafe, where the nut is spent.
    const std::pair<int, int> fullness_and_cafe_visits[] = {{85, 0}, {79, 1}};
    for (const auto& [fullness, cafe_visits] : fullness_and_cafe_visits) {
        for (const bool sound : {true, false}) {
            SCOPED_TRACE(fmt::format("fullness {}, sound {}", fullness, sound));
            Resident player(1, fullness, {.sound = sound});
            for (const auto& row : furniture_rows) {
                // With every look owned, and no costume to be had for a single nut, the cafe is
                // the one shop left where the nut can go.
                for (int look = 1; look <= 3; ++look) player.shop.buy_furniture(row.type, look, 0);
            }
            const Room next = player.game().state<Progress>().next_or_random_level();
            ASSERT_TRUE(player.follow_hints_until([&] { return player.room() == next; }, seconds(120)));
            EXPECT_EQ(std::ranges::count(player.seen("room"), "rm_mg_20"), cafe_visits);
            EXPECT_EQ(player.shop.nuts_count(), 1 - cafe_visits);
        }
    }
}

TEST(Home, ThePurchaseDialogHangsFromTheTopOfTheZoomedViewAndTheMiddleOneLower) {
    Resident player(20, 100, {.options = {.game = {.window = {1024, 768}}}});
    player.open_furniture();
    // Row 9 has to be the sofa, since it is the sofa's looks that are checked as unbought below.
    // Reordering the rows would make that check pass for the wrong piece.
    player.tap(furniture_rows[9].hint);
    player.wait(seconds(3));
    for (const int variant : {1, 2}) {
        const auto frames = player.game().all<VariantFrame>();
        // Searched for by its variant, so the order in which the game lists the frames does not
        // matter.
        const auto frame = std::ranges::find_if(frames, [&](const auto& each) { return each->variant == variant; });
        ASSERT_NE(frame, frames.end());
        player.tap((*frame)->cart->position);
        // A few frames more than the ten that the dialog's fade takes, so that it is fully open
        // before it is measured, and later fully gone.
        player.wait(12);
        const auto dialog = player.game().find<ShopPurchaseDialog>();
        ASSERT_TRUE(dialog);
        const Rect view = player.game().view;
        // The scale is 0.7 when the view is 1024 wide and shrinks with the zoom: a view 512 wide
        // would give 0.35.
        EXPECT_NEAR(dialog->frame_scale(), 0.7 * view.width() / 1024, 1e-9);
        // The dialog's position is its centre, so half its height is taken off to find the top
        // edge. Variant 1 touches the top of the view. Variant 2 hangs 25.4 units lower, scaled
        // with the frame: at a scale of 0.35 that is 8.89.
        const double top = dialog->position.y - dialog->size().y / 2;
        EXPECT_NEAR(top - view.top, variant == 2 ? 25.4 * dialog->frame_scale() : 0, 1e-6);
        // The back key closes only the dialog and buys nothing. The zoom has to stay, because the
        // next pass looks for its frames again.
        player.back();
        player.wait(12);
        EXPECT_FALSE(player.game().exists<ShopPurchaseDialog>());
        EXPECT_FALSE(player.shop.owns_furniture("spr_sofa_", variant));
    }
}

TEST(Home, WithNoNutsEveryHelpTurnPointsAtPlayAndTheHungrySquirrelSaysSoByTurns) {
    Resident player(0, 40);
    player.wait(seconds(7 * 4 + 1));
    const auto voices = player.seen("voice");
    std::vector<std::string> play_voices;
    // Other lines may be spoken in between, so only the two that point at play are kept. Either
    // may come first, but the same one twice running fails.
    std::ranges::copy_if(voices, std::back_inserter(play_voices),
                         [](const std::string& voice) { return voice == "gm_lets_play" || voice == "gm_hunger_4"; });
    ASSERT_EQ(play_voices.size(), 2u);
    EXPECT_NE(play_voices[0], play_voices[1]);
    EXPECT_FALSE(player.game().find<ThinkingBubble>()->visible) << "play is no wish";
}

TEST(Home, AWishForFurnitureShowsALookNotYetBoughtOfTheLeastFurnishedPiece) {
    Resident player(1, 100);
    for (const auto& row : furniture_rows) {
        if (row.type != "spr_plaid_") player.shop.buy_furniture(row.type, 1, 0);
    }
    player.shop.change_nuts_amount(1 - player.shop.nuts_count());
    const auto bubble = player.game().find<ThinkingBubble>();
    bubble->wish_furniture();
    player.wait(seconds(1));
    EXPECT_TRUE(bubble->visible);
    // The chimney has a look bought, so the plaid, with none, is preferred; both cost 1.
    const Sprites& sprites = player.game().state<Sprites>();
    // Sprites are compared by address, which works because the bubble holds the same object as the
    // shared slot.
    const Sprite* wished = bubble->wished().get();
    // Which of the three unbought looks is shown is left open, so any of them passes.
    EXPECT_TRUE(wished == sprites.slot("spr_plaid_1").get() || wished == sprites.slot("spr_plaid_2").get() ||
                wished == sprites.slot("spr_plaid_3").get());
    // Together with the second already waited this makes 5.5 s since the wish, enough for the hold
    // of 3 s and the fading on both sides of it.
    player.wait(seconds(4.5));
    EXPECT_FALSE(bubble->visible) << "it fades after holding for 3 s";
}

TEST(Home, TheBubbleShowsEachKindOfWishAndTheFoodIsTheDearestThatFits) {
    Resident player(5, 40);
    // Stops the help turns first, so that the wishes called for below are the ones the bubble
    // shows.
    player.home()->stop_hints();
    const auto bubble = player.game().find<ThinkingBubble>();
    const Sprites& sprites = player.game().state<Sprites>();
    // With 5 nuts the dearest food price that fits is 4. It is asserted because the food looked up
    // next rests on it.
    ASSERT_EQ(player.shop.best_affordable_price(), 4);
    const int food = player.shop.food_at_price(4, false);
    bubble->wish_food();
    player.wait(seconds(2));
    EXPECT_EQ(bubble->wished().get(), sprites.slot(fmt::format("spr_item_{}", food)).get());
    // The two wishes go through the same checks by way of pointers to the bubble's methods.
    for (const auto wish : {&ThinkingBubble::wish_furniture, &ThinkingBubble::wish_costume}) {
        // Only a change of picture is asked for, since the look or costume picked is not fixed.
        const SpriteRef before = bubble->wished();
        ((*bubble).*wish)();
        player.wait(seconds(2.5));
        EXPECT_TRUE(bubble->visible);
        EXPECT_TRUE(bubble->wished() && bubble->wished().get() != before.get());
    }
}

TEST(Home, AtFullness92TheFoodWishIsThePlainestAndTheFurnitureTutorialIsKept) {
    Resident player(1, 92);
    // Undoes the finish that Resident recorded, but only after the room is up, so that the
    // tutorial does not start. The last check then shows that a wish for food leaves it still to
    // come.
    player.game().state<Shop>().shops_file.store("tutorial_v2_inter_shop", 0);
    player.game().find<ThinkingBubble>()->wish_food();
    player.wait(seconds(2));
    EXPECT_EQ(player.game().find<ThinkingBubble>()->wished().get(),
              player.game().state<Sprites>().slot("spr_item_1").get());
    EXPECT_FALSE(player.shop.furniture_tutorial_done());
}

// The first finish of the level of 7: the furniture's first visit, a gift of ten nuts, a look bought for them, and on
// to the rescue of 8, by nothing but the hints.
TEST(FurnitureTutorial, LeadsFromTheLevelOf7ThroughAPurchaseToTheRescueOf8) {
    for (const bool sound : {true, false}) {
        Player player({.sound = sound});
        Progress& progress = player.game().state<Progress>();
        Shop& shop = player.game().state<Shop>();
        shop.set_hub_tutorial_stage(HubTutorial::cafe_due);
        progress.open_level(Room::rescue_7);
        player.forget_events();
        // The set passed along names the level just finished, which is what sends the hints on to
        // the furniture.
        player.enter(Room::end_of_level, set_of(Room::rescue_7));
        ASSERT_TRUE(player.follow_hints_until([&] { return player.room() == Room::hub; }, seconds(60)));
        EXPECT_TRUE(shop.furniture_tutorial_done()) << "saved at once, so that it never comes twice";
        EXPECT_TRUE(player.game().find<HubHome>()->in_furniture_mode());
        // Read on arrival, before the gift, so that the gift of 10 and the look costing 10 must
        // cancel out at the end.
        const int nuts_before_gift = shop.nuts_count();

        // Recognised by the event of changing rooms, because the room itself may be unbuilt in
        // this program.
        ASSERT_TRUE(player.follow_hints_until([&] { return std::ranges::count(player.seen("room"), "rm_g8_game") > 0; },
                                              seconds(180)));
        // Taking the faults out accepts those about an unbuilt room, while any other still fails
        // the test.
        for (const std::string& fault : player.take_faults()) EXPECT_THAT(fault, HasSubstr("unbuilt room"));
        EXPECT_EQ(shop.nuts_count(), nuts_before_gift + 10 - 10);
        const auto voices = player.seen("voice");
        for (const char* line : {"cg_shop_8_let", "cg_shop_9_let", "gm_tutorial_buy", "gm_play_1"}) {
            EXPECT_THAT(voices, Contains(line));
        }
        EXPECT_THAT(player.analytics("shops_all_session"), Contains(HasSubstr("success")));
        EXPECT_THAT(player.analytics("shop_behavior*0"), Not(Contains(HasSubstr("total_purch+"))))
            << "going on from the furniture mode reports no shop";
    }
}

}  // namespace
}  // namespace tt
