#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/audio/backend.h"

namespace tt {

class Log;

// Names one playing of a file. Never reused, so a stale or empty one is harmless: everything on it does nothing.
struct SoundHandle {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const SoundHandle&) const = default;
};

struct PlayOptions {
    bool loop = false;
    int priority = 10;  // with every channel taken, the lowest gives way
    double gain = 1;
    double pitch = 1;
    double from = 0;  // in seconds
};

// Plays Ogg Vorbis files. A missing or damaged file is reported once, as a fault, and gives an empty handle.
class Audio {
public:
    Audio(Log& log, std::unique_ptr<AudioBackend> backend);

    // Once a frame, after the game's logic: sounds begin here, with whatever was set on them during the frame.
    void update();

    // A short file is decoded once and kept; a long one is streamed.
    SoundHandle play(const std::filesystem::path& file, const PlayOptions& options = {});
    // Keeps nothing: the stream closes when the sound ends or is stopped.
    SoundHandle stream(const std::filesystem::path& file, const PlayOptions& options = {});
    // From memory. Stopped by its handle or by `stop_all`, as it has no file.
    SoundHandle play(std::shared_ptr<const Recording> recording, const PlayOptions& options = {});

    void stop(SoundHandle sound);
    void stop(const std::filesystem::path& file);
    void stop_all();
    // Stops once the gain has fallen to nothing.
    void fade_out(SoundHandle sound, double milliseconds);

    void pause(SoundHandle sound);
    void resume(SoundHandle sound);
    // Sounds started later play as usual.
    void pause_all();
    // Undoes `pause_all` only: a sound that was paused by itself stays paused.
    void resume_all();

    // Paused counts as playing.
    bool is_playing(SoundHandle sound) const;
    bool is_playing(const std::filesystem::path& file) const;
    bool is_paused(SoundHandle sound) const;
    bool is_looping(SoundHandle sound) const;
    // Every playing of `file`, oldest first.
    std::vector<SoundHandle> playing(const std::filesystem::path& file) const;

    double gain(SoundHandle sound) const;
    void set_gain(SoundHandle sound, double gain, double milliseconds = 0);
    void set_pitch(SoundHandle sound, double pitch);
    double position(SoundHandle sound) const;  // in seconds
    void seek(SoundHandle sound, double position);

    // In seconds; nothing for a file that cannot be read.
    std::optional<double> length(const std::filesystem::path& file);

    int open_streams() const;

private:
    struct Channel {
        SoundHandle handle;
        PlaybackRequest request;
        std::unique_ptr<Playback> playback;
        int priority = 0;
        double gain = 1;
        double target_gain = 1;
        double gain_step = 0;
        bool fading_out = false;
        bool paused_alone = false;
        bool paused_with_all = false;

        bool paused() const { return paused_alone || paused_with_all; }
    };

    SoundHandle start(const std::filesystem::path& file, const PlayOptions& options, double stream_above);
    SoundHandle start(Channel channel, const PlayOptions& options);
    bool make_room(int priority);
    bool keeps_playing(Channel& channel);
    void report(const std::filesystem::path& file, const std::exception& error);
    Channel* find(SoundHandle sound);
    const Channel* find(SoundHandle sound) const;

    Log& log_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Channel> channels_;
    std::map<std::filesystem::path, double> lengths_;
    std::set<std::filesystem::path> reported_;
    std::uint64_t last_id_ = 0;
};

}  // namespace tt
