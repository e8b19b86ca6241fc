/*
 * Moves clips between memory and files, as 16-bit WAV and as Ogg Vorbis. A Clip holds floats and a
 * WAV holds integers, and full_scale converts between them. VorbisEncoder works as a pipe: the
 * constructor emits the headers, write() turns samples into packets and packets into pages, and
 * finish() ends the stream and hands over the bytes, after which the encoder is spent.
 */
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <span>
#include <stdexcept>

#include "baker/sound/clip.h"
#include "engine/audio/ogg_file.h"

namespace tt::bake {
namespace {

constexpr float full_scale = 32768;
constexpr float vorbis_quality = 0.3F;

// The plain header that the synthesisers and sox all write.
struct WavHeader {
    // The fields fall on their natural alignment without padding, 44 bytes in all, and are read
    // and written as they lie in memory, so the machine has to be little-endian like the format.
    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t riff_size = 0;
    char format_tag[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t format_size = 16;
    std::uint16_t encoding = 1;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t bytes_per_second = 0;
    std::uint16_t frame_size = 0;
    std::uint16_t bits = 16;
    char data_tag[4] = {'d', 'a', 't', 'a'};
    std::uint32_t data_size = 0;
};

Clip from_pcm(int rate, int channels, std::span<const std::int16_t> pcm) {
    Clip clip{rate, channels, {pcm.begin(), pcm.end()}};
    amplify(clip, 1 / full_scale);
    return clip;
}

class VorbisEncoder {
public:
    VorbisEncoder(int rate, int channels) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, channels, rate, vorbis_quality) != 0) {
            throw std::runtime_error("Vorbis cannot hold this sample rate");
        }
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        // The serial number is fixed, not random, or equal clips would give different bytes.
        ogg_stream_init(&stream_, 1);
        write_headers();
    }
    ~VorbisEncoder() {
        // Taken down in the reverse order of setting up: the block depends on the state, and the
        // state points to info_.
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    // No samples mark the end.
    void write(std::span<const float> samples) {
        const int frames = static_cast<int>(samples.size()) / info_.channels;
        float** planes = vorbis_analysis_buffer(&state_, frames);
        // Spreads interleaved samples over one array per channel: in stereo, sample 5 is frame 2
        // of channel 1.
        for (std::size_t i = 0; i < samples.size(); ++i) planes[i % info_.channels][i / info_.channels] = samples[i];
        vorbis_analysis_wrote(&state_, frames);

        // The encoder holds samples back until it has enough for a block, so one call may yield no
        // packet or several.
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet);) {
                ogg_stream_packetin(&stream_, &packet);
            }
        }
        take_pages(ogg_stream_pageout);
    }

    std::string finish() {
        write({});
        // pageout waits for a page to fill; flush also gives up what is left.
        take_pages(ogg_stream_flush);
        return std::move(bytes_);
    }

private:
    void write_headers() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        vorbis_comment_clear(&comment);
        // The audio has to begin on a fresh page, hence the flush.
        take_pages(ogg_stream_flush);
    }

    void take_pages(int (*next_page)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next_page(&stream_, &page) != 0;) {
            // A page points into the stream's own memory, which later calls may reuse, so it is
            // copied at once.
            bytes_.append(page.header, page.header + page.header_len);
            bytes_.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_;
    vorbis_dsp_state state_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::string bytes_;
};

}  // namespace

Clip read_wav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    WavHeader header;
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    // A file shorter than the header fails here, before the header's size is subtracted below.
    if (!in || header.bits != 16 || std::string_view(header.data_tag, 4) != "data") {
        throw std::runtime_error("no 16-bit sound came out");
    }
    std::vector<std::int16_t> pcm((std::filesystem::file_size(file) - sizeof header) / 2);
    in.read(reinterpret_cast<char*>(pcm.data()), std::ssize(pcm) * 2);
    return from_pcm(static_cast<int>(header.rate), header.channels, pcm);
}

void write_wav(const Clip& clip, const std::filesystem::path& file) {
    std::vector<std::int16_t> pcm;
    for (const float sample : clip.samples) {
        // 1.0 would become 32768, one more than 16 bits can hold, so the top is clamped to 32767.
        pcm.push_back(static_cast<std::int16_t>(std::clamp(sample * full_scale, -full_scale, full_scale - 1)));
    }
    WavHeader header{.channels = static_cast<std::uint16_t>(clip.channels),
                     .rate = static_cast<std::uint32_t>(clip.rate),
                     .frame_size = static_cast<std::uint16_t>(clip.channels * 2),
                     .data_size = static_cast<std::uint32_t>(pcm.size() * 2)};
    header.bytes_per_second = header.rate * header.frame_size;
    // The RIFF size leaves out the 8 bytes before format_tag: 200 bytes of sound give 200 + 44 - 8
    // = 236.
    header.riff_size = header.data_size + sizeof header - offsetof(WavHeader, format_tag);

    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(pcm.data()), header.data_size);
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

Clip read_ogg(const std::filesystem::path& file) {
    OggFile ogg(file);
    return from_pcm(ogg.rate(), ogg.channels(), ogg.read(ogg.frames()));
}

std::string encode_ogg(const Clip& clip) {
    VorbisEncoder encoder(clip.rate, clip.channels);
    const std::size_t chunk = clip.index_at(0.1);
    // Pieces are whole frames, as index_at() gives a multiple of the channels. The loop hands over
    // no empty piece, which would end the stream early.
    for (std::span rest(clip.samples); !rest.empty();) {
        const std::size_t size = std::min(chunk, rest.size());
        encoder.write(rest.first(size));
        rest = rest.subspan(size);
    }
    return encoder.finish();
}

}  // namespace tt::bake
