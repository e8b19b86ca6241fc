/*
 * Plays the story films through to their end, or to an early exit by the home button, and checks
 * the order of rooms, the voice lines, the sounds and the logged steps. A player starts in a
 * film's first room and is stepped until a certain room, voice or leaf transition appears, since
 * the films move on without any touch. The checks on voices look at the moment a scene ends, to
 * show that no line is cut off.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/overlays/ending_leaf.h"
#include "progress/progress.h"
#include "scene/home_button.h"
#include "scene/room_change.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds the logged JSON by hand, so video_intro and enter give {"video_intro":"enter"}. Nothing
// is escaped, so the names must be free of quotes.
std::string step(const std::string& film, const std::string& name) { return "{\"" + film + "\":\"" + name + "\"}"; }

std::vector<std::string> poses(const Player& player) {
    std::vector<std::string> names;
    for (const auto& character : player.instances("frz_ch")) names.push_back(character->animation());
    return names;
}

// Watches the room to its end, and tells whether that cut the squirrel short.
bool ends_in_mid_speech(Player& player) {
    const Room scene = player.room();
    bool speaking = false;
    // The room is compared first, so speaking keeps its value from the last frame of the old
    // scene. A line that starts in the new room is not mistaken for one cut short.
    EXPECT_TRUE(player.wait_until([&] {
        if (player.room() != scene) return true;
        speaking = player.game().exists<Voice>();
        return false;
    }));
    return speaking;
}

TEST(Cartoons, TheIntroRunsByItselfIntoTheFirstRescue) {
    // The film must not lean on the sound to keep going: with it off, the same five lines are
    // noted and the same rooms follow.
    for (const bool sound : {true, false}) {
        Player player(Room::numbers_intro, {}, {.sound = sound});
        EXPECT_TRUE(player.game().state<Progress>().is_open(Room::rescue_1));
        ASSERT_TRUE(player.wait_for(Room::map));
        EXPECT_EQ(player.instances("map_entity").size(), 12U);
        ASSERT_TRUE(player.wait_until([&] { return !player.instances("frz_thinking_bubble").empty(); }));
        EXPECT_THAT(poses(player), testing::AllOf(testing::SizeIs(5), testing::Each("freez_1")));
        // The bubble has to be gone again after 90 frames, with all five lines spoken in order by
        // then.
        player.wait(90);
        EXPECT_THAT(player.instances("frz_thinking_bubble"), IsEmpty());
        EXPECT_THAT(player.seen("voice"), ElementsAre("gv_1", "gv_2", "gv_3", "gv_4", "gv_5"));

        ASSERT_TRUE(player.wait_for(Room::rescue_1));
        EXPECT_EQ(player.game().state<Journey>().game_set, 1);
        // The first two steps are the film's own and the third comes once the rescue has begun, so
        // only a part of its text is compared.
        EXPECT_THAT(player.analytics("numbers_all_session"),
                    ElementsAre(step("video_intro", "enter"), step("video_intro", "play_whole"),
                                testing::HasSubstr("number_1")));
    }
}

TEST(Cartoons, TheScenesOutlastTheirLinesInTheSlowestLanguages) {
    for (const char* language : {"th", "zh"}) {
        Player player(Room::numbers_intro, {}, {.language = language});
        // Each call returns as soon as its room is left, so the next one watches the room that
        // follows. The names serve only the failure message and do not choose a room.
        for (const char* scene : {"window", "map", "freeze"}) {
            EXPECT_FALSE(ends_in_mid_speech(player)) << scene << " in " << language;
        }
        player.enter(Room::numbers_outro);
        EXPECT_FALSE(ends_in_mid_speech(player)) << language;
        // This scene is judged when its leaves appear and not at a room change. Waiting for the
        // voice first keeps the check from passing before the line has even begun.
        ASSERT_TRUE(player.wait_until([&] { return player.game().exists<Voice>(); }));
        ASSERT_TRUE(player.wait_until([&] { return player.game().exists<LeafTransition>(); }));
        EXPECT_FALSE(player.game().exists<Voice>()) << language;
    }
}

TEST(Cartoons, TheOutroThawsEveryoneAndStartsAFinishedCountingTrackAnew) {
    Player player(Room::numbers_outro);
    // With the counting track open to its end, the film is expected to lead to that track's
    // beginning.
    player.game().state<Progress>().open_level(Room::counting_outro, false);
    // Holds the lowest alpha seen in any frame up to the leaves, so a single faint frame is enough
    // to fail the check.
    double faintest = 1;
    ASSERT_TRUE(player.wait_until([&] {
        for (const auto& squirrel : player.instances("outro_squirrel")) faintest = std::min(faintest, squirrel->alpha);
        return player.game().exists<LeafTransition>();
    }));
    EXPECT_THAT(poses(player), testing::AllOf(testing::SizeIs(5), testing::Each("loop")));
    EXPECT_EQ(player.instances("outro_squirrel").at(0)->animation(), "action_dance");
    EXPECT_EQ(faintest, 1) << "she turns round without fading, which would show her parts through each other";

    ASSERT_TRUE(player.wait_for(Room::counting_intro, 36));
    EXPECT_THAT(player.seen("voice"), ElementsAre("gv_time_1", "gv_time_2"));
    EXPECT_THAT(player.analytics("numbers_all_session"), Contains(step("video_outro", "play_whole")));
}

TEST(Cartoons, TheCountingIntroGivesEachCueOnceAndLeadsToTheStoreroom) {
    Player player(Room::counting_intro);
    ASSERT_TRUE(player.wait_until([&] { return player.game().exists<LeafTransition>(); }));
    // Runs on behind the leaves before counting, so a cue that is given again while they close
    // would be caught.
    player.wait(37);
    for (const char* cue : {"intro_1_fon", "co11_door", "intro_1_sad", "co7_fon", "intro_1_idea",
                            "intro_1_numbers_disant", "intro_1_numbers_posadka"}) {
        EXPECT_THAT(player.seen("sound"), Contains(cue).Times(1));
    }
    EXPECT_THAT(player.analytics("counts_all_session"),
                ElementsAre(step("video_intro", "enter"), step("video_intro", "play_whole")));
    EXPECT_THAT(player.take_faults(), IsEmpty());

    // Connected only now, with the film's own sounds and events already checked, so the list holds
    // just the change that comes next.
    std::vector<Room> entered;
    player.game().state<RoomChangeSteps>().record_progress.connect([&](Room next) { entered.push_back(next); });
    player.wait(2);
    EXPECT_THAT(entered, Contains(Room::storeroom));
    player.take_faults();  // the storeroom's own
}

TEST(Cartoons, TheCountingOutroPlaysOnUntilItsVoiceHasEnded) {
    Player player(Room::counting_outro);
    const auto cartoon = player.instances("mg_end_window").at(0);
    // At ten times the speed the picture is over long before the voice, which leaves the voice as
    // the only thing that can hold the film open.
    cartoon->animation_speed = 10;
    ASSERT_TRUE(player.wait_until([&] { return !player.game().exists<Voice>(); }));
    // At the very moment the voice ends the leaves must not be there yet. They may come only
    // afterwards, with the menu following within 3 s.
    EXPECT_FALSE(player.game().exists<LeafTransition>());
    EXPECT_TRUE(player.wait_for(Room::menu, seconds(3)));
}

TEST(Cartoons, TheHomeButtonReportsTheEarlyLeaving) {
    // A film can span several rooms. Leaving the intro in its first room, in map or in freeze must
    // give the same film name in the same group of events.
    const struct {
        Room first;
        Room left_in;
        const char* events;
        const char* film;
    } cases[] = {
        {Room::numbers_intro, Room::numbers_intro, "numbers_all_session", "video_intro"},
        {Room::numbers_intro, Room::map, "numbers_all_session", "video_intro"},
        {Room::numbers_intro, Room::freeze, "numbers_all_session", "video_intro"},
        {Room::numbers_outro, Room::numbers_outro, "numbers_all_session", "video_outro"},
        {Room::counting_intro, Room::counting_intro, "counts_all_session", "video_intro"},
        {Room::counting_outro, Room::counting_outro, "counts_all_session", "video_outro"},
    };
    for (const auto& [first, left_in, events, film] : cases) {
        Player player(first);
        ASSERT_TRUE(player.wait_for(left_in));
        player.wait(seconds(3));
        player.tap(*player.game().find<HomeButton>());
        ASSERT_TRUE(player.wait_for(Room::way_to_menu, seconds(1)));
        // Exactly these three steps, in this order. A film that was left early must not report
        // play_whole.
        EXPECT_THAT(player.analytics(events),
                    ElementsAre(step(film, "enter"), step(film, "tap_main_menu"), step(film, "to_map")));
    }
}

}  // namespace
}  // namespace tt
