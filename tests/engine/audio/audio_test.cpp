/*
 * Runs the same tests of Audio over a simulated backend and over OpenAL, with files played whole
 * or streamed. Time passes in listen, which updates the audio once a frame and, where there is a
 * device, renders that frame's samples into memory. Tests then compare positions, counts of frames
 * or the pitch and loudness of what was rendered. Those that must hear something form a second
 * suite on the same fixture, run with OpenAL alone.
 */
#include "engine/audio/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "engine/audio/openal/openal_backend.h"
#include "engine/audio/simulated/simulated_backend.h"
#include "engine/base/log.h"
#include "support/recording.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Way { simulated, whole, streamed };

class AudioTest : public testing::TestWithParam<Way> {
protected:
    static constexpr int rate = 48000;

    AudioTest() {
        // Connected after the audio is built, so a fault raised during its construction would not
        // be collected.
        log.fault.connect([this](std::string_view text) { faults.emplace_back(text); });
    }

    std::unique_ptr<AudioBackend> make_backend() {
        if (GetParam() == Way::simulated) return std::make_unique<SimulatedBackend>();
        // A loopback device hands its sound to the caller, so the number of samples asked for
        // decides how much time passes.
        device = alcLoopbackOpenDeviceSOFT(nullptr);
        const ALCint format[] = {
            ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
        return std::make_unique<OpenAlBackend>(device, format);
    }

    SoundHandle start(const std::filesystem::path& file, const PlayOptions& options = {}) {
        // The simulated way streams too, which is why it counts an open stream for a loop.
        return GetParam() == Way::whole ? audio.play(file, options) : audio.stream(file, options);
    }

    // What the speaker gives out in that many frames.
    bake::Clip listen(int frames, double frame_length = 1.0 / frames_per_second) {
        bake::Clip heard{.rate = rate};
        // At 30 frames a second and 48000 Hz a frame is 1600 samples. Without a device the block
        // stays silent.
        std::vector<float> block(heard.index_at(frame_length));
        for (int i = 0; i < frames; ++i) {
            audio.update();
            if (device) alcRenderSamplesSOFT(device, block.data(), static_cast<int>(block.size()));
            heard.samples.insert(heard.samples.end(), block.begin(), block.end());
        }
        return heard;
    }

    double loudness_after_a_frame() {
        // The first frame is thrown away, because a change of gain ramps and would distort the
        // measure.
        listen(1);
        return bake::loudness(listen(1), 0.03);
    }

    int frames_until_silent(SoundHandle sound) {
        int frames = 0;
        // The limit makes a sound that does not end fail its test instead of hanging it.
        for (; audio.is_playing(sound) && frames < 1000; ++frames) listen(1);
        return frames;
    }

    TempFolder folder;
    // A second each of 400, 800 and 1200 Hz.
    const std::filesystem::path steps =
        record_tone(folder.path() / "steps.ogg", 3, [](double time) { return 400 * std::floor(time + 1); });
    Log log;
    std::vector<std::string> faults;
    // Must stand before audio: make_backend sets it while audio is being initialised, and a later
    // initialiser would put it back to null.
    ALCdevice* device = nullptr;
    Audio audio{log, make_backend()};
};

TEST_P(AudioTest, ASoundLastsAsLongAsWhatIsLeftOfItsFileAndThenLeavesNothing) {
    // Three seconds are 90 frames. Pitch 2 halves them, starting at 2 leaves one second, and
    // starting at 4 is past the end, so nothing plays.
    EXPECT_NEAR(frames_until_silent(start(steps)), 90, 2);
    EXPECT_NEAR(frames_until_silent(start(steps, {.pitch = 2})), 45, 2);
    EXPECT_NEAR(frames_until_silent(start(steps, {.from = 2})), 30, 2);
    EXPECT_FALSE(audio.is_playing(start(steps, {.from = 4})));
    EXPECT_EQ(audio.open_streams(), 0);

    const SoundHandle loop = start(steps, {.loop = true});
    // 105 frames are 3.5 seconds, so the loop is 0.5 into its second round.
    listen(105);
    EXPECT_NEAR(audio.position(loop), 0.5, 0.02);
    EXPECT_EQ(audio.open_streams(), GetParam() == Way::whole ? 0 : 1);
    audio.stop(steps);
    EXPECT_FALSE(audio.is_playing(loop));
    EXPECT_EQ(audio.open_streams(), 0);
}

TEST_P(AudioTest, ResumingAllLeavesASoundPausedThatWasPausedByItself) {
    const SoundHandle voice = start(steps);
    const SoundHandle music = start(steps);
    listen(15);
    audio.pause(music);
    audio.pause_all();
    const SoundHandle later = start(steps);
    listen(30);
    // A paused sound still counts as playing. Voice stands at 0.5 here and gains 0.5 after the
    // resume, while later, begun after the pause, runs through all 45 frames to 1.5.
    EXPECT_TRUE(audio.is_playing(voice));
    audio.resume_all();
    listen(15);
    EXPECT_NEAR(audio.position(voice), 1, 0.02);
    EXPECT_NEAR(audio.position(music), 0.5, 0.02);
    EXPECT_NEAR(audio.position(later), 1.5, 0.02);
}

TEST_P(AudioTest, AStaleHandleDoesNotReachTheSoundThatCameAfterIt) {
    const SoundHandle stale = start(steps);
    audio.stop(stale);
    const SoundHandle fresh = start(steps);
    // Neither a stopped sound's handle nor an empty one may touch the new sound, which would
    // otherwise be muted, moved, paused or stopped.
    for (const SoundHandle invalid : {stale, SoundHandle{}}) {
        audio.set_gain(invalid, 0);
        audio.seek(invalid, 2);
        audio.pause(invalid);
        audio.stop(invalid);
    }
    listen(30);
    EXPECT_NEAR(audio.position(fresh), 1, 0.02);
    EXPECT_EQ(audio.gain(fresh), 1);
}

TEST_P(AudioTest, WithEveryChannelTakenTheLowestPriorityGivesWay) {
    const SoundHandle first = start(steps);
    const SoundHandle music = start(steps, {.priority = 3});
    // Counts from 2, as first and music already hold two places.
    for (std::size_t i = 2; i < AudioBackend::max_playbacks; ++i) start(steps);
    // Priority 1 ranks below music's 3 and is refused. The default ranks above 3, so the next
    // start takes music's place.
    EXPECT_FALSE(start(steps, {.priority = 1}));
    EXPECT_TRUE(start(steps));
    EXPECT_FALSE(audio.is_playing(music));
    EXPECT_TRUE(audio.is_playing(first));
}

TEST_P(AudioTest, ABadFileIsReportedOnceByNameAndPlaysWhenMended) {
    std::ofstream(folder.path() / "damaged.ogg") << "OggS but no more";
    // The damaged file is tried twice but reported once. Absence is not remembered for good: the
    // same path plays once a file is there.
    for (const char* name : {"damaged.ogg", "absent.ogg", "damaged.ogg"}) EXPECT_FALSE(start(folder.path() / name));
    EXPECT_THAT(faults, ElementsAre(HasSubstr("damaged.ogg"), HasSubstr("absent.ogg")));
    EXPECT_TRUE(start(record_tone(folder.path() / "absent.ogg", 0.1)));
}

TEST_P(AudioTest, SoundInMemoryPlaysForItsLengthAndIsStoppedOnlyByItsHandle) {
    auto tone = std::make_shared<Recording>(Recording{.channels = 1, .rate = rate});
    for (int i = 0; i < rate / 2; ++i) {
        tone->interleaved.push_back(
            static_cast<std::int16_t>(12'000 * std::sin(2 * std::numbers::pi * 600 * i / rate)));
    }
    const SoundHandle sound = audio.play(tone);
    // Stopping by path must not reach a sound that came from memory.
    audio.stop(std::filesystem::path{});
    ASSERT_TRUE(audio.is_playing(sound));
    // The frames spent listening count towards the 15 that half a second lasts.
    const int heard = device ? 9 : 0;
    if (device) {
        EXPECT_NEAR(hertz_of(listen(heard)), 600, 20);
    }
    EXPECT_NEAR(heard + frames_until_silent(sound), 15, 2);
    EXPECT_FALSE(audio.play(std::make_shared<Recording>()));
    EXPECT_TRUE(faults.empty());
}

INSTANTIATE_TEST_SUITE_P(, AudioTest, testing::Values(Way::simulated, Way::whole, Way::streamed));

using SpeakerTest = AudioTest;

TEST_P(SpeakerTest, SeekingAndPitchAreHeard) {
    const SoundHandle sound = start(steps);
    // Nine frames are 0.3 seconds, so neither listening crosses into the next tone. At pitch 0.75
    // the 800 Hz tone is heard as 600.
    audio.seek(sound, 2.1);
    EXPECT_NEAR(audio.position(sound), 2.1, 0.001);
    EXPECT_NEAR(hertz_of(listen(9)), 1200, 20);
    audio.seek(sound, 1.1);
    EXPECT_NEAR(hertz_of(listen(9)), 800, 20);
    audio.set_pitch(sound, 0.75);
    EXPECT_NEAR(hertz_of(listen(9)), 600, 20);
}

TEST_P(SpeakerTest, GainRampsAndMayExceedOne) {
    const SoundHandle sound = start(steps, {.gain = 0.5});
    const double half = loudness_after_a_frame();
    ASSERT_GT(half, 0.1);
    audio.set_gain(sound, 1.5);
    EXPECT_NEAR(loudness_after_a_frame(), 3 * half, 0.02);
    audio.fade_out(sound, 1000);
    // These 18 frames and the two of the measurement are 20 of the fade's 30, so the gain is down
    // from 1.5 to 0.5 and 10 frames remain.
    listen(18);
    EXPECT_NEAR(loudness_after_a_frame(), half, 0.03);
    EXPECT_NEAR(frames_until_silent(sound), 10, 1);
    EXPECT_LT(loudness_after_a_frame(), 0.001);
}

TEST_P(SpeakerTest, ALoopHasNoGapThroughSlowFramesAndComesBackAfterAStall) {
    start(record_tone(folder.path() / "loop.ogg", 0.75), {.loop = true});
    listen(1);
    for (const double frame_length : {0.1, 1.0}) {
        const bake::Clip heard = listen(8, frame_length);
        const auto quiet = [](float sample, int) { return std::abs(sample) < 0.05F; };
        // A gap is a millisecond, 48 samples in a row, below 0.05. The predicate ignores the value
        // searched for.
        EXPECT_TRUE(std::ranges::search_n(heard.samples, rate / 1000, 0, quiet).empty()) << frame_length;
    }
    // One frame of five seconds is the stall.
    listen(1, 5);
    EXPECT_GT(loudness_after_a_frame(), 0.2);
}

INSTANTIATE_TEST_SUITE_P(, SpeakerTest, testing::Values(Way::whole, Way::streamed));

}  // namespace
}  // namespace tt
