/*
 * Runs the game inside this process with OpenGL drawing and an OpenAL loopback device for sound,
 * and times it. Stepping the Playtest leads back into finish_frame through the after_frame hook,
 * so a stopwatch lap taken after a step covers logic, mixing and drawing. Measurements first rest
 * in some other room, so that entering the measured one is a real change. windowless_rate stands
 * apart: it makes its own Playtest without pictures and counts frames alone.
 */
#include "benchmark/bench.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <GLES3/gl3.h>
#include <unistd.h>

#include <thread>

#include "core/overlays/ending_leaf.h"
#include "core/utilities.h"
#include "engine/audio/openal/openal_backend.h"
#include "engine/base/heap.h"
#include "playtest/children.h"
#include "scene/room_change.h"

namespace tt {
namespace {

constexpr int entries_per_room = 5;
constexpr int frames_of_rest = 12;
// finish_frame divides this by frames_per_second in whole numbers, so a rate that does not divide
// evenly would let the sound lag behind the frames.
constexpr int sample_rate = 44'100;
constexpr int frames_to_settle = 120;  // for the room to come in and begin to wait
constexpr int idle_frames = 150;

// Stops when the room changes, the time is up or the game quits, whichever comes first. These are
// checked between calls of child.play(), which may run a whole gesture, so play can go on a little
// past the end.
void play(Playtest& playtest, const Visit& visit, int play_seconds) {
    ObedientChild child(playtest);
    const double end = playtest.game().frame() + seconds(play_seconds);
    while (playtest.room() == visit.room && playtest.game().frame() < end && !playtest.game().has_quit()) child.play();
}

}  // namespace

void RoomFigures::add(const RoomFigures& other) {
    changes.add(other.changes);
    change_work.add(other.change_work);
    frames.add(other.frames);
    memory.add(other.memory);
}

// speaker_ is declared before playtest_, so its null initialiser has run before open_loopback can
// set it. In the other order null could overwrite the opened device.
Bench::Bench(const Options& options)
    : playtest_({.game = options, .pictures = true, .open_audio = [this] { return open_loopback(); }}) {
    playtest_.after_frame = [this] { finish_frame(); };
    playtest_.game().storage.write("settings.ini", "[main]\nlang=en\n");  // read when the logo ends
}

// It plays only what is asked for, so sounds keep step with the frames.
std::unique_ptr<AudioBackend> Bench::open_loopback() {
    speaker_ = alcLoopbackOpenDeviceSOFT(nullptr);
    // Pairs of a name and a value, closed by 0. Mono floats make one sample one float, which is
    // what the buffer in finish_frame counts on.
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sample_rate, 0};
    return std::make_unique<OpenAlBackend>(speaker_, format);
}

std::string Bench::renderer() const { return reinterpret_cast<const char*>(glGetString(GL_RENDERER)); }

// glFinish waits until the drawing is done, so its cost falls in this frame's lap and not in a
// later one. The events are dropped because nobody reads them here and they would add to the
// measured memory.
void Bench::finish_frame() {
    std::array<float, sample_rate / frames_per_second> samples;
    alcRenderSamplesSOFT(speaker_, samples.data(), samples.size());
    glFinish();
    playtest_.events.clear();
}

void Bench::enter(const Visit& visit) {
    // Taken while the previous room is still the current one, so it has to come before the change.
    // In measure its cost counts as part of that change.
    if (one_of(visit.room, Room::end_of_level, Room::way_to_menu)) blurred_screenshot(playtest_.game());
    playtest_.enter(visit.room, visit.number);
    playtest_.step();
}

// Lets a running leaf transition end before it asks for the next room, so two changes never
// overlap.
void Bench::rest_in(Room room) {
    while (playtest_.game().exists<LeafTransition>()) playtest_.step();
    playtest_.enter(room);
    playtest_.step(frames_of_rest);
}

RoomFigures Bench::measure(const Visit& visit, int play_seconds) {
    RoomFigures figures;
    // Without this the memory figure could be the peak of a room measured earlier.
    forget_peak_memory();
    Stopwatch watch;
    ThreadStopwatch work;
    for (int entry = 0; entry < entries_per_room; ++entry) {
        rest_in(visit.room == Room::menu ? Room::rescue_1 : Room::menu);
        // These two laps are thrown away: they restart the watches so that the rest before the
        // change is not counted.
        watch.lap();
        work.lap();
        enter(visit);
        figures.changes.add(watch.lap());
        figures.change_work.add(work.lap());
    }

    // The frame in which the room ends by itself is a change too.
    bool has_left = false;
    // The hook runs within each step of play. It holds references to locals of this function, so
    // the plain one must be back before the return. Frames after the room has been left are still
    // finished but no longer counted.
    const auto plain_frame = std::exchange(playtest_.after_frame, [&] {
        finish_frame();
        if (has_left) return;
        has_left = playtest_.room() != visit.room;
        (has_left ? figures.changes : figures.frames).add(watch.lap());
        const double frame_work = work.lap();
        if (has_left) figures.change_work.add(frame_work);
    });
    play(playtest_, visit, play_seconds);
    playtest_.after_frame = plain_frame;
    figures.memory.add(peak_megabytes(getpid()));
    return figures;
}

std::pair<double, double> Bench::idle_shares(const Visit& visit) {
    rest_in(visit.room == Room::menu ? Room::rescue_1 : Room::menu);
    enter(visit);
    playtest_.step(frames_to_settle);
    const auto frame_time = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / frames_per_second));
    auto next_frame = std::chrono::steady_clock::now();
    Stopwatch watch;
    ProcessStopwatch work;
    ThreadStopwatch main_work;
    for (int frame = 0; frame < idle_frames; ++frame) {
        playtest_.step();
        // The deadline moves on by a fixed amount, not from the current time, so one late frame
        // does not delay all that follow.
        std::this_thread::sleep_until(next_frame += frame_time);
    }
    const double seconds = watch.lap();
    // 500 ms of CPU time over 5000 ms gives 0.1. The first share can exceed 1, since several
    // threads may work at once.
    return {work.lap() / seconds, main_work.lap() / seconds};
}

MemoryAtRest Bench::memory_after(const std::vector<Visit>& visits, std::size_t changes) {
    // Goes round the list: with 3 visits, change 3 enters visits[0] again. The list must not be
    // empty if changes is above 0.
    for (std::size_t change = 0; change < changes; ++change) enter(visits[change % visits.size()]);
    rest_in(Room::menu);
    // With the peak reset just before it is read, the peak stands for what is resident now.
    forget_peak_memory();
    return {.resident = peak_megabytes(getpid()),
            .heap_in_use = static_cast<double>(heap_in_use()) / (1 << 20),
            .of_files = file_megabytes()};
}

std::optional<double> windowless_rate(const Options& options, const Visit& visit, int play_seconds) {
    Playtest playtest({.game = options});
    playtest.enter(visit.room, visit.number);
    double frames = 0;
    double milliseconds = 0;
    Stopwatch watch;
    playtest.after_frame = [&] {
        // The frame that leaves the room is not counted, so a room that goes on at once gives no
        // frames and no rate.
        if (playtest.room() != visit.room) return;
        ++frames;
        milliseconds += watch.lap();
    };
    play(playtest, visit, play_seconds);
    if (frames == 0) return std::nullopt;
    // 1200 frames in 4000 ms make 300 a second.
    return frames / milliseconds * 1000;
}

}  // namespace tt
