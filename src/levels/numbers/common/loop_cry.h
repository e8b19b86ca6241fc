#pragma once

#include <string>

#include "core/actor.h"

namespace tt {

// A locked-up number calls for help once each lap of its waiting animation, at one frame of it.
class LoopCry {
public:
    LoopCry(std::string animation, double frame, Sound sound)
        : animation_(std::move(animation)), frame_(frame), sound_(sound) {}

    // Each frame, from the crier's `on_update`.
    void update(const Actor& crier) {
        if (crier.animation() == animation_ && crier.crossed_frame(frame_)) playing_ = crier.play_sound(sound_);
    }
    // Cuts short a cry that is sounding.
    void silence(const Actor& crier) const {
        if (playing_) crier.audio().stop(playing_);
    }

private:
    std::string animation_;
    double frame_;
    Sound sound_;
    SoundHandle playing_;
};

}  // namespace tt
