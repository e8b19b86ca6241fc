/*
 * Hinders saving by a full disk, a read-only folder or a kill, then starts the game again on the
 * same data. The first tests play in this process and compare the files or the next start; the
 * later ones run the game in a ChildProcess that is killed at the end of its scope. To strike at a
 * chosen moment they count rounds in shared memory, lay a pipe where a temporary file is to be
 * written, or wait for a folder to appear. Values that belong together, such as a level and its
 * reward, must then both be there or both be missing.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <atomic>
#include <map>

#include "core/settings.h"
#include "engine/storage/ini_file.h"
#include "hub/daily/daily.h"
#include "localisation/language_player.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "progress/tracks.h"
#include "support/child_process.h"
#include "support/full_disk.h"

// Whatever befalls a save, the next start has the old state or the new.
namespace tt {
namespace {

namespace fs = std::filesystem;
using enum Room;
using testing::AnyOf;

// While one lives, nothing in the folder can be changed. Permissions do not bind root, who becomes nobody meanwhile.
class ReadOnly {
public:
    explicit ReadOnly(fs::path folder) : folder_(std::move(folder)) {
        // Comes before the change of user, since nobody could not change another's files. The
        // destructor goes the opposite way and becomes root again first.
        set_permissions(fs::perms{0555});
        if (was_root_ && seteuid(nobody) != 0) ADD_FAILURE() << "cannot stop being root";
    }
    // A copy's end would make the folder writable while the other still lives.
    ReadOnly(const ReadOnly&) = delete;
    ~ReadOnly() {
        if (was_root_ && seteuid(0) != 0) ADD_FAILURE() << "cannot become root again";
        set_permissions(fs::perms{0755});
    }

private:
    // The customary id of the user nobody on Linux. Only the effective id is changed, which is
    // what lets the destructor return to root.
    static constexpr uid_t nobody = 65534;

    void set_permissions(fs::perms mode) const {
        // Mode 0555 takes away writing but leaves reading and entering, without which the walk
        // over the contents and the game's own reading would fail.
        fs::permissions(folder_, mode);
        for (const auto& entry : fs::recursive_directory_iterator(folder_)) fs::permissions(entry, mode);
    }

    fs::path folder_;
    // Set before the constructor's body runs, and so before the effective user changes. Asked
    // later, it would give nobody.
    bool was_root_ = geteuid() == 0;
};

class Saving : public testing::Test {
protected:
    PlayerSetup setup(const char* language = "en") const {
        return {.language = language, .options = {.game = {.data_dir = data, .assets = assets}}};
    }

    // Without the two logs, which are only ever added to.
    std::map<fs::path, std::string> saves() const {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::directory_iterator(data)) files[entry.path().filename()] = *read_whole_file(entry);
        files.erase("crash.log");
        files.erase("analytics.jsonl");
        return files;
    }

    void expect_nothing_kept_aside() const {
        for (const auto& entry : fs::directory_iterator(data)) {
            EXPECT_THAT(entry.path().string(), testing::Not(testing::HasSubstr("unreadable")));
        }
    }

    // Launches and plays all of number 1 while `hinder`'s result lives. Gives the warnings of the play, after the
    // launch.
    std::string expect_a_level_to_be_played_unsaved(const auto& hinder) {
        // This Player is a temporary and gone by the end of the statement, so the saves are
        // compared from a game at rest.
        Player(rescue_1, {}, setup()).game().state<Shop>().change_nuts_amount(7);
        const auto before = saves();
        std::string warnings;
        int nuts = 0;
        {
            // Declared before the Player and so destroyed after it: whatever the game saves on its
            // way out is hindered too.
            const auto hindrance = hinder();
            Player player(rescue_1, {}, setup());
            player.game().log.warning.connect([&](std::string_view line) { warnings += line; });
            if (player.follow_hints_to(end_of_level)) player.wait(seconds(10));
            // Read while the Player lives, because the count is expected to be in memory and not
            // in the files.
            nuts = player.game().state<Shop>().nuts_count();
        }
        EXPECT_GT(nuts, 7) << "the level's reward lasts for this run";
        EXPECT_EQ(saves(), before);
        return warnings;
    }

    TempFolder folder;
    fs::path data = folder.path() / "data";
    fs::path assets;
};

TEST_F(Saving, OnAFullDiskPlayGoesOnAndTheOldSavesStay) {
    const std::string warnings = expect_a_level_to_be_played_unsaved([] { return FullDisk(); });
    EXPECT_THAT(warnings, testing::HasSubstr("cannot save " + (data / "shops_data.json").string()));
}

TEST_F(Saving, InAReadOnlyFolderPlayGoesOnAndTheOldSavesStay) {
    // Nobody may not be allowed into the checkout.
    assets = folder.path() / "assets";
    // The copy must be finished before ReadOnly locks the folder, which holds the assets as well
    // as the data.
    fs::create_directory(assets);
    for (const auto& entry : fs::directory_iterator(TALLYTAIL_ASSETS)) {
        const fs::path name = entry.path().filename();
        if (name != "unpacked") fs::copy(entry, assets / name, fs::copy_options::recursive);
    }
    // The launch says so once (as the program's test sees), and nothing is tried after.
    const std::string warnings = expect_a_level_to_be_played_unsaved([this] { return ReadOnly(folder.path()); });
    EXPECT_THAT(warnings, testing::Not(testing::HasSubstr("cannot save")));
}

TEST_F(Saving, AFirstRunOnAFullDiskCannotInstallAPackButPlaysInEnglish) {
    Room reached = none;
    {
        const FullDisk full;
        LanguagePlayer player(setup(""));
        player.tap_flag("de");
        player.wait(seconds(5));
        // German needs a pack, which cannot be stored here, so the player goes back to the flags
        // and takes English.
        player.back();
        player.wait(seconds(1));
        player.tap_flag("en");
        player.wait(seconds(2));
        reached = player.room();
    }
    EXPECT_THAT(reached, AnyOf(parents, menu));
    EXPECT_TRUE(fs::is_empty(data / "packs"));
    // The disk has room again by now, but the choice of English could not be saved, so the next
    // start asks once more.
    EXPECT_EQ(Player(setup("")).room(), languages);
}

TEST_F(Saving, KilledAtAnyMomentTheGameKeepsAllThatItHadSaved) {
    // Shared with the child, so that the test sees its count. In ordinary memory each process
    // would have a number of its own.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& rounds_saved = *new (shared) std::atomic<int>(0);
    const auto save_for_ever = [&]() -> int {
        Player player(setup());
        // The count goes up only when all three files hold the round. Killed at a count of 5 after
        // the first store, the game leaves 6 in the shop and 5 in the others, so each file must
        // hold the count or one more.
        for (Game& game = player.game();; ++rounds_saved) {
            game.state<Shop>().shops_file.store("nuts_count", rounds_saved + 1);
            game.state<Progress>().game_file.store("rounds", rounds_saved + 1);
            game.state<Settings>().file().set("main", "rounds", rounds_saved + 1);
        }
    };

    Random random(1);
    for (int kill = 0; kill < 60 && !HasFailure(); ++kill) {
        {
            // Every third is killed on its way up, while it rewrites its files.
            const int wanted = rounds_saved + (kill % 3 == 2 ? 0 : 1);
            // Killed when it leaves the scope, so the count stands still when it is compared
            // below.
            const ChildProcess game(save_for_ever);
            ASSERT_TRUE(eventually([&] { return rounds_saved >= wanted; }));
            // Up to ten milliseconds, so that the kills fall at different points of a round.
            std::this_thread::sleep_for(std::chrono::microseconds(random.between(0, 10'000)));
        }
        const Player next(setup());
        const auto old_or_new = AnyOf(rounds_saved.load(), rounds_saved + 1);
        EXPECT_EQ(next.room(), menu);
        EXPECT_THAT(next.game().state<Shop>().nuts_count(), old_or_new);
        EXPECT_THAT(next.game().state<Progress>().game_file["rounds"].whole(), old_or_new);
        EXPECT_THAT(next.game().state<Settings>().file().whole("main", "rounds"), old_or_new);
        expect_nothing_kept_aside();
    }
    munmap(shared, sizeof(rounds_saved));
}

// A save that meets a pipe in the place of its temporary file waits there until the kill.
TEST_F(Saving, KilledBetweenTheSavesOfALevelsRewardTheNextStartHasAllOfItOrNone) {
    // Whichever of the two saves is written first, one of these names stops the game between them.
    for (const char* blocked : {"game.dat.tmp", "shops_data.json.tmp"}) {
        SCOPED_TRACE(blocked);
        fs::remove_all(data);
        Player(setup()).game().state<Progress>().open_level(rescue_1);
        const auto reward = [&] {
            const Player player(setup());
            return std::pair(player.game().state<Progress>().progress(Track::numbers),
                             player.game().state<Shop>().nuts_count());
        };
        const auto [level, nuts] = reward();
        {
            ChildProcess game([&] {
                Player player(setup());
                // Laid only after the launch, whose own saves would otherwise wait at the pipe.
                mkfifo((data / blocked).c_str(), 0600);
                player.enter(end_of_level, set_of(rescue_1));
                // Reached only if no save met the pipe; the wait for the blocked child then fails.
                return 1;
            });
            // On Linux this file names the kernel function in which a process sleeps. A process
            // that opens a pipe with nobody at the other end sleeps in wait_for_partner, so the
            // save is known to have got that far.
            ASSERT_TRUE(eventually(
                [&] { return read_whole_file(fmt::format("/proc/{}/wchan", game.id())) == "wait_for_partner"; }));
        }
        const auto [next_level, next_nuts] = reward();
        // Both have grown or neither has; a gain in only one of them fails.
        EXPECT_EQ(next_level > level, next_nuts > nuts) << "levels " << level << ", " << next_level;
        for (const auto& entry : fs::recursive_directory_iterator(data)) EXPECT_NE(entry.path().extension(), ".tmp");
    }
}

TEST_F(Saving, KilledWhileADailyRewardIsClaimedTheNextStartHasItsNutAndItsClaimOrNeither) {
    for (const char* blocked : {"game.dat.tmp", "shops_data.json.tmp"}) {
        SCOPED_TRACE(blocked);
        fs::remove_all(data);
        {
            const Player player(setup());
            // Prepared so that the child's launch leads to the daily reward, for which it waits.
            player.game().state<Progress>().game_file.store("progress", 1);
            player.game().state<Progress>().game_file.store("daily_watering_ab_test_group", 0);
        }
        {
            ChildProcess game([&] {
                Player player(setup());
                if (!player.wait_for(daily_reward, seconds(5))) return 2;
                player.wait(seconds(3));  // the chest is open
                // Laid just before the tap, so that only the saves of the claim can meet it.
                mkfifo((data / blocked).c_str(), 0600);
                player.tap(*player.instances("daily_reward_grab_btn").at(0));
                player.wait(seconds(5));
                return 1;
            });
            ASSERT_TRUE(eventually(
                [&] { return read_whole_file(fmt::format("/proc/{}/wchan", game.id())) == "wait_for_partner"; }));
        }
        const Player next(setup());
        EXPECT_EQ(next.game().state<Shop>().nuts_count() == 1, next.game().state<Daily>().has_ever_claimed());
    }
}

TEST_F(Saving, KilledWhileInstallingALanguageTheGameSpeaksItWholeOrOffersItAgain) {
    const auto choose_german = [](LanguagePlayer& player) {
        player.tap_flag("de");
        return player.wait_until([&] { return player.room() != languages; }, seconds(5));
    };
    // The first sign strikes while the pack is still being put together, the second once it stands
    // under its final name.
    for (const char* sign : {"packs/de.partial", "packs/de"}) {
        fs::remove_all(data);
        {
            ChildProcess game([&] {
                LanguagePlayer player(setup(""));
                // Sleeps until a signal comes, so that the child is still there to be killed. If
                // the language choice is never left, it ends with 1.
                return choose_german(player) ? pause() : 1;
            });
            // The partial folder may come and go between two looks, so the finished one counts as
            // well.
            ASSERT_TRUE(eventually([&] { return fs::exists(data / sign) || fs::exists(data / "packs/de"); }));
        }
        LanguagePlayer next(setup(""));
        // Either the pack was installed whole and the game starts in the menu, or German is
        // offered again and can be chosen.
        ASSERT_TRUE(next.room() == menu || choose_german(next));
        EXPECT_EQ(next.settings().language, "de");
        EXPECT_TRUE(next.game().state<Platform>().language_packs->has_pack("de"));
        expect_nothing_kept_aside();
    }
}

}  // namespace
}  // namespace tt
