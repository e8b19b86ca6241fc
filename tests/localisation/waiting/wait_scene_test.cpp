/*
 * Plays the small scenes that fill the wait for a language pack, and checks what they tell
 * analytics. start_waiting() picks the scene, puts in a downloader that never finishes and taps a
 * flag; the test then taps the pieces itself or follows the hint hands. told() turns the reports
 * into short lines and empties the record, so each call covers just what came after the one
 * before.
 */
#include <gmock/gmock.h>

#include "core/hints/hands.h"
#include "localisation/language_player.h"
#include "localisation/waiting/pieces.h"

namespace tt {
namespace {

using testing::ElementsAre;

struct WaitSceneTest : testing::Test {
    // A download that never ends, with that scene to wait in.
    void start_waiting(int scene) {
        // Scene and downloader have to be set before the tap, which starts the download and opens
        // the scene.
        player.game().state<Remote>().waiting_game = scene;
        player.script_packs();
        player.tap_flag("de");
    }

    // What analytics was told since the last call, as "scene action value".
    std::vector<std::string> told() {
        std::vector<std::string> events = player.analytics("game_load");
        for (std::string& event : events) {
            // With braces and quotes gone and colons turned into blanks, {"field":{"enter":"2"}}
            // reads field enter 2.
            std::erase_if(event, [](char c) { return c == '{' || c == '}' || c == '"'; });
            std::ranges::replace(event, ':', ' ');
        }
        player.forget_events();
        return events;
    }

    LanguagePlayer player{{.language = ""}};
};

TEST_F(WaitSceneTest, InTheForestTheHandLeadsFromHoleToHole) {
    start_waiting(1);
    const auto squirrel = player.game().find<WaitSquirrel>();
    ASSERT_TRUE(player.follow_hints_until([&] { return squirrel->animation() == "action_jump_1"; }));
    player.wait(seconds(2));
    player.tap(*squirrel);
    for (int i = 0; i < 2; ++i) player.tap(*player.instances("lang_owl_podklad").at(0));

    ASSERT_TRUE(player.wait_until([&] { return !squirrel->visible; }));
    // A tap on the hidden squirrel counts for nothing: the list below has a single tap_squirrel.
    player.tap(*squirrel);
    ASSERT_TRUE(player.follow_hints_until([&] { return squirrel->animation() == "action_jump_2"; }));
    ASSERT_TRUE(player.follow_hints_until([&] { return squirrel->animation() == "action_jump_1"; }));
    EXPECT_THAT(told(),
                ElementsAre("forest enter 1", "forest tap_num_first 1", "forest tap_squirrel 1", "forest tap_owl 1",
                            "forest tap_owl 2", "forest tap_num_second 1", "forest tap_num_first 2"));
}

TEST_F(WaitSceneTest, CancellingClearsItAwayAndTheNextOneKnows) {
    start_waiting(1);
    player.wait(seconds(11));
    ASSERT_TRUE(player.game().exists<HintHand>());
    player.back();
    // ScriptedPacks only notes the cancel, so the test sends the news itself.
    player.hear(PackMessage::Status::cancel);
    EXPECT_FALSE(player.game().exists<WaitPiece>() || player.game().exists<HintHand>());

    start_waiting(2);
    player.back();
    // The eleven seconds fall under spent_15 and the short second visit under spent_5; the number
    // after enter goes on from one scene to the next.
    EXPECT_THAT(told(), ElementsAre("forest enter 1", "forest tap_num_first 0", "forest tap_num_second 0",
                                    "forest spend_time spent_15", "field enter 2", "field tap_num 0",
                                    "field spend_time spent_5"));
}

TEST_F(WaitSceneTest, InTheFieldBalloonsKeepComingAfterTheBasketIsFull) {
    start_waiting(2);
    const auto balloon = player.instances("lang_balloon").at(0);
    const auto squirrel = player.game().find<WaitSquirrel>();
    for (int fruit = 0; fruit < 5; ++fruit) {
        ASSERT_TRUE(player.follow_hints_until([&] { return squirrel->animation() == "action_4"; }, seconds(20)));
        ASSERT_TRUE(player.wait_until([&] { return balloon->animation() == "idle"; }));
    }
    EXPECT_THAT(told(), testing::IsSupersetOf({"field tap_balloon 5", "field tap_num 5"}));

    player.tap(balloon->get_bone_state("zastavka2_bool4").value().position + Vec2{30, 0});
    player.tap(*balloon);
    player.tap(*player.instances("lang_bag_podklad").at(0));
    player.tap(*squirrel);
    // The four taps give one report each, in this order. The sixth balloon counts in tap_num but
    // no longer as tap_balloon.
    EXPECT_THAT(told(),
                ElementsAre("field tap_box 1", "field tap_num 6", "field tap_basket 1", "field tap_squirrel 1"));
}

}  // namespace
}  // namespace tt
