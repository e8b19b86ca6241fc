#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct OggVorbis_File;

namespace tt {

// Decodes a mono or stereo Ogg Vorbis file. A frame is one sample of every channel.
// Throws std::runtime_error when the file is missing, empty or damaged.
class OggFile {
public:
    explicit OggFile(const std::filesystem::path& path);
    ~OggFile();

    int channels() const { return channels_; }
    int rate() const { return rate_; }
    std::int64_t frames() const { return frames_; }
    double length() const { return static_cast<double>(frames_) / rate_; }

    void seek(std::int64_t frame);
    // Interleaved samples; fewer than asked for only at the end of the file.
    std::vector<std::int16_t> read(std::int64_t frames);

private:
    std::unique_ptr<OggVorbis_File> file_;
    int channels_ = 0;
    int rate_ = 0;
    std::int64_t frames_ = 0;
};

// The decoder takes a file that was cut short for a shorter recording; this looks for the page that ends the stream.
bool is_cut_short(const std::filesystem::path& ogg_file);

}  // namespace tt
