/*
 * Stands in for real playback by moving a position forward with each update, without opening a
 * file or making a sound. Time passes only through `update`, so a playback that is not updated
 * stands still.
 */
#include "engine/audio/simulated/simulated_backend.h"

#include "engine/base/numbers.h"

namespace tt {
namespace {

class SimulatedPlayback final : public Playback {
public:
    explicit SimulatedPlayback(const PlaybackRequest& request) : length_(request.length), loop_(request.loop) {}

    void update() override {
        // At pitch 2 a sound ends after half as many updates as at pitch 1.
        position_ += pitch_ / frames_per_second;
        // Keeps what went past the end, so a loop does not drift.
        if (loop_) position_ = std::fmod(position_, length_);
    }
    bool finished() const override { return !loop_ && at_least(position_, length_); }

    double position() const override { return position_; }
    void seek(double position) override { position_ = position; }
    void set_gain(double) override {}
    void set_pitch(double pitch) override { pitch_ = pitch; }
    void set_paused(bool) override {}  // a paused playback is not updated

private:
    double length_;
    bool loop_;
    double position_ = 0;
    double pitch_ = 1;
};

}  // namespace

std::unique_ptr<Playback> SimulatedBackend::open(const PlaybackRequest& request) {
    return std::make_unique<SimulatedPlayback>(request);
}

}  // namespace tt
