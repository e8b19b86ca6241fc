#include "engine/audio/openal/openal_backend.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gtest/gtest.h>

#include "support/recording.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

constexpr int rate = 16000;

// A whole game plays many more sounds than a room; the oldest decoded give way, even while one still plays.
TEST(OpenAlBackendTest, KeepsSoundsDecodedWithinABoundAndPlaysOnesItLetGoOf) {
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    OpenAlBackend backend(device, format);
    TempFolder folder;
    constexpr double seconds = 40;  // 1.25 MB decoded
    const auto file = [&](int number) { return folder.path() / ("tone" + std::to_string(number) + ".ogg"); };
    for (int number = 0; number < 5; ++number) record_tone(file(number), seconds);

    const std::unique_ptr<Playback> first = backend.open({.file = file(0), .length = seconds});
    first->update();
    std::vector<std::unique_ptr<Playback>> rest;
    for (int number = 1; number < 5; ++number) rest.push_back(backend.open({.file = file(number), .length = seconds}));
    EXPECT_LE(backend.kept_bytes(), OpenAlBackend::most_kept_bytes);

    std::vector<float> heard(rate / 10);
    alcRenderSamplesSOFT(device, heard.data(), static_cast<ALCsizei>(heard.size()));
    EXPECT_GT(bake::loudness({.rate = rate, .channels = 1, .samples = heard}, 0.03), 0.1);
    EXPECT_FALSE(first->finished());
}

}  // namespace
}  // namespace tt
