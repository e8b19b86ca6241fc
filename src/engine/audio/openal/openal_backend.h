#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/backend.h"

namespace tt {

// Samples handed to OpenAL, freed when the last playback or cache that holds them lets go.
struct SoundBuffer {
    SoundBuffer(int channels, int rate, const std::vector<std::int16_t>& samples);
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    const ALuint buffer;
    const std::size_t bytes;
};

// OpenAL has one current context, so only one of these may exist at a time.
class OpenAlBackend final : public AudioBackend {
public:
    // Takes over `device`. Throws std::runtime_error when it is null or unusable.
    explicit OpenAlBackend(ALCdevice* device, const ALCint* context_attributes = nullptr);
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    std::unique_ptr<Playback> open(const PlaybackRequest& request) override;

    // Sounds played lately are kept decoded, so that a room's sounds are decoded once; a long game plays far more.
    static constexpr std::size_t most_kept_bytes = 4 << 20;
    std::size_t kept_bytes() const { return kept_bytes_; }

private:
    struct KeptSound {
        std::shared_ptr<const SoundBuffer> sound;
        std::uint64_t last_use = 0;
    };

    std::shared_ptr<const SoundBuffer> decoded(const std::filesystem::path& file);
    void forget_oldest_beyond(std::size_t bytes);

    ALCdevice* device_;
    ALCcontext* context_ = nullptr;
    std::map<std::filesystem::path, KeptSound> sounds_;
    std::size_t kept_bytes_ = 0;
    std::uint64_t uses_ = 0;
};

}  // namespace tt
