/*
 * Starts the game as a process of its own and samples it through /proc. The first look that finds
 * its main thread asleep marks the end of the launch; further looks give the share of time asleep,
 * and the peak memory is read last. RunningGame owns the process and its data directory and ends
 * both when it goes out of scope.
 */
#include "benchmark/launch.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "benchmark/measures.h"

namespace tt {
namespace {

constexpr double longest_launch = 10'000;  // milliseconds
constexpr int looks_at_the_running_game = 4'000;
constexpr std::chrono::milliseconds between_looks{1};

class RunningGame {
public:
    explicit RunningGame(const Options& options) {
        // The final 0 keeps a value that is already set. Both must be set before the spawn, which
        // hands over this process's environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("ALSOFT_DRIVERS", "null", 0);
        const std::string window = fmt::format("{}x{}", options.window.x, options.window.y);
        const std::filesystem::path assets = find_assets(options);
        const char* arguments[] = {TALLYTAIL_PROGRAM, "--window",   window.c_str(), "--assets",
                                   assets.c_str(),    "--data-dir", data_.c_str(),  nullptr};
        if (posix_spawn(&process_, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
            throw std::runtime_error("cannot start " TALLYTAIL_PROGRAM);
    }
    RunningGame(const RunningGame&) = delete;
    // The process is killed and reaped before its directory goes, so it cannot write there
    // meanwhile. If the spawn fails the constructor throws and this does not run, so kill never
    // gets the initial 0, which would mean the whole process group.
    ~RunningGame() {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
        std::error_code ignored;
        std::filesystem::remove_all(data_, ignored);
    }

    // Its main thread sleeps only to wait for the next frame.
    bool is_asleep() const {
        // The file starts with the number of the system call that blocks the thread, or with a
        // word if it is running. A word or an unreadable file leaves 0 or -1, and neither matches.
        long call = -1;
        std::ifstream(fmt::format("/proc/{}/syscall", process_)) >> call;
        return call == SYS_clock_nanosleep;
    }

    double megabytes() const { return peak_megabytes(process_); }

private:
    // The process id keeps benchmarks that run side by side out of each other's directory.
    std::filesystem::path data_ = std::filesystem::temp_directory_path() / fmt::format("tallytail-launch-{}", getpid());
    pid_t process_ = 0;
};

}  // namespace

LaunchFigures watch_launch(const Options& options) {
    LaunchFigures figures;
    Stopwatch watch;
    const RunningGame game(options);
    while (!game.is_asleep()) {
        std::this_thread::sleep_for(between_looks);
        figures.first_frame += watch.lap();
        if (figures.first_frame > longest_launch) throw std::runtime_error("the game was never seen between frames");
    }
    for (int look = 0; look < looks_at_the_running_game; ++look) {
        std::this_thread::sleep_for(between_looks);
        // 3000 sleeping looks out of 4000 add up to 0.75.
        if (game.is_asleep()) figures.asleep_share += 1.0 / looks_at_the_running_game;
    }
    figures.megabytes = game.megabytes();
    return figures;
}

}  // namespace tt
