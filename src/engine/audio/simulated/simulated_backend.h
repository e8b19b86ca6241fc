#pragma once

#include "engine/audio/backend.h"

namespace tt {

// Plays nothing, but every sound takes as many frames as it would take to hear it.
class SimulatedBackend final : public AudioBackend {
public:
    std::unique_ptr<Playback> open(const PlaybackRequest& request) override;
};

}  // namespace tt
