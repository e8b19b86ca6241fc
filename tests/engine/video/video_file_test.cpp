/*
 * Writes small videos, reads them back and checks the pictures, the sound and the refusal of bad
 * files. flat_frame paints the frames for the writer and also gives the reader's test its
 * reference, so a frame's number alone decides the colour expected of it.
 */
#include "engine/video/video_file.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "support/recording.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

constexpr int width = 64;
constexpr int height = 32;
constexpr int frames = 12;

// Each frame a flat colour of its own, so that a frame out of turn shows.
Image flat_frame(int frame) {
    Image picture{.width = width, .height = height};
    // Red climbs and blue falls by 20 a frame, from 0 and 240 to 220 and 20 at frame 11. Beyond
    // frame 12 blue would go below zero and wrap.
    const std::uint8_t red = static_cast<std::uint8_t>(20 * frame), blue = static_cast<std::uint8_t>(240 - 20 * frame);
    for (int pixel = 0; pixel < width * height; ++pixel)
        picture.pixels.insert(picture.pixels.end(), {red, 90, blue, 255});
    return picture;
}

Recording stereo_tone(double seconds) {
    Recording sound{.channels = 2, .rate = 44'100};
    for (int i = 0; i < seconds * sound.rate; ++i) {
        const auto sample = static_cast<std::int16_t>(10'000 * std::sin(2 * std::numbers::pi * 500 * i / sound.rate));
        // The same sample goes in twice, once for each channel.
        sound.interleaved.insert(sound.interleaved.end(), {sample, sample});
    }
    return sound;
}

class VideoFileTest : public testing::Test {
protected:
    // Left at its default, the sound holds no samples, and the file then reads back as having
    // none.
    std::filesystem::path write(const std::string& name, Recording sound = {}) {
        const auto file = folder.path() / name;
        write_video(file, {.width = width,
                           .height = height,
                           .frame_rate = 30,
                           .frames = frames,
                           .picture = flat_frame,
                           .sound = std::move(sound)});
        return file;
    }

    TempFolder folder;
};

TEST_F(VideoFileTest, FramesComeBackInTurnWithTheirColoursAndTheSoundWhole) {
    VideoReader video(write("tone.ogv", stereo_tone(0.4)));
    EXPECT_EQ(video.width(), width);
    EXPECT_EQ(video.height(), height);
    EXPECT_EQ(video.frame_rate(), 30);

    Image picture;
    int read = 0;
    for (; video.next_frame(picture); ++read) {
        ASSERT_EQ(picture.pixels.size(), bytes_per_pixel * width * height);
        const Image wanted = flat_frame(read);
        // The centre pixel is row 16, column 32, which is pixel 1056.
        const std::size_t middle = bytes_per_pixel * (height / 2 * width + width / 2);
        for (std::size_t channel = 0; channel < 4; ++channel) {
            // Neighbouring frames differ by 20 in red and blue, so a tolerance of 8 allows for
            // small colour shifts but not for the wrong frame.
            EXPECT_NEAR(picture.pixels[middle + channel], wanted.pixels[middle + channel], 8) << read;
        }
    }
    // The loop ends when the reader has no more to give, so this catches both lost and surplus
    // frames.
    EXPECT_EQ(read, frames);

    ASSERT_TRUE(video.sound());
    EXPECT_EQ(video.sound()->channels, 2);
    EXPECT_NEAR(video.sound()->length(), 0.4, 0.01);
    // A peak near the 10,000 that was written shows that the sound is neither silent nor rescaled.
    const auto loudest = std::ranges::max(video.sound()->interleaved);
    EXPECT_NEAR(loudest, 10'000, 1'000);
}

TEST_F(VideoFileTest, AVideoWithoutSoundHasNone) { EXPECT_FALSE(VideoReader(write("silent.ogv")).sound()); }

TEST_F(VideoFileTest, WhatIsNoWholeVideoIsRefused) {
    const auto whole = write("whole.ogv", stereo_tone(0.2));
    const auto cut = folder.path() / "cut.ogv";
    std::filesystem::copy_file(whole, cut);
    // Only the first 60 bytes stay, so the file begins like a video but holds no whole one.
    std::filesystem::resize_file(cut, 60);
    std::ofstream(folder.path() / "text.ogv") << "not a video at all";

    for (const auto& file : {cut, folder.path() / "text.ogv", record_tone(folder.path() / "sound.ogg", 0.2),
                             folder.path() / "absent.ogv"}) {
        EXPECT_THROW(VideoReader{file}, std::runtime_error) << file;
    }
    EXPECT_THROW(
        write_video(folder.path() / "odd.ogv", {.width = 63, .height = 32, .frames = 1, .picture = flat_frame}),
        std::runtime_error);
}

}  // namespace
}  // namespace tt
