/*
 * Steers the game through one-line text commands and checks the JSON answers and the input state
 * that results. Each Playtest is built from seeded(), so runs differ only by seed and by the
 * options a test changes. Input commands take effect in the frames that a later step command runs,
 * which is why the tests step before they look.
 */
#include "playtest/commands.h"

#include <gmock/gmock.h>

#include "core/touch/touch.h"

namespace tt {
namespace {

using testing::HasSubstr;

PlaytestOptions seeded(std::uint64_t seed) {
    return {.game = {.assets = TALLYTAIL_ASSETS, .window = {1024, 512}}, .seed = seed};
}

// Joins the answers of a whole session, with state asked at three points, so that a difference
// anywhere in them shows up when two strings are compared.
std::string transcript(std::uint64_t seed) {
    Playtest playtest(seeded(seed));
    std::string answers;
    for (const char* line : {"room rm_mg_1", "step 600", "state", "down 0 880 300", "step 2", "up 0", "step 90",
                             "state", "back", "step 120", "state"}) {
        answers += run_command(playtest, line).json;
    }
    return answers;
}

TEST(Driver, OneSeedGivesOneRun) {
    const std::string first = transcript(7);
    EXPECT_EQ(first, transcript(7));
    // Equal transcripts alone would also come from a game that ignores its seed, or from commands
    // that were all refused; this check and the next rule those out.
    EXPECT_NE(first, transcript(8));
    EXPECT_THAT(first, testing::Not(HasSubstr("\"error\"")));
}

TEST(Driver, EnteringTheStartRoomAgainDoublesNoService) {
    Playtest playtest(seeded(1));
    playtest.enter(Room::boot);
    playtest.enter(Room::empty_template);
    EXPECT_EQ(playtest.game().count<TouchDispatcher>(), 1);
}

TEST(Driver, ALaterStageEnteredFirstShowsTheFirstNumber) {
    for (const Room stage : {Room::bathroom, Room::popit, Room::iron, Room::clock, Room::polish}) {
        Playtest playtest(seeded(1));
        playtest.enter(stage);
        EXPECT_EQ(playtest.game().state<Journey>().game_set, 0) << room_name(stage);
        // A fault while entering a stage is recorded as an event and need not stop the test, so
        // the events are searched for one.
        for (const PlayEvent& event : playtest.events) EXPECT_NE(event.kind, "fault") << event.name;
    }
}

TEST(Driver, AHeldKeyStaysDownUntilReleasedAndTypedWordsReachTheGameOnlyWithTheDevelopersKeys) {
    for (const bool developer : {true, false}) {
        PlaytestOptions options = seeded(1);
        options.game.developer = developer;
        Playtest playtest(options);
        const Input& input = playtest.game().input;
        run_command(playtest, "hold right shift");
        // The ü takes two bytes in UTF-8, so this also shows that typed text arrives whole.
        run_command(playtest, "text Grün 3");
        run_command(playtest, "step 1");
        EXPECT_EQ(input.typed(), developer ? "Grün 3" : "") << developer;
        // No key command comes in between: the held key must last through these frames, while the
        // typed text is gone.
        run_command(playtest, "step 5");
        EXPECT_EQ(input.key_held("right shift"), developer);
        EXPECT_EQ(input.key_held("shift"), developer) << "either shift key is a shift";
        EXPECT_EQ(input.typed(), "") << "typing is seen for one frame";
        run_command(playtest, "release right shift");
        run_command(playtest, "step 1");
        EXPECT_FALSE(input.key_held("right shift"));
    }
}

TEST(Driver, TheWheelTurnsForOneFrame) {
    Playtest playtest(seeded(1));
    run_command(playtest, "wheel -3");
    run_command(playtest, "step 1");
    EXPECT_EQ(playtest.game().input.wheel(), -3);
    run_command(playtest, "step 1");
    EXPECT_EQ(playtest.game().input.wheel(), 0);
}

TEST(Driver, ABadCommandIsAnsweredAndChangesNothing) {
    Playtest playtest(seeded(1));
    // All lines go to one Playtest, so a command that moved the game on in spite of its error
    // would show in the frame number of the later answers. The list mixes missing, surplus,
    // out-of-range and non-numeric arguments, unknown names and a byte that is not valid UTF-8.
    for (const char* line :
         {"", "jump", "step", "step -1", "step 3 4", "down 5 0 0", "down 0 1", "move 0 nan 0", "up x", "hold", "text",
          "wheel", "wheel 1.5", "room nowhere", "room rm_menu 21", "shot a.png", "\xff"}) {
        const Answer answer = run_command(playtest, line);
        EXPECT_THAT(answer.json, HasSubstr(R"("error":)")) << line;
        EXPECT_THAT(answer.json, testing::StartsWith(R"({"frame":0,)")) << line;
    }
    EXPECT_TRUE(run_command(playtest, "quit").last);
}

}  // namespace
}  // namespace tt
