/*
 * Plays the room where a number is traced with three tools in turn, and the dance room where a
 * number is picked. polish_one_pass waits for the tool that is due and drags it along its path
 * until the pass is over, and polish_neatly does three such passes. The number in play is the
 * journey's game_set, which moves on to the next once a number is finished. The tests read that
 * value together with analytics, voices, sounds and the current room.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/hints/hands.h"
#include "engine/graphics/artwork.h"
#include "levels/numbers/common/tracing_tools.h"
#include "support/linked_assets.h"
#include "support/player.h"

namespace tt {
namespace {

using enum Room;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

int carried_number(const Player& player) { return player.game().state<Journey>().game_set; }

// The steps of the polish that analytics was told of, for one number.
std::vector<std::string> steps(const Player& player, int number) {
    // The key ends with the opening quote of the value, so number 2 does not match number_20, and
    // reports whose value is an object are left out. For number 20, {"number_20":"wax_2_start"}
    // yields wax_2_start.
    const std::string key = "{\"number_" + std::to_string(number) + "\":\"";
    std::vector<std::string> found;
    for (const std::string& text : player.analytics("mini_games_all_session")) {
        if (text.starts_with(key)) found.push_back(text.substr(key.size(), text.find('"', key.size()) - key.size()));
    }
    return found;
}

// Takes the next tool along the whole number.
void polish_one_pass(Player& player) {
    const auto is_still = [&] { return player.game().find<TracedNumber>()->animation() == "idle"; };
    // A number may need several strokes, so the next tool is awaited and dragged again until the
    // number leaves its idle animation, which marks the end of the pass.
    do {
        player.drag(await_tool(player)->follower().way_ahead());
    } while (is_still());
}

void polish_neatly(Player& player) {
    for (int pass = 0; pass < 3; ++pass) polish_one_pass(player);
}

TEST(Polish, TheHintsAlonePolishEveryNumberAndGoOnToTheNext) {
    for (const bool sound : {true, false}) {
        Player player(polish, 0, {.sound = sound});
        for (int number = 0; number <= 20; ++number) {
            SCOPED_TRACE(number);
            // After 20 the room starts again with 0, so a change of the journey's number tells
            // when one is finished.
            const int next = number == 20 ? 0 : number + 1;
            ASSERT_TRUE(player.follow_hints_until([&] { return carried_number(player) == next; }));
            EXPECT_EQ(player.room(), polish);
        }
        EXPECT_EQ(std::ranges::count(player.seen("voice"), "gg_1_polish"), 21);
        EXPECT_EQ(std::ranges::count(player.seen("sound"), "g_polirovka_polish"), 21);
    }
}

// The number is the room's largest picture. It comes out of the closed bag, which hides it wholly at first, so the
// room's first frame, which decodes all the others, need not decode it too.
TEST(Polish, TheNumberIsDecodedAfterTheRoomsFirstFrameWhileStillInTheBag) {
    Player player(polish, 20, {.options = {.pictures = true}});
    const auto& sprites = player.game().state<Sprites>();
    // A slot whose artwork has no pixels counts as not decoded yet.
    const auto holds_pixels = [&](const char* slot) { return sprites.slot(slot)->artwork().pixel_count() > 0; };
    player.wait();
    EXPECT_TRUE(holds_pixels("spr_g14_background"));
    EXPECT_FALSE(holds_pixels("spr_g14_number"));
    player.wait();
    EXPECT_TRUE(holds_pixels("spr_g14_number"));
}

TEST(Polish, ReportsEachDigitOfEachPassAndTheTimeOfTheFinishedNumber) {
    Player player(polish, 20);
    polish_neatly(player);
    ASSERT_TRUE(player.wait_until([&] { return carried_number(player) == 0; }));
    player.wait(20);

    // One entry, then a start and a success for both digits in three passes: 1 + 3 * 2 * 2 = 13.
    EXPECT_THAT(steps(player, 20),
                ElementsAre("enter", "wipe_2_start", "wipe_2_success", "wipe_0_start", "wipe_0_success", "wax_2_start",
                            "wax_2_success", "wax_0_start", "wax_0_success", "polish_2_start", "polish_2_success",
                            "polish_0_start", "polish_0_success"));
    // gg_polishing_0 belongs to the number that follows 20, so it is looked for after the change
    // and a short wait.
    EXPECT_THAT(player.seen("voice"), testing::IsSupersetOf({"gg_polishing_20", "gg_1_dust2", "gg_1_wax_num",
                                                             "gg_1_polish", "gg_polishing_0"}));
    EXPECT_THAT(player.analytics("mini_games_all_session"),
                Contains(HasSubstr(R"({"number_20":{"polish":{"spend_time":)")));
    EXPECT_THAT(player.analytics("mini_games_all_session"), Not(Contains(HasSubstr("to_map"))));
    EXPECT_FALSE(effect_is_playing(player.game(), Sound::polisher));
}

TEST(Polish, OneDigitHasOneWordAPassAndHearsItsOwnLines) {
    Player player(polish, 4);  // of two strokes
    player.wait(5);
    // All three tools are tapped, and the reports show a single wipe_start.
    for (const char* tool : {"g14_soap", "g14_shower", "g14_towel"}) player.tap(*player.instances(tool).at(0));
    EXPECT_THAT(steps(player, 4), ElementsAre("enter", "wipe_start"));

    polish_neatly(player);
    // Two strokes, yet one start and one success in each pass: reports go by digit, not by stroke.
    EXPECT_THAT(steps(player, 4), ElementsAre("enter", "wipe_start", "wipe_success", "wax_start", "wax_success",
                                              "polish_start", "polish_success"));
    EXPECT_THAT(player.seen("voice"), testing::IsSupersetOf({"gg_1_dust", "gg_1_wax", "gg_1_polish"}));
}

TEST(Polish, ThePolisherStaysInItsCornerWhileItsHeadFollowsTheFinger) {
    Player player(polish, 1);
    // Two passes leave the third tool, the polisher, whose type is g14_shower.
    polish_one_pass(player);
    polish_one_pass(player);
    const Ref<TracingTool> polisher = await_tool(player);
    ASSERT_EQ(polisher->type().name(), "g14_shower");
    const std::vector<Vec2> way = polisher->follower().way_ahead();
    player.playtest().down(0, way.front());
    for (int step = 1; step <= 4; ++step) {
        // Ends at 4/8, halfway between the ends of the path, so the tool is caught in mid-stroke.
        player.playtest().move(0, lerp(way.front(), way.back(), step / 8.0));
        player.wait();
    }
    const Vec2 expected = polisher->follower().place();
    const auto head = polisher->skeleton().bone_in_room("move", polisher->placement());
    ASSERT_TRUE(head);
    EXPECT_EQ(polisher->position, (Vec2{950, 50}));
    // The head moves by a bone while the tool's own position stays put, so the bone is compared
    // with the follower's place, to half a unit.
    EXPECT_NEAR(head->position.x, expected.x, 0.5);
    EXPECT_NEAR(head->position.y, expected.y, 0.5);
    player.playtest().up(0);
}

TEST(Polish, HomeAndTheBackKeyLeadStraightBackToTheDance) {
    for (const bool by_key : {false, true}) {
        Player player(polish, 9);
        player.wait(seconds(12));  // long enough for the time to be told
        by_key ? player.back() : player.tap(home_button_place);
        ASSERT_TRUE(player.wait_for(dance_picker, 20));
        EXPECT_THAT(player.seen("room"), Not(Contains("rm_way_to_menu")));
        EXPECT_THAT(player.analytics("mini_games_all_session"), Not(Contains(HasSubstr("to_map"))));
        EXPECT_THAT(player.analytics("mini_games_all_session"),
                    Contains(HasSubstr(R"({"number_9":{"polish":{"spend_time":)")));
    }
}

TEST(Polish, WithoutItsTraceTheNumberGoesBackToTheDance) {
    const LinkedAssets assets;
    assets.take_away("trace/trace_3.json");
    // take_away returns the path it cleared, so a new trace can be written there. Number 3 thus
    // has no trace and number 14 a single point; both must lead back to the dance with one fault
    // noted.
    std::ofstream(assets.take_away("trace/trace_14.json")) << R"({"points": [{"x": 1, "y": 1, "r": 1, "p": 1}]})";
    for (const int number : {3, 14}) {
        Player player(polish, number, {.options = {.game = {.assets = assets.path()}}});
        EXPECT_TRUE(player.wait_for(dance_picker, 3));
        EXPECT_EQ(player.take_faults().size(), 1U);
    }
}

TEST(Dance, ATapOnEachDancerPolishesThatNumber) {
    Player player;
    for (int number = 0; number <= 20; ++number) {
        player.enter(dance_picker);
        player.wait(seconds(1));
        // The dancers must be listed in the order of their numbers, since the index picks the one
        // to tap and is then compared with the journey's number.
        const auto dancers = player.instances("dance_num");
        ASSERT_EQ(dancers.size(), 21U);
        player.tap(dancers[number]->position);
        ASSERT_TRUE(player.wait_for(polish, 20)) << number;
        EXPECT_EQ(carried_number(player), number);
    }
}

TEST(Dance, AHandOnADancerLeadsToItsPolish) {
    for (const bool sound : {true, false}) {
        Player player(dance_picker, {}, {.sound = sound});
        ASSERT_TRUE(player.follow_hints_to(polish, seconds(10))) << (sound ? "sound" : "silent");
    }
}

TEST(Dance, InvitesEvery35SecondsAndHomeOrTheBackKeyLeadToTheMenu) {
    for (const bool sound : {true, false}) {
        Player player(dance_picker, {}, {.sound = sound});
        // One invitation has come by now; 70 seconds more bring two others, 35 apart. The silent
        // run expects the same counts.
        player.wait(seconds(3) + 1);
        EXPECT_EQ(player.seen("voice").size(), 1U);
        player.wait(seconds(70));
        EXPECT_EQ(player.seen("voice").size(), 3U);
        EXPECT_THAT(player.analytics("mini_games_all_session"), ElementsAre(R"({"enter":""})"));
        EXPECT_EQ(player.seen("sound"), std::vector<std::string>{"dance_tune"});
        // The two ways out are shared between the runs: the back key with sound, the home button
        // without.
        sound ? player.back() : player.tap(home_button_place);
        EXPECT_TRUE(player.wait_for(menu, seconds(5)));
    }
}

}  // namespace
}  // namespace tt
