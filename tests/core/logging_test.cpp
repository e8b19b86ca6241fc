/*
 * Collects the printed lines through the debug output's signal and reads the crash log back from
 * storage. The two are separate: the debug level decides what is printed, while only notes are
 * looked for in the crash log. Both are checked in an empty room.
 */
#include "core/logging.h"

#include "support/empty_room.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Logging : public EmptyRoom {
protected:
    Logging() {
        game.state<DebugOutput>().printed.connect([this](std::string_view line) { lines.emplace_back(line); });
    }

    std::vector<std::string> lines;
};

TEST_F(Logging, ALineNamesItsTimeAndHandlerAndAChildsBuildPrintsOnlyTrouble) {
    // Logging from inside a callback of the host gives each line an object and an event to name.
    const auto log_at_every_level = host->then([this] {
        for (const int level : {1, 2, 3, 4}) logging(game, LogLevel{level}, "hello");
    });
    log_at_every_level();
    EXPECT_THAT(lines,
                ElementsAre(testing::MatchesRegex(R"(\[10:00:0.] \[WARNING] \[OBJECT : Actor] \[EVENT : 10] hello)"),
                            HasSubstr("[ERROR] ")));

    lines.clear();
    // By default levels 1 and 2 stayed silent; at the debug level all four lines are printed.
    game.state<DebugOutput>().debug_level = LogLevel::debug;
    log_at_every_level();
    EXPECT_EQ(lines.size(), 4);
}

TEST_F(Logging, OnlyNotesReachTheCrashLog) {
    log_debug(game, "a note");
    logging(game, LogLevel::error, "a levelled line");
    game.log.trace("mere progress");
    EXPECT_THAT(
        game.storage.read("crash.log").value(),
        testing::AllOf(HasSubstr("a note\n"), Not(HasSubstr("a levelled line")), Not(HasSubstr("mere progress"))));
}

}  // namespace
}  // namespace tt
