#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/audio/recording.h"
#include "engine/graphics/image.h"

namespace tt {

// An Ogg file with a Theora picture track and, if it has one, a Vorbis sound track, read a frame at a time.
// Throws std::runtime_error when the file is missing or damaged.
class VideoReader {
public:
    explicit VideoReader(const std::filesystem::path& file);
    ~VideoReader();
    VideoReader(const VideoReader&) = delete;
    VideoReader& operator=(const VideoReader&) = delete;

    int width() const;  // of the picture, in pixels
    int height() const;
    double frame_rate() const;

    // The next frame, opaque; false after the last.
    bool next_frame(Image& picture);
    // The whole sound track, read when the file is opened; null without one.
    const std::shared_ptr<const Recording>& sound() const { return sound_; }

private:
    struct Decoder;

    std::unique_ptr<Decoder> decoder_;
    std::shared_ptr<const Recording> sound_;
};

struct VideoPlan {
    int width = 0;  // even
    int height = 0;
    int frame_rate = 30;
    int frames = 0;
    std::function<Image(int frame)> picture;  // each `width` x `height`
    Recording sound;                          // none when empty
};

// Writes the plan as Ogg Theora with Vorbis sound. Throws std::runtime_error when it cannot.
void write_video(const std::filesystem::path& file, const VideoPlan& plan);

}  // namespace tt
