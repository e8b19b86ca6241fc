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

// What is heard of a looped sound over some frames, the first of which takes long, as a room change may.
std::vector<float> heard_in_frames(const PlaybackRequest& request) {
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    OpenAlBackend backend(device, format);
    const std::unique_ptr<Playback> playback = backend.open(request);
    constexpr int long_frame = rate * 4 / 10;
    constexpr int frame = rate / 30;
    std::vector<float> heard(long_frame + 120 * frame);
    for (int done = 0; done < std::ssize(heard); done += done == 0 ? long_frame : frame) {
        playback->update();
        alcRenderSamplesSOFT(device, &heard[done], done == 0 ? long_frame : frame);
    }
    return heard;
}

// A stream is decoded a little at a time, and must sound just as the whole sound does, also where it loops.
TEST(OpenAlBackendTest, StreamsASoundWithoutAGap) {
    TempFolder folder;
    const auto file = record_tone(folder.path() / "rising.ogg", 2.5, [](double time) { return 200 + 100 * time; });
    const PlaybackRequest whole{.file = file, .length = 2.5, .loop = true};
    PlaybackRequest streamed = whole;
    streamed.streamed = true;
    const std::vector<float> expected = heard_in_frames(whole);
    const std::vector<float> heard = heard_in_frames(streamed);
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t at = 0; at < heard.size(); ++at) ASSERT_NEAR(heard[at], expected[at], 1e-4) << "at " << at;
}

}  // namespace
}  // namespace tt
