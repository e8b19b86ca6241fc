/*
 * Drives the menu's row of level cards with drags, taps and switches, and checks where it comes to
 * rest, what is open and what is heard or logged. Each test starts a menu with chosen progress,
 * acts on cards by their distance from the middle one, and lets the row settle before it looks at
 * the room of the card there. Events are cleared just before the action whose sounds matter.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/overlays/ending_leaf.h"
#include "scene/room_change.h"
#include "scene/room_script.h"
#include "shell/menu_player.h"

namespace tt {
namespace {

using enum Room;
using Names = std::vector<std::string>;

std::vector<Room> open_cards(const Player& player) {
    std::vector<Room> open;
    for (const auto& card : player.game().all<LevelCard>()) {
        if (!card->locked()) open.push_back(card->target_room);
    }
    return open;
}

// Counts since the last forget_events, as seen returns everything noted from then on.
long times_heard(const Player& player, std::string_view sound) {
    const Names heard = player.seen("sound");
    return std::count(heard.begin(), heard.end(), sound);
}

TEST(Carousel, OpensCardsByProgress) {
    MenuPlayer player;
    EXPECT_EQ(open_cards(player), (std::vector{numbers_intro, counting_intro}));
    // Progress far along one track leaves counting_intro as the last open card. Only numbers_outro
    // opens one beyond it.
    player.game().state<Progress>().open_level(rescue_20);
    EXPECT_EQ(open_cards(player).back(), counting_intro);
    player.game().state<Progress>().open_level(numbers_outro);
    EXPECT_EQ(open_cards(player).back(), dance_picker);
}

TEST(Carousel, ComesToRestOnACardAfterEveryDrag) {
    // The step between the last two positions is the speed on release. 460 twice has no speed, so
    // distance alone decides, while 498 to 497 moves just one unit and still turns to the next
    // card.
    const struct {
        const char* what;
        std::vector<double> finger;  // where it is in each frame
        Room rests_on;
    } drags[] = {
        {"put down nearer the first card", {460, 460}, numbers_intro},
        {"put down nearer the second", {440, 440}, rescue_1},
        {"the slightest flick", {498, 497}, rescue_1},
        {"a hard flick", {412, 212}, ride_track_2},
        {"past the start", {700, 900}, numbers_intro},
    };
    for (const auto& drag : drags) {
        MenuPlayer player;
        player.playtest().down(0, player.card());
        for (const double x : drag.finger) {
            // A frame before each move gives every position a frame of its own. Without it the
            // moves would fall together and the speed would be lost.
            player.wait();
            player.playtest().move(0, {x, 200});
        }
        player.wait();
        player.playtest().up(0);
        EXPECT_EQ(player.settle(), drag.rests_on) << drag.what;
    }
}

TEST(Carousel, ATapFetchesAnOpenCardAndTheNextStartsItsLevel) {
    MenuPlayer player({rescue_2, numbers_intro});
    // An empty definition will do, as the test only checks that the room is entered.
    define_room(player.game(), rescue_2, {});
    player.forget_events();
    player.tap(player.card(2));
    EXPECT_EQ(player.settle(), rescue_2);
    // The row passes rescue_1 on its way, and that card must stay silent.
    EXPECT_EQ(player.seen("sound"), Names{"gm_selected_2"});

    player.tap(player.card());
    EXPECT_EQ(player.room(), rescue_2);
    EXPECT_EQ(player.game().state<Journey>().game_set, 2);
    EXPECT_EQ(player.analytics("start_all_session"), Names{R"({"main_menu":"tap_numbers"})"});
    player.take_faults();  // the level's files are not this test's concern
}

TEST(Carousel, ALockedCardStartsNothingAndLeadsBackToTheFurthestOpenOne) {
    MenuPlayer player({rescue_1});
    player.tap(player.card(1));
    EXPECT_EQ(player.settle(), rescue_1);
    player.drag({{800, 200}, {420, 200}}, 4);
    // The row has to rest on another card first, or the tap below would have no way back to prove.
    ASSERT_NE(player.settle(), rescue_1);
    player.tap(player.card());
    EXPECT_EQ(player.settle(), rescue_1);
}

TEST(Carousel, EveryCardHasItsIconAndSoundAndKeepsClearOfTheBottomRow) {
    MenuPlayer player({counting_outro, dance_picker, numbers_intro});
    const double row_top = player.instances("btn_scroll_carousel").front()->box()->top;
    for (const auto& card : player.game().all<LevelCard>()) {
        // Cleared for each card, so the single sound expected below is this card's own.
        player.forget_events();
        player.game().find<Carousel>()->scroll_to(card->index_in_row);
        player.wait(10);
        SCOPED_TRACE(room_name(card->target_room));
        ASSERT_TRUE(card->box());
        EXPECT_EQ(player.card(), card->box()->centre()) << "it spans the middle of the screen";
        EXPECT_LT(card->box()->bottom, row_top);
        // Cards whose room belongs to no set are not held to having a sound.
        if (set_of(card->target_room)) {
            EXPECT_EQ(player.seen("sound").size(), 1U);
        }
    }
}

TEST(Carousel, TheSwitchesScrollToTheFurthestOpenCardOfTheirTrack) {
    MenuPlayer player({aquarium, dance_picker, rescue_1});
    player.click("btn_scroll_carousel", 1);
    EXPECT_EQ(player.settle(), aquarium);
    player.click("btn_scroll_carousel", 0);
    EXPECT_EQ(player.settle(), numbers_outro);
    // Each switch logs its own click, so two clicks give two events.
    EXPECT_EQ(player.analytics("bottom_menu").size(), 2U);
}

TEST(Carousel, AnUnbuiltRoomGivesBackAWorkingMenuEvenBehindTheLeaves) {
    // The leaves hold back the card's sound: none right after entry, one once the row has settled.
    // Without leaves it is heard at once, and the same total of 1 shows that it is not repeated.
    for (const bool behind_leaves : {false, true}) {
        MenuPlayer player({rescue_2, rescue_1});
        if (behind_leaves) LeafTransition::ensure(player.game());
        player.forget_events();
        player.enter(unused_45);
        EXPECT_EQ(player.take_faults(), Names{"unbuilt room rm_unused_45"});
        EXPECT_EQ(times_heard(player, "gm_selected_1"), behind_leaves ? 0 : 1);

        EXPECT_EQ(player.settle(), rescue_1);
        EXPECT_EQ(times_heard(player, "gm_selected_1"), 1);
        EXPECT_FALSE(player.shows("ending_leaf") || player.shows("scTrans_f"));
        // Looking right is not enough, so a tap on the next card proves that the returned menu
        // still takes touches.
        player.tap(player.card(1));
        EXPECT_EQ(player.settle(), rescue_2);
    }
}

}  // namespace
}  // namespace tt
