/*
 * Runs the built program in child processes and judges it from outside, by its exit status, its
 * printout and the files in its data folder. The tests cover bad input, a missing sound card, a
 * folder already in use and a folder that cannot be written to. They wait by polling for a file or
 * a line of output, and stop waiting as soon as the program has ended, so that a crash fails
 * quickly and shows what was printed.
 */
#include <fcntl.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <thread>

#include "support/child_process.h"
#include "support/data_folder.h"

// The real program, started as a user starts it.
namespace tt {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using Words = std::vector<std::string>;

const std::string unseen_window = "SDL_VIDEODRIVER=offscreen";

class Program : public testing::Test, public DataFolder {
protected:
    // With no display and no sound card, unless `environment` says otherwise.
    // As nobody, when run by root, whom permissions do not bind.
    enum class User { tester, not_root };

    // Output goes to a file named by `printout`, which is emptied at each start. Two programs
    // running at once need different names.
    ChildProcess start(Words arguments, Words environment, const std::string& printout = "printed",
                       User user = User::tester) const {
        // The program's path is relative, so the tests must run from the folder that holds it. It
        // goes first because words.front() is what gets executed.
        arguments.insert(arguments.begin(), {"./tallytail", "--data-dir", path("data")});
        environment.emplace_back("ALSOFT_DRIVERS=none");
        return ChildProcess([&] {
            const int file = open(path(printout).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(file, STDOUT_FILENO);
            dup2(file, STDERR_FILENO);
            // The group is changed before the user, since a process that is no longer root may not
            // change its group. Status 99 marks a failure here.
            if (user == User::not_root && geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) return 99;
            // Cleared first, so that the tester's own display cannot leak in, while a test can
            // still set these names below.
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
                unsetenv(name);
            // putenv() keeps the pointer it is given and does not copy, so the strings must live
            // until execv().
            for (std::string& setting : environment) putenv(setting.data());
            std::vector<char*> words;
            for (std::string& word : arguments) words.push_back(word.data());
            // execv() finds the end of the arguments by this null.
            words.push_back(nullptr);
            // Comes back only if the program could not be started.
            return execv(words.front(), words.data());
        });
    }

    std::string printed() const { return contents("printed"); }

    static constexpr uid_t nobody = 65534;
};

TEST_F(Program, BadInputEndsWithOneClearLineAndAFailingStatus) {
    // Cut off in the middle of `true`, so the file can be read but not parsed.
    put("cut.json", R"({"test_ads": tr)");
    const struct {
        Words arguments;
        Words environment;
        std::string complaint;
    } cases[] = {
        {{"--colour"}, {}, "--colour"},
        {{"--window", "0x720"}, {}, "0x720"},
        {{"--platform", "toaster"}, {}, "toaster"},
        {{"--room", "rm_nowhere"}, {}, "rm_nowhere"},
        {{"--config", path("missing.json")}, {}, "missing.json: cannot be read"},
        {{"--config", path("cut.json")}, {}, "cut.json: is not a JSON object"},
        {{"--assets", folder.path()}, {}, "no assets in " + folder.path().string()},
        {{}, {}, "no display"},
        {{}, {"SDL_VIDEODRIVER=dummy"}, "no usable OpenGL"},
        {{}, {unseen_window, "MESA_GLES_VERSION_OVERRIDE=2.0", "LIBGL_ALWAYS_SOFTWARE=1"}, "no usable OpenGL"},
    };
    // Besides a failing status, the complaint must be a single line that names the culprit, and no
    // data folder may have been made.
    for (const auto& [arguments, environment, complaint] : cases) {
        EXPECT_THAT(start(arguments, environment).exit_status(), testing::Optional(testing::Gt(0))) << complaint;
        EXPECT_THAT(printed(), testing::AllOf(StartsWith("tallytail: "), HasSubstr(complaint)));
        EXPECT_EQ(std::ranges::count(printed(), '\n'), 1) << printed();
        EXPECT_FALSE(storage.exists("data")) << complaint;
    }
}

// Closing the window reaches the game as the same event as these signals do.
TEST_F(Program, PlaysWithoutASoundCardAndEndsCleanlyWhenAsked) {
    for (const int signal : {SIGTERM, SIGINT}) {
        // The log of the previous round already has "logo_finished" in it and would end the wait
        // below at once.
        storage.remove("data");
        ChildProcess game = start({"--window", "320x180"}, {unseen_window});
        const auto is_past_logo = [&] {
            return contents("data/analytics.jsonl").find("logo_finished") != std::string::npos;
        };
        // Either outcome ends the wait, and the next line tells them apart.
        ASSERT_TRUE(eventually([&] { return is_past_logo() || !game.is_running(); }));
        ASSERT_TRUE(game.is_running()) << printed();

        game.send(signal);
        EXPECT_EQ(game.exit_status(), 0);
        EXPECT_THAT(printed(), HasSubstr("warning: no sound card: playing without sound\n"));
        EXPECT_THAT(printed(), testing::Not(HasSubstr("fault")));
    }
}

TEST_F(Program, ASecondCopyOnAFolderInUseSaysSoInOneLineAndEnds) {
    ChildProcess first = start({"--window", "320x180"}, {unseen_window});
    // The log's existence shows that the first copy has got as far as using the folder.
    ASSERT_TRUE(eventually([&] { return storage.exists("data/analytics.jsonl") || !first.is_running(); }));
    ASSERT_TRUE(first.is_running()) << printed();

    // A printout of its own, because "printed" still belongs to the first copy.
    EXPECT_THAT(start({"--window", "320x180"}, {unseen_window}, "second").exit_status(),
                testing::Optional(testing::Gt(0)));
    EXPECT_EQ(contents("second"), "tallytail: " + path("data").string() + " is in use by another copy of the game\n");
    // The refused copy must not have disturbed the one that holds the folder.
    EXPECT_TRUE(first.is_running());
    first.send(SIGTERM);
    EXPECT_EQ(first.exit_status(), 0);

    ChildProcess next = start({"--window", "320x180"}, {unseen_window});
    const auto logos = [&] { return std::ranges::count(contents("data/analytics.jsonl"), '\n'); };
    // The first copy has left lines in the log, so the file's existence would prove nothing. It
    // has to grow.
    const auto lines_before = logos();
    EXPECT_TRUE(eventually([&] { return logos() > lines_before || !next.is_running(); }));
    EXPECT_TRUE(next.is_running()) << "the folder is free again: " << printed();
}

TEST_F(Program, OnAReadOnlyDataFolderItPlaysOnWithoutSavingAndSaysSoOnce) {
    {
        // A normal run fills the folder, so there are files to compare with later.
        ChildProcess first = start({"--window", "320x180"}, {unseen_window});
        ASSERT_TRUE(eventually([&] { return storage.exists("data/analytics.jsonl") || !first.is_running(); }));
        first.send(SIGTERM);
        ASSERT_EQ(first.exit_status(), 0) << printed();
    }
    const auto files = [&] {
        std::map<std::string, std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator(path("data"))) {
            // A file that cannot be read counts as empty.
            all[entry.path().filename()] = read_whole_file(entry).value_or("");
        }
        return all;
    };
    const auto before = files();
    const auto set_permissions = [&](std::filesystem::perms data_mode) {
        // Another user has to be able to pass through the outer folder to reach the data.
        std::filesystem::permissions(folder.path(), std::filesystem::perms{0755});
        std::filesystem::permissions(path("data"), data_mode);
        for (const auto& entry : std::filesystem::directory_iterator(path("data"))) {
            // The mask takes away writing and executing: both 0555 and 0755 leave the files at
            // 0444.
            std::filesystem::permissions(entry, data_mode & std::filesystem::perms{0444});
        }
    };
    set_permissions(std::filesystem::perms{0555});
    // Root is not bound by permissions, so the game will have to run as nobody. The trial checks
    // beforehand that this user can reach and execute the program, and ends with 0 if so.
    ChildProcess trial([] { return geteuid() == 0 && setuid(nobody) != 0 ? 1 : access("./tallytail", X_OK); });
    if (trial.exit_status() != 0) GTEST_SKIP() << "this build cannot be run by another user";

    ChildProcess game = start({"--window", "320x180"}, {unseen_window}, "printed", User::not_root);
    const std::string said = path("data").string() + " cannot be written to: playing without saving";
    EXPECT_TRUE(eventually([&] { return printed().find(said) != std::string::npos || !game.is_running(); }));
    // Time for a second warning or an attempted save to show up in the printout.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_TRUE(game.is_running()) << printed();
    game.send(SIGTERM);
    EXPECT_EQ(game.exit_status(), 0);
    // The first and the last place found are the same when the line is not repeated.
    EXPECT_EQ(printed().find(said), printed().rfind(said)) << "once";
    EXPECT_THAT(printed(), testing::Not(HasSubstr("cannot save"))) << "and no save is tried after";
    EXPECT_THAT(printed(), testing::Not(HasSubstr("cannot write")));
    // Gives the owner back the right to add and remove entries in the folder. The files themselves
    // stay read-only.
    set_permissions(std::filesystem::perms{0755});
    // Names and contents are both compared, so a new, missing or changed file fails the test.
    EXPECT_EQ(files(), before);
}

}  // namespace
}  // namespace tt
