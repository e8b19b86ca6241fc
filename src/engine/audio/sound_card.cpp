/*
 * Asks OpenAL for the default device; a null device makes the `OpenAlBackend` constructor throw,
 * which is what leads to the simulated back end.
 */
#include "engine/audio/sound_card.h"

#include "engine/audio/openal/openal_backend.h"
#include "engine/audio/simulated/simulated_backend.h"
#include "engine/base/log.h"

namespace tt {

std::unique_ptr<AudioBackend> open_sound_card(Log& log) {
    try {
        return std::make_unique<OpenAlBackend>(alcOpenDevice(nullptr));
    } catch (const std::runtime_error& error) {
        log.warning(std::string(error.what()) + ": playing without sound");
        return std::make_unique<SimulatedBackend>();
    }
}

}  // namespace tt
