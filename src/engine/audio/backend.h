#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/recording.h"

namespace tt {

// One file being played. It is silent until its first `update`, and stops when it is destroyed.
class Playback {
public:
    virtual ~Playback() = default;

    // Once a frame unless paused. Throws std::runtime_error when the file turns out to be damaged.
    virtual void update() = 0;
    virtual bool finished() const = 0;

    virtual double position() const = 0;  // in seconds
    virtual void seek(double position) = 0;
    virtual void set_gain(double gain) = 0;
    virtual void set_pitch(double pitch) = 0;
    virtual void set_paused(bool paused) = 0;
};

struct PlaybackRequest {
    std::filesystem::path file;
    double length = 0;  // in seconds
    bool loop = false;
    bool streamed = false;
    std::shared_ptr<const Recording> recording;  // played in place of the file
};

class AudioBackend {
public:
    static constexpr std::size_t max_playbacks = 128;

    virtual ~AudioBackend() = default;

    // Throws std::runtime_error when the file cannot be played. The back end must outlive the result.
    virtual std::unique_ptr<Playback> open(const PlaybackRequest& request) = 0;
};

}  // namespace tt
