/*
 * Reads the command line into a Plan, chooses one visit for each room and prints the figures as
 * they come. The order is launch, idle shares, the table of rooms with memory growth, then the
 * rate without a window, between two readings of the machine's load. Errors travel as exceptions
 * up to main, which prints them and returns 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <fstream>
#include <map>
#include <thread>

#include "benchmark/bench.h"
#include "benchmark/launch.h"

namespace tt {
namespace {

struct Plan {
    Options game;
    std::vector<std::string> rooms;  // empty: all
    int play_seconds = 40;
    // 0 leaves out the comparison of memory.
    int changes = 1000;
    bool only_idle = false;
};

// For a room that serves many numbers, the last: two digits are the most to load and to draw.
std::vector<Visit> chosen_visits(const Plan& plan) {
    std::map<Room, Visit> by_room;
    // A later visit to the same room overwrites the earlier one, so the last stays. The map also
    // puts the rooms in the order of their enum values.
    for (const Visit& visit : every_visit()) by_room[visit.room] = visit;
    std::vector<Visit> visits;
    for (const auto& [room, visit] : by_room) {
        if (plan.rooms.empty() || std::ranges::count(plan.rooms, room_name(room)) > 0) visits.push_back(visit);
    }
    // Callers rely on a list that is not empty: whole_rounds divides by its size and
    // Bench::memory_after takes a remainder by it. A name that matches nothing is passed over as
    // long as another one matches.
    if (visits.empty()) throw std::runtime_error("no such room is built");
    return visits;
}

// What the menu holds depends on the room before it, so both counts end on the last room of a round.
std::size_t whole_rounds(int changes, std::size_t rooms) {
    // Rounds up: 1000 changes over 30 rooms give (1000 + 29) / 30 = 34 rounds, so 1020 changes. No
    // changes at all still make one round.
    const std::size_t rounds = (static_cast<std::size_t>(changes) + rooms - 1) / rooms;
    return std::max<std::size_t>(rounds, 1) * rooms;
}

void print_launch(const Options& options) {
    const LaunchFigures launch = watch_launch(options);
    fmt::print("launch to the first frame: {:.0f} ms; then asleep {:.0f} % of the time, in at most {:.0f} MB\n",
               launch.first_frame, launch.asleep_share * 100, launch.megabytes);
}

void print_row(std::string_view name, const RoomFigures& figures) {
    fmt::print("{:<24}{:>8.0f}{:>7.0f}{:>9.0f}{:>7.0f}{:>9.1f}{:>7.1f}{:>7.1f}{:>8.0f}\n", name,
               figures.changes.median(), figures.changes.worst(), figures.change_work.median(),
               figures.change_work.worst(), figures.frames.median(), figures.frames.percentile(0.99),
               figures.frames.worst(), figures.memory.worst());
    // Shows each row as soon as its room is done, even when the output goes to a file or a pipe.
    std::fflush(stdout);
}

void print_rooms(const Plan& plan, const std::vector<Visit>& visits) {
    Bench bench(plan.game);
    fmt::print("{} at {}x{}\n\n", bench.renderer(), plan.game.window.x, plan.game.window.y);
    // Each heading spans the columns below it: 8 + 7 = 15, 9 + 7 = 16 and 9 + 7 + 7 = 23. Change a
    // width here, in the next line and in print_row together.
    fmt::print("{:<24}{:>15}{:>16}{:>23}{:>8}\n", "", "change, ms", "its CPU, ms", "frame, ms", "memory");
    fmt::print("{:<24}{:>8}{:>7}{:>9}{:>7}{:>9}{:>7}{:>7}{:>8}\n", "room", "median", "worst", "median", "worst",
               "median", "99 %", "worst", "MB");
    // Collects the samples themselves and not each room's medians, so a room with more frames
    // weighs more in the last row.
    RoomFigures all;
    for (const Visit& visit : visits) {
        const RoomFigures figures = bench.measure(visit, plan.play_seconds);
        print_row(room_name(visit.room), figures);
        all.add(figures);
    }
    print_row("all rooms", all);

    if (plan.changes == 0) return;
    // The first count follows one full round, so whatever the rooms load once and keep is in both
    // counts and does not look like growth.
    const MemoryAtRest before = bench.memory_after(visits, visits.size());
    const std::size_t changes = whole_rounds(plan.changes, visits.size());
    const MemoryAtRest after = bench.memory_after(visits, changes);
    fmt::print(
        "\nresident before and after {} room changes: {:.0f} MB, {:.0f} MB; of it the heap in use {:.1f} MB, "
        "{:.1f} MB, and pages of files {:.1f} MB, {:.1f} MB\n",
        changes, before.resident, after.resident, before.heap_in_use, after.heap_in_use, before.of_files,
        after.of_files);
}

// The menu and three levels that show much at once, each waiting for a touch.
void print_idle(const Options& options) {
    Bench bench(options);
    for (const Visit& visit :
         {Visit{Room::menu}, Visit{Room::rescue_1, 1}, Visit{Room::cooking_2}, Visit{Room::canal}}) {
        // The first share covers all threads and can pass 100 %, since 1 stands for one core.
        const auto [process, main_thread] = bench.idle_shares(visit);
        fmt::print("share of a core while nobody touches {}: {:.0f} %, {:.0f} % on the main thread\n",
                   room_name(visit.room), process * 100, main_thread * 100);
    }
}

void print_windowless(const Plan& plan, const std::vector<Visit>& visits) {
    Samples rates;
    // Sorted by rate, so the first entry is the slowest room. Of two rooms with exactly the same
    // rate the later one is named; the median still counts both.
    std::map<double, Room> by_rate;
    for (const Visit& visit : visits) {
        const std::optional<double> rate = windowless_rate(plan.game, visit, plan.play_seconds);
        // The room went on before its first frame, so there is no rate to count.
        if (!rate) continue;
        rates.add(*rate);
        by_rate[*rate] = visit.room;
    }
    if (by_rate.empty()) return;
    const auto [lowest, slowest_room] = *by_rate.begin();
    fmt::print("frames a second with no window: {:.0f} in the median room, {:.0f} in the slowest ({})\n",
               rates.median(), lowest, room_name(slowest_room));
}

// Figures taken while others share the machine are worth less, and this says by how much.
void print_load(std::string_view when) {
    // The first number in the file is the average over one minute. It stays 0 if the file cannot
    // be read. A load of 4 on 8 cores means about half of them were busy.
    double one_minute = 0;
    std::ifstream("/proc/loadavg") >> one_minute;
    fmt::print("load {}: {:.1f} on {} cores\n", when, one_minute, std::thread::hardware_concurrency());
}

void run(const Plan& plan) {
    // Chosen before anything is measured, so a wrong room name fails at once and not after the
    // launch and idle figures.
    const std::vector<Visit> visits = chosen_visits(plan);
    print_load("before");
    print_launch(plan.game);
    print_idle(plan.game);
    if (plan.only_idle) return print_load("after");
    print_rooms(plan, visits);
    print_windowless(plan, visits);
    print_load("after");
}

}  // namespace
}  // namespace tt

// The try covers the whole body, so errors from adding options, parsing and measuring all end in
// the handler below.
int main(int argc, char** argv) try {
    CLI::App command_line("Measures every built room, off screen, while a child follows its hints.",
                          "tallytail-benchmark");
    tt::Plan plan;
    tt::add_options(command_line, plan.game);
    command_line.add_option("rooms", plan.rooms, "Only these rooms");
    command_line.add_option("--seconds", plan.play_seconds, "Game time to play in each room (default: 40)")
        ->check(CLI::PositiveNumber);
    command_line
        .add_option("--changes", plan.changes,
                    "Room changes to watch the memory over, rounded up to whole rounds of the rooms (default: 1000)")
        ->check(CLI::NonNegativeNumber);
    command_line.add_flag("--idle", plan.only_idle, "Only the launch and the share of a core while nobody touches");
    // A status means that the program ends here with that exit code, before any measuring.
    if (const auto status = tt::parse(command_line, argc, argv)) return *status;
    tt::run(plan);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "tallytail-benchmark: {}\n", error.what());
    return 1;
}
