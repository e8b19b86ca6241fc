/*
 * Plays the rooms where a number is traced with tools, driving virtual fingers frame by frame and
 * judging the outcome by rooms reached, analytics, voices, sounds and pixels. The helpers
 * await_tool() and way_ahead() supply the tool and the points still to cover, so a test never
 * needs to know a number's shape. A trace counts as finished once the number leaves its "idle"
 * animation, which is what ends the tracing loops.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/hints/hands.h"
#include "levels/numbers/common/tracing_tools.h"
#include "support/linked_assets.h"
#include "support/player.h"

namespace tt {
namespace {

using enum Room;
using testing::AnyOf;
using testing::ElementsAre;
using testing::StartsWith;

// The result of find() is dereferenced at once, so a TracedNumber has to be in the room; the loops
// call await_tool() first.
bool is_being_traced(const Player& player) { return player.game().find<TracedNumber>()->animation() == "idle"; }

// Takes the next tool along the whole number.
void trace_neatly(Player& player) {
    // One drag covers what way_ahead() gives at that moment. If the number is still idle
    // afterwards, as it may be between strokes or digits, the loop waits for the tool again and
    // drags on.
    do {
        player.drag(await_tool(player)->follower().way_ahead());
    } while (is_being_traced(player));
}

// Grabs the tool off centre and leads it a short way, wide of the line, while another finger pokes at it.
void scribble(Player& player, Random& random) {
    const auto wobble = [&](double most) { return polar(random.real(0, most), random.real(0, 360)); };
    std::vector<Vec2> way = await_tool(player)->follower().way_ahead();
    // Cuts the way short but never lengthens it: with 2 points left and 7 drawn it stays at 2. A
    // plain resize would append points at the origin and send the finger there.
    way.resize(std::min<std::size_t>(way.size(), random.between(3, 9)));
    player.playtest().down(0, way.front() + wobble(30));
    for (const Vec2 place : way) {
        for (int frame = 0; frame < 3; ++frame) {
            player.wait();
            player.playtest().move(0, place + wobble(45));
        }
        if (random.between(0, 3) == 0) player.tap(place, 1);
    }
    // The lift gets two frames to take effect before the caller reads the animation.
    player.playtest().up(0);
    player.wait(2);
}

// The steps that analytics was told of in that stage.
std::vector<std::string> steps(const Player& player, const std::string& stage) {
    // The key includes the opening quote of the value, so only a stage with a plain string
    // matches: for iron, "iron":"enter" yields enter, while a nested object is passed over.
    const std::string key = '"' + stage + "\":\"";
    std::vector<std::string> found;
    for (std::string text : player.analytics("numbers_all_session")) {
        if (text.find(key) == std::string::npos) continue;
        text.erase(0, text.find(key) + key.size());
        found.push_back(text.substr(0, text.find('"')));
    }
    return found;
}

TEST(Tracing, TheHintsAloneTakeEveryNumberThroughBathroomAndIron) {
    for (const bool sound : {true, false}) {
        for (int number = 0; number <= 20; ++number) {
            SCOPED_TRACE(number);
            Player player(bathroom, number, {.sound = sound});
            // Numbers above 10 have to pass through the iron and end at the clock; 0 to 10 go
            // straight from the bathroom to popit.
            if (number > 10) {
                ASSERT_TRUE(player.follow_hints_to(iron));
            }
            ASSERT_TRUE(player.follow_hints_to(number > 10 ? clock : popit));
            EXPECT_EQ(player.game().state<Journey>().game_set, number);
        }
    }
}

TEST(Tracing, AWobblyFingerThatKeepsLiftingGetsThrough) {
    Player player;
    // The fixed seed makes a failing run repeatable. One player goes through all the numbers, so
    // each starts with whatever the earlier ones left behind.
    Random random(7);
    for (int number = 0; number <= 20; ++number) {
        for (const auto& [room, tools] : {std::pair{bathroom, 3}, std::pair{iron, 1}, std::pair{polish, 3}}) {
            player.enter(room, number);
            for (int tool = 0; tool < tools; ++tool) {
                int tries = 0;
                do {
                    scribble(player, random);
                    // Allows 24 scribbles for a tool; the 25th fails the test, which would
                    // otherwise loop forever on a tool that makes no progress.
                    ASSERT_LT(++tries, 25) << "number " << number << ", tool " << tool;
                } while (is_being_traced(player));
            }
        }
    }
}

// How many pixels of the number's other skins show where no tool has passed. Its limbs and shadow are never dirty.
int dirt_left(Player& player, const std::vector<std::string>& skins) {
    Graphics& graphics = player.game().graphics;
    TracedNumber& number = *player.game().find<TracedNumber>();
    number.visible = true;
    // After a finished trace the number has left "idle", so this brings it back and both
    // measurements are taken in the same animation.
    number.play("idle");
    for (const char* limb : {"arm_l", "arm_r", "leg_l", "leg_r", "ground_shadow"})
        number.skeleton().set_slot_tint(limb, white, 0);
    Surface sheet = graphics.make_surface(Vec2{1024, 512}, 1);
    const auto onto_sheet = graphics.canvas().onto(sheet);
    for (const std::string& skin : skins) number.draw_skin(graphics.canvas(), skin, Shown::where_untraced);

    const Image image = graphics.read(sheet);
    int seen = 0;
    // Pixels are four bytes with alpha last, hence the start at 3. Alpha of 16 or less is ignored,
    // so a faint trace of colour does not count as dirt.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) seen += image.pixels[alpha] > 16;
    return seen;
}

TEST(Tracing, AFinishedTraceLeavesNoDirt) {
    Player player({.options = {.game = {.window = {512, 256}}, .pictures = true}});
    // Drawing every frame for real would take minutes.
    player.game().frame_begins.connect([&] {
        player.game().each<Instance>([](Instance& instance) { instance.visible = false; });
        player.game().each<TracedNumber>([](TracedNumber& number) { number.animation_speed *= 1.5; });
    });
    for (int number = 0; number <= 20; ++number) {
        for (const auto& [room, dirt] : {std::pair<Room, std::vector<std::string>>{bathroom, {"2", "3", "4"}},
                                         {iron, {"2"}},
                                         {polish, {"2", "3", "4"}}}) {
            player.enter(room, number);
            await_tool(player);
            // Proves that the measurement can see dirt at all; without it, a sheet that stayed
            // empty would pass the zero check below.
            EXPECT_GT(dirt_left(player, dirt), 5000);
            trace_neatly(player);
            EXPECT_EQ(dirt_left(player, dirt), 0) << "number " << number << " in " << room_name(room);
        }
    }
}

TEST(Tracing, TellsAndReportsEachToolOfOneDigit) {
    Player player(bathroom, 4);  // of two strokes
    for (int tool = 0; tool < 3; ++tool) trace_neatly(player);

    // Although 4 has two strokes, each tool reports one start and one success.
    EXPECT_THAT(steps(player, "bathroom"), ElementsAre("enter", "soap_start", "soap_success", "washing_start",
                                                       "washing_success", "towel_start", "towel_success"));
    EXPECT_THAT(player.seen("voice"), ElementsAre("gg_wash_dirty_4", AnyOf("gg_wash_soap", "gg_wash_dosoap"),
                                                  "gg_wash_water", "gg_wash_cloth", StartsWith("gc_inspiration_")));
    EXPECT_FALSE(effect_is_playing(player.game(), Sound::shower));
}

TEST(Tracing, ReportsEachOfTwoDigitsEvenIfTheFingerStaysDown) {
    Player player(iron, 20);
    player.playtest().down(0, await_tool(player)->position);
    do {
        player.wait();
        // Index 0 is where the tool stands, so the finger aims one point further. It stays down
        // throughout, even from the 2 to the 0.
        player.playtest().move(0, await_tool(player)->follower().way_ahead()[1]);
        player.wait();
    } while (is_being_traced(player));
    player.wait(seconds(2));

    EXPECT_THAT(steps(player, "iron"),
                ElementsAre("enter", "iron_2_start", "iron_2_success", "iron_0_start", "iron_0_success"));
    EXPECT_THAT(player.seen("sound"), testing::IsSupersetOf({"gg2_roll", "gg1_happy_10"}));
}

TEST(Tracing, OnlyTheSoapTakesAPressBeforeItsTurn) {
    Player player(bathroom, 7);
    player.wait(5);
    for (const char* tool : {"g11_shower", "g11_towel", "g11_soap"}) player.tap(*player.instances(tool).at(0));
    EXPECT_THAT(steps(player, "bathroom"), ElementsAre("enter", "soap_start"));
}

TEST(Tracing, TheFirstFingerKeepsTheToolAndTheHintWaitsUntilItIsLifted) {
    Player player(bathroom, 7);
    const Ref<TracingTool> soap = await_tool(player);
    const std::vector<Vec2> way = soap->follower().way_ahead();
    player.playtest().down(0, way[0]);
    player.wait();
    player.tap(way[1], 1);
    EXPECT_EQ(soap->position, way[0]);
    player.playtest().move(0, way[2]);
    const auto sees_hand = [&] { return player.game().exists<DragHand>(); };
    // The 20 seconds are well beyond the 8 in which the hand appears once the finger is lifted, so
    // holding the tool is what keeps it away.
    EXPECT_FALSE(player.wait_until(sees_hand, seconds(20)));

    player.playtest().up(0);
    ASSERT_TRUE(player.wait_until(sees_hand, seconds(8) + 1));
    EXPECT_EQ(player.game().find<DragHand>()->position, way[2]);
}

TEST(Tracing, AMissingOrDamagedTraceSkipsOnAlongTheChain) {
    const LinkedAssets assets;
    assets.take_away("trace/trace_10.json");
    assets.take_away("trace/trace_12.json");
    // The temporary stream closes at the end of this statement, so the damaged file is complete
    // before a player loads it.
    std::ofstream(assets.take_away("trace/trace_11.json")) << R"({"points": [{"x": 1, "y": 1, "r": 1, "p": "a"}]})";

    for (const auto& [room, number, next] :
         {std::tuple{bathroom, 10, popit}, {bathroom, 11, clock}, {iron, 12, clock}}) {
        Player player(room, number, {.options = {.game = {.assets = assets.path()}}});
        EXPECT_TRUE(player.wait_for(next, 3));
        EXPECT_EQ(player.game().state<Journey>().game_set, number);
        // One fault is expected even for 11, which skips both the bathroom and the iron.
        EXPECT_EQ(player.take_faults().size(), 1U);
    }
}

}  // namespace
}  // namespace tt
