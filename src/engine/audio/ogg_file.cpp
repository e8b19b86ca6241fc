/*
 * Opens an Ogg Vorbis file through vorbisfile and hands out its samples as 16-bit integers in the
 * machine's byte order. The constructor checks the file and stores its shape, which `read` relies
 * on to turn frames into samples; `seek` and `read` share the decoder's one place in the file, so
 * each read goes on where the last ended. `is_cut_short` uses no decoder and looks only at the raw
 * bytes at the end of a file.
 */
#include "engine/audio/ogg_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <span>
#include <stdexcept>

namespace tt {

OggFile::OggFile(const std::filesystem::path& path) : file_(std::make_unique<OggVorbis_File>()) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) throw std::runtime_error("no such file");
    if (ov_fopen(path.string().c_str(), file_.get()) != 0) throw std::runtime_error("not an Ogg Vorbis file");

    const vorbis_info& info = *ov_info(file_.get(), 0);
    channels_ = info.channels;
    rate_ = static_cast<int>(info.rate);
    frames_ = ov_pcm_total(file_.get(), -1);
    if (frames_ <= 0 || channels_ > 2 || ov_streams(file_.get()) != 1) {
        // The destructor does not run for an object whose constructor throws, so the decoder is
        // cleared by hand.
        ov_clear(file_.get());
        throw std::runtime_error("holds no single mono or stereo recording");
    }
}

OggFile::~OggFile() { ov_clear(file_.get()); }

void OggFile::seek(std::int64_t frame) {
    if (ov_pcm_seek(file_.get(), frame) != 0) throw std::runtime_error("damaged data");
}

std::vector<std::int16_t> OggFile::read(std::int64_t frames) {
    constexpr int big_endian = std::endian::native == std::endian::big;
    constexpr int sample_size = sizeof(std::int16_t);
    constexpr int is_signed = 1;

    std::vector<std::int16_t> samples(frames * channels_);
    std::span<std::int16_t> unfilled = samples;
    // One call to `ov_read` may give far less than was asked for, so it is repeated until the
    // vector is full or the file ends.
    while (!unfilled.empty()) {
        const long bytes =
            ov_read(file_.get(), reinterpret_cast<char*>(unfilled.data()), static_cast<int>(unfilled.size_bytes()),
                    big_endian, sample_size, is_signed, nullptr);
        if (bytes < 0) throw std::runtime_error("damaged data");
        if (bytes == 0) break;
        unfilled = unfilled.subspan(bytes / sample_size);
    }
    // Cuts off what the end of the file left unfilled: 100 stereo frames are 200 samples, and with
    // 60 unfilled 140 remain.
    samples.resize(samples.size() - unfilled.size());
    return samples;
}

bool is_cut_short(const std::filesystem::path& ogg_file) {
    // The largest page Ogg allows: a 27-byte header, 255 segment sizes and 255 segments of 255
    // bytes. A tail this long holds the whole last page.
    constexpr std::streamoff longest_page = 65'307;
    std::ifstream file(ogg_file, std::ios::binary | std::ios::ate);
    std::string tail(std::clamp<std::streamoff>(file.tellg(), 0, longest_page), '\0');
    const auto size = static_cast<std::streamoff>(tail.size());
    file.seekg(-size, std::ios::end).read(tail.data(), size);

    constexpr std::size_t header_size = 27;  // its last byte counts the segments, whose sizes follow
    constexpr std::size_t flags_offset = 5;
    constexpr int ends_stream = 4;
    // Reads past the tail as 0. A page whose header is cut off still gets an end beyond the tail
    // and is not accepted.
    const auto byte = [&](std::size_t at) { return at < tail.size() ? static_cast<unsigned char>(tail[at]) : 0; };
    for (auto page = tail.find("OggS"); page != tail.npos; page = tail.find("OggS", page + 1)) {
        const int segments = byte(page + header_size - 1);
        // Segment sizes of 255 and 10 put the end at 27 + 2 + 265 = 294 bytes after the page's
        // start.
        std::size_t end = page + header_size + segments;
        for (int segment = 0; segment < segments; ++segment) end += byte(page + header_size + segment);
        if ((byte(page + flags_offset) & ends_stream) != 0 && end <= tail.size()) return false;
    }
    return true;
}

}  // namespace tt
