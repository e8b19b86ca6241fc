#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>

#include "engine/audio/backend.h"

namespace tt {

// OpenAL has one current context, so only one of these may exist at a time.
class OpenAlBackend final : public AudioBackend {
public:
    // Takes over `device`. Throws std::runtime_error when it is null or unusable.
    explicit OpenAlBackend(ALCdevice* device, const ALCint* context_attributes = nullptr);
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    std::unique_ptr<Playback> open(const PlaybackRequest& request) override;

private:
    ALuint decoded(const std::filesystem::path& file);

    ALCdevice* device_;
    ALCcontext* context_ = nullptr;
    std::map<std::filesystem::path, ALuint> buffers_;
};

}  // namespace tt
