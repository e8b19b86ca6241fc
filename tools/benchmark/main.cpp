#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <map>

#include "app/room_table.h"
#include "benchmark/measures.h"
#include "playtest/children.h"

namespace tt {
namespace {

struct Plan {
    Options game;
    std::vector<std::string> rooms;  // empty: all
    int play_seconds = 40;
    int changes = 1000;
};

struct RoomFigures {
    Samples entry;
    Samples frames;
    Samples memory;
    double windowless_rate = 0;

    void add(const RoomFigures& other) {
        entry.add(other.entry);
        frames.add(other.frames);
        memory.add(other.memory);
    }
};

constexpr int entries_per_room = 5;
constexpr int frames_between_memory_samples = 10;

// For a room that serves many numbers, the last: two digits are the most to load and to draw.
std::vector<Visit> chosen_visits(const Plan& plan) {
    std::map<Room, Visit> by_room;
    for (const Visit& visit : every_visit()) by_room[visit.room] = visit;
    std::vector<Visit> visits;
    for (const auto& [room, visit] : by_room) {
        if (plan.rooms.empty() || std::ranges::count(plan.rooms, room_name(room)) > 0) visits.push_back(visit);
    }
    return visits;
}

void finish_frame(Playtest& playtest) {
    playtest.step();
    glFinish();
}

void rest(Playtest& playtest) {
    playtest.enter(Room::rm_zagotovka);
    for (int frame = 0; frame < seconds(3); ++frame) finish_frame(playtest);
    playtest.events.clear();
}

// From asking for the room to the end of its first frame.
double time_entry(Playtest& playtest, const Visit& visit) {
    rest(playtest);
    Stopwatch watch;
    playtest.enter(visit.room, visit.number);
    finish_frame(playtest);
    return watch.lap();
}

// A child follows the hints until the time is up or the room ends; gives the frames played.
long play(Playtest& playtest, const Visit& visit, const Plan& plan) {
    ObedientChild child(playtest);
    const long start = playtest.game().frame();
    while (playtest.room() == visit.room && playtest.game().frame() < start + seconds(plan.play_seconds)) child.play();
    return playtest.game().frame() - start;
}

RoomFigures measure_room(Playtest& playtest, const Visit& visit, const Plan& plan) {
    RoomFigures figures;
    for (int entry = 0; entry < entries_per_room; ++entry) figures.entry.add(time_entry(playtest, visit));
    Stopwatch watch;
    playtest.after_frame = [&] {
        glFinish();
        if (playtest.room() == visit.room) figures.frames.add(watch.lap());
        if (playtest.game().frame() % frames_between_memory_samples == 0) figures.memory.add(resident_megabytes());
        watch.lap();
    };
    play(playtest, visit, plan);
    playtest.after_frame = {};
    return figures;
}

double windowless_rate(const Visit& visit, const Plan& plan) {
    Playtest playtest({.game = plan.game});
    playtest.enter(visit.room, visit.number);
    Stopwatch watch;
    const auto frames = static_cast<double>(play(playtest, visit, plan));
    return frames / watch.lap() * 1000;
}

void print_row(std::string_view name, const RoomFigures& figures) {
    fmt::print("{:<22}{:>8.0f}{:>7.0f}{:>9.1f}{:>7.1f}{:>7.1f}{:>8.0f}{:>12.0f}\n", name, figures.entry.median(),
               figures.entry.worst(), figures.frames.median(), figures.frames.percentile(0.99), figures.frames.worst(),
               figures.memory.worst(), figures.windowless_rate);
    std::fflush(stdout);
}

void measure_growth(Playtest& playtest, const std::vector<Visit>& visits, int changes) {
    const auto memory_after = [&](std::size_t count) {
        for (std::size_t change = 0; change < count; ++change) {
            const Visit& visit = visits[change % visits.size()];
            playtest.enter(visit.room, visit.number);
            finish_frame(playtest);
            playtest.events.clear();
        }
        rest(playtest);
        return resident_megabytes();
    };
    const double before = memory_after(visits.size());
    fmt::print("\nresident before and after {} room changes: {:.0f} MB, {:.0f} MB\n", changes, before,
               memory_after(changes));
}

void run(const Plan& plan) {
    Stopwatch launch;
    Playtest playtest({.game = plan.game, .pictures = true});
    finish_frame(playtest);
    fmt::print("{} at {}x{}\nlaunch to the first frame: {:.0f} ms\n\n",
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)), plan.game.window.x, plan.game.window.y,
               launch.lap());

    fmt::print("{:<22}{:>15}{:>23}{:>8}{:>12}\n", "", "entry, ms", "frame, ms", "memory", "no window");
    fmt::print("{:<22}{:>8}{:>7}{:>9}{:>7}{:>7}{:>8}{:>12}\n", "room", "median", "worst", "median", "99 %", "worst",
               "MB", "frames/s");
    const std::vector<Visit> visits = chosen_visits(plan);
    if (visits.empty()) throw std::runtime_error("no such room is built");
    RoomFigures all{.windowless_rate = std::numeric_limits<double>::infinity()};
    for (const Visit& visit : visits) {
        RoomFigures figures = measure_room(playtest, visit, plan);
        figures.windowless_rate = windowless_rate(visit, plan);
        print_row(room_name(visit.room), figures);
        all.add(figures);
        all.windowless_rate = std::min(all.windowless_rate, figures.windowless_rate);
    }
    print_row("all rooms", all);
    if (plan.changes > 0) measure_growth(playtest, visits, plan.changes);
}

}  // namespace
}  // namespace tt

int main(int argc, char** argv) try {
    CLI::App command_line("Measures every built room, off screen, while a child follows its hints.",
                          "tallytail-benchmark");
    tt::Plan plan;
    tt::add_options(command_line, plan.game);
    command_line.add_option("rooms", plan.rooms, "Only these rooms");
    command_line.add_option("--seconds", plan.play_seconds, "Game time to play in each room (default: 40)");
    command_line.add_option("--changes", plan.changes, "Room changes to watch the memory over (default: 1000)");
    if (const auto status = tt::parse(command_line, argc, argv)) return *status;
    tt::run(plan);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "tallytail-benchmark: {}\n", error.what());
    return 1;
}
