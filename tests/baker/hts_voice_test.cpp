/*
 * Builds a tiny voice file in memory, raises its pitch and compares the bytes before and after.
 * The voice is a text header, a spectrum of filler bytes, the pitch block and a tail, so a change
 * outside the pitch means shows up at once. The reading helper relies on the exact layout that the
 * building helper writes.
 */
#include "baker/sound/hts_voice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace tt::bake {
namespace {

// Two states of one and two pitch models, each three means, three variances and a voiced share; a spectrum before.
std::string voice_with_pitch(const std::vector<float>& pitch, std::size_t spectrum_bytes = 8) {
    std::string block;
    for (const std::int32_t count : {1, 2}) block.append(reinterpret_cast<const char*>(&count), sizeof count);
    block.append(reinterpret_cast<const char*>(pitch.data()), pitch.size() * sizeof(float));
    const std::string header =
        "[GLOBAL]\nNUM_STATES:2\n[STREAM]\nVECTOR_LENGTH[LF0]:1\nNUM_WINDOWS[LF0]:3\n"
        "IS_MSD[LF0]:1\n[POSITION]\nSTREAM_PDF[LF0]:" +
        std::to_string(spectrum_bytes) + "-" + std::to_string(spectrum_bytes + block.size() - 1) + "\n";
    // The range in the header counts from the first byte after the [DATA] line and includes its
    // last byte: 8 + 92 bytes give 8-99.
    return header + "[DATA]\n" + std::string(spectrum_bytes, '\x7f') + block + "tail";
}

std::vector<float> pitch_of(const std::string& voice, std::size_t models) {
    std::vector<float> pitch(models * 7);
    // Skips the 7 characters of the [DATA] line, 8 spectrum bytes and the two 4-byte counts.
    std::memcpy(pitch.data(), voice.data() + voice.find("[DATA]\n") + 7 + 8 + 8, pitch.size() * sizeof(float));
    return pitch;
}

TEST(HtsVoice, OnlyThePitchMeansRiseAndByTheSemitonesGiven) {
    std::vector<float> pitch;
    for (int i = 0; i < 3 * 7; ++i) pitch.push_back(0.5f + i);
    const std::string voice = voice_with_pitch(pitch);
    const std::string raised = raise_voice_pitch(voice, 12);
    ASSERT_EQ(raised.size(), voice.size());
    EXPECT_EQ(raised.substr(0, voice.find("[DATA]\n") + 15), voice.substr(0, voice.find("[DATA]\n") + 15));
    EXPECT_TRUE(raised.ends_with("tail"));
    const auto after = pitch_of(raised, 3);
    for (std::size_t i = 0; i < pitch.size(); ++i) {
        // The means are logarithms, so 12 semitones, a doubling, add log 2, and only to the first
        // of a model's seven numbers.
        EXPECT_FLOAT_EQ(after[i], pitch[i] + (i % 7 == 0 ? std::log(2.0f) : 0)) << i;
    }
}

TEST(HtsVoice, AVoiceLaidOutOtherwiseIsRefused) {
    const std::string voice = voice_with_pitch(std::vector<float>(3 * 7));
    // One float too few for three models, no data at all, and a block cut short of its stated
    // range.
    for (const std::string& wrong : {voice_with_pitch(std::vector<float>(3 * 7 - 1)),
                                     voice.substr(0, voice.find("[DATA]")), voice.substr(0, voice.size() - 40)}) {
        EXPECT_THROW(raise_voice_pitch(wrong, 3), std::runtime_error);
    }
}

}  // namespace
}  // namespace tt::bake
