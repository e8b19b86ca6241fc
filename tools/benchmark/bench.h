#pragma once

#include <optional>

#include "app/room_table.h"
#include "benchmark/measures.h"
#include "playtest/playtest.h"

struct ALCdevice_struct;

namespace tt {

struct RoomFigures {
    Samples changes;      // milliseconds from asking for a room to the end of its first frame
    Samples change_work;  // milliseconds of the main thread's CPU time in those
    Samples frames;       // milliseconds
    Samples memory;       // megabytes

    void add(const RoomFigures& other);
};

// The whole game with real pixels and real mixing, run as fast as it goes.
class Bench {
public:
    explicit Bench(const Options& options);

    std::string renderer() const;
    // Comes to the room a few times, then lets a child follow its hints until the time is up or the room ends.
    RoomFigures measure(const Visit& visit, int play_seconds);
    // The shares of a core that the whole process and its main thread take while nobody touches the room, at the
    // game's own pace.
    std::pair<double, double> idle_shares(const Visit& visit);
    // What the menu holds after this many changes of room.
    MemoryAtRest memory_after(const std::vector<Visit>& visits, std::size_t changes);

private:
    std::unique_ptr<AudioBackend> open_loopback();
    void finish_frame();
    void enter(const Visit& visit);
    void rest_in(Room room);

    ALCdevice_struct* speaker_ = nullptr;
    Playtest playtest_;
};

// Frames a second while a child follows the room's hints; none for a room that goes on before its first frame.
std::optional<double> windowless_rate(const Options& options, const Visit& visit, int play_seconds);

}  // namespace tt
