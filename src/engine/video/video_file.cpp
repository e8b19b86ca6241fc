/*
 * Reads and writes Ogg files with Theora pictures and Vorbis sound. For reading, the file is
 * opened once per track: pages become the packets of one logical stream, which go to that track's
 * decoder, the sound all at once and the pictures one packet per next_frame(). For writing,
 * write_video() feeds each frame and the sound that goes with it to two encoders, whose packets
 * are gathered into pages of one shared output file. On both sides the header packets must pass
 * before any data.
 */
#include "engine/video/video_file.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>
#include <theora/theoraenc.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace tt {
namespace {

constexpr int largest_side = 4096;  // a damaged header must not ask for gigabytes
// Theora and Vorbis streams both open with three header packets: identification, comments and
// setup.
constexpr int theora_headers = 3;
constexpr int vorbis_headers = 3;
constexpr double vorbis_quality = 0.4;
constexpr int theora_quality = 48;  // of 63
constexpr int keyframe_shift = 6;   // a whole frame at least every 64

std::uint8_t clamp_byte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

// The pages of an Ogg file in order.
class PageReader {
public:
    explicit PageReader(const std::filesystem::path& file) : in_(file, std::ios::binary) {
        // Checked before ogg_sync_init, because the destructor does not run when the constructor
        // throws.
        if (!in_) throw std::runtime_error("no such file");
        ogg_sync_init(&sync_);
    }
    ~PageReader() { ogg_sync_clear(&sync_); }
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;

    // Feeds the file to libogg piece by piece until a whole page comes out. The page points into
    // the buffer of sync_, so it holds only until the next call. A page cut off by the end of the
    // file is not handed out.
    bool next(ogg_page& page) {
        constexpr long chunk = 4096;
        while (ogg_sync_pageout(&sync_, &page) != 1) {
            char* buffer = ogg_sync_buffer(&sync_, chunk);
            in_.read(buffer, chunk);
            // The last read usually falls short and puts the stream in a failed state, yet its
            // bytes count; so gcount() decides, not the state.
            if (in_.gcount() == 0) return false;
            ogg_sync_wrote(&sync_, static_cast<long>(in_.gcount()));
        }
        return true;
    }

private:
    std::ifstream in_;
    ogg_sync_state sync_{};
};

// The packets of the first logical stream whose first packet it claims; the file's other streams are skipped.
class StreamReader {
public:
    using Claim = bool (*)(ogg_packet&);

    StreamReader(const std::filesystem::path& file, Claim claims) : pages_(file), claims_(claims) {}
    ~StreamReader() {
        if (serial_) ogg_stream_clear(&stream_);
    }
    StreamReader(const StreamReader&) = delete;
    StreamReader& operator=(const StreamReader&) = delete;

    // False at the end of the file. The packet lasts until the next call.
    bool next(ogg_packet& packet) {
        // Packets already gathered go out first, and a new page is read only when they run out.
        // Until a stream is claimed, just the pages that begin a stream are looked at; afterwards,
        // just those with the claimed serial number.
        for (;;) {
            if (serial_) {
                const int got = ogg_stream_packetout(&stream_, &packet);
                if (got == 1) return true;
                if (got < 0) continue;  // a gap in the data: go on after it
            }
            ogg_page page;
            if (!pages_.next(page)) return false;
            if (!serial_ && ogg_page_bos(&page)) {
                try_claim(page);
            } else if (serial_ && ogg_page_serialno(&page) == *serial_) {
                ogg_stream_pagein(&stream_, &page);
            }
        }
    }

private:
    // The state takes the page's own serial number, since libogg refuses pages of any other.
    // Peeking leaves the first packet in place, so next() still hands it out as the first header.
    // A stream that is not claimed is cleared, so that the state can be set up again for the next
    // one.
    void try_claim(ogg_page& page) {
        ogg_stream_init(&stream_, ogg_page_serialno(&page));
        ogg_stream_pagein(&stream_, &page);
        ogg_packet first;
        if (ogg_stream_packetpeek(&stream_, &first) == 1 && claims_(first)) {
            serial_ = ogg_page_serialno(&page);
        } else {
            ogg_stream_clear(&stream_);
        }
    }

    PageReader pages_;
    Claim claims_;
    ogg_stream_state stream_{};
    // Empty until a stream is claimed, which also tells the destructor whether stream_ holds
    // anything to clear.
    std::optional<int> serial_;
};

bool is_theora(ogg_packet& packet) {
    // The length is tested first, so that the comparison stays inside a short packet.
    return packet.bytes >= 7 && packet.packet[0] == 0x80 && std::memcmp(packet.packet + 1, "theora", 6) == 0;
}

bool is_vorbis(ogg_packet& packet) { return vorbis_synthesis_idheader(&packet) == 1; }

// Vorbis state for decoding and encoding alike. The block and dsp parts can be set up only once
// info is filled, so `started` tells the destructor whether they exist. They are cleared before
// info, which dsp refers to.
struct VorbisState {
    VorbisState() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~VorbisState() {
        if (started) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    VorbisState(const VorbisState&) = delete;
    VorbisState& operator=(const VorbisState&) = delete;

    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    bool started = false;
};

// Moves all decoded sound into the recording, turning one float array per channel into interleaved
// samples. Decoded sound can overshoot, so it is clamped first: 1.5 becomes 32767 and 0.5 becomes
// 16384.
void take_pcm(VorbisState& vorbis, Recording& sound) {
    float** pcm = nullptr;
    for (int frames; (frames = vorbis_synthesis_pcmout(&vorbis.dsp, &pcm)) > 0;) {
        for (int frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < sound.channels; ++channel) {
                const float sample = std::clamp(pcm[channel][frame], -1.0F, 1.0F);
                sound.interleaved.push_back(static_cast<std::int16_t>(std::lround(sample * 32767)));
            }
        }
        // Tells the decoder that these frames are used up; without it the loop would get the same
        // ones again.
        vorbis_synthesis_read(&vorbis.dsp, frames);
    }
}

std::shared_ptr<const Recording> read_sound(const std::filesystem::path& file) {
    StreamReader reader(file, is_vorbis);
    VorbisState vorbis;
    ogg_packet packet;
    for (int header = 0; header < vorbis_headers; ++header) {
        if (!reader.next(packet)) {
            // Without even a first header, no stream was claimed: the file has no Vorbis sound,
            // which is no error. Ending after that means a broken track.
            if (header == 0) return nullptr;
            throw std::runtime_error("its sound is cut short");
        }
        if (vorbis_synthesis_headerin(&vorbis.info, &vorbis.comment, &packet) != 0) {
            throw std::runtime_error("its sound is damaged");
        }
    }
    if (vorbis.info.channels < 1 || vorbis.info.channels > 2)
        throw std::runtime_error("its sound is not mono or stereo");

    auto sound =
        std::make_shared<Recording>(Recording{.channels = vorbis.info.channels, .rate = int(vorbis.info.rate)});
    vorbis_synthesis_init(&vorbis.dsp, &vorbis.info);
    vorbis_block_init(&vorbis.dsp, &vorbis.block);
    vorbis.started = true;
    while (reader.next(packet)) {
        // A packet that does not decode is passed over, and the sound goes on with the next.
        if (vorbis_synthesis(&vorbis.block, &packet) == 0) vorbis_synthesis_blockin(&vorbis.dsp, &vorbis.block);
        take_pcm(vorbis, *sound);
    }
    return sound;
}

// BT.601, as Theora's pictures are unless they say otherwise.
void to_rgba(const th_info& info, const th_ycbcr_buffer planes, Image& picture) {
    // Bit 0 of the format is clear when the colour planes have half the width, bit 1 when they
    // have half the height. 4:2:0 is 0 and gives the shifts 1 and 1, 4:2:2 is 2 and gives 1 and 0,
    // 4:4:4 is 3 and gives 0 and 0.
    const int x_shift = (info.pixel_fmt & 1) == 0 ? 1 : 0;
    const int y_shift = (info.pixel_fmt & 2) == 0 ? 1 : 0;
    picture.width = static_cast<int>(info.pic_width);
    picture.height = static_cast<int>(info.pic_height);
    picture.pixels.resize(bytes_per_pixel * picture.width * picture.height);
    std::uint8_t* out = picture.pixels.data();
    for (int row = 0; row < picture.height; ++row) {
        // The planes hold the whole coded frame, of which the picture is a part. Colour is looked
        // up from the place in the frame, not in the picture, so an odd offset still meets the
        // right sample.
        const int y = static_cast<int>(info.pic_y) + row;
        const std::uint8_t* luma = planes[0].data + static_cast<std::ptrdiff_t>(y) * planes[0].stride;
        const std::uint8_t* blue = planes[1].data + static_cast<std::ptrdiff_t>(y >> y_shift) * planes[1].stride;
        const std::uint8_t* red = planes[2].data + static_cast<std::ptrdiff_t>(y >> y_shift) * planes[2].stride;
        for (int column = 0; column < picture.width; ++column) {
            const int x = static_cast<int>(info.pic_x) + column;
            // Fixed point, with 256 for one and 128 added to round. Luma runs from 16 to 235:
            // without colour, 16 gives 128 >> 8 = 0 and 235 gives 65390 >> 8 = 255.
            const int c = 298 * (luma[x] - 16) + 128;
            const int d = blue[x >> x_shift] - 128;
            const int e = red[x >> x_shift] - 128;
            *out++ = clamp_byte((c + 409 * e) >> 8);
            *out++ = clamp_byte((c - 100 * d - 208 * e) >> 8);
            *out++ = clamp_byte((c + 516 * d) >> 8);
            *out++ = 255;
        }
    }
}

}  // namespace

// Owns the picture track's packets and decoder. Once constructed, it has read the headers, so info
// is complete and the next packet is the first frame.
struct VideoReader::Decoder {
    explicit Decoder(const std::filesystem::path& file) : packets(file, is_theora) {
        th_info_init(&info);
        th_comment_init(&comment);
        ogg_packet packet;
        for (int header = 0; header < theora_headers; ++header) {
            if (!packets.next(packet)) throw std::runtime_error("holds no whole Theora picture track");
            // Zero would mean that picture data has begun, which is too early while headers are
            // still due.
            if (th_decode_headerin(&info, &comment, &setup, &packet) <= 0) throw std::runtime_error("damaged picture");
        }
        // These come from the file, so they are checked before the decoder allocates by them and
        // before frame_rate() divides by the denominator.
        if (info.pic_width == 0 || info.pic_height == 0 || info.frame_width > largest_side ||
            info.frame_height > largest_side || info.fps_numerator == 0 || info.fps_denominator == 0) {
            throw std::runtime_error("its picture has an impossible size or pace");
        }
        context = th_decode_alloc(&info, setup);
        if (!context) throw std::runtime_error("its picture cannot be decoded");
    }
    ~Decoder() {
        if (context) th_decode_free(context);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    StreamReader packets;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;
};

// Each track reads the file for itself. The picture comes first, so a file without one fails
// before its sound is decoded.
VideoReader::VideoReader(const std::filesystem::path& file)
    : decoder_(std::make_unique<Decoder>(file)), sound_(read_sound(file)) {}

VideoReader::~VideoReader() = default;

// The size of the picture, not of the coded frame, whose sides are multiples of 16: a height of
// 1080 is coded as 1088.
int VideoReader::width() const { return static_cast<int>(decoder_->info.pic_width); }
int VideoReader::height() const { return static_cast<int>(decoder_->info.pic_height); }

double VideoReader::frame_rate() const {
    // The pace is a fraction, such as 30000 / 1001 for 29.97, so it is made a double before
    // dividing.
    return static_cast<double>(decoder_->info.fps_numerator) / decoder_->info.fps_denominator;
}

bool VideoReader::next_frame(Image& picture) {
    ogg_packet packet;
    if (!decoder_->packets.next(packet)) return false;
    const int result = th_decode_packetin(decoder_->context, &packet, nullptr);
    if (result < 0) throw std::runtime_error("damaged picture data");
    // The picture is left as it is, so callers should pass the same image each time. An empty one
    // is filled even for a repeated frame.
    if (result == TH_DUPFRAME && !picture.pixels.empty()) return true;  // the same as the last
    // These will point into the decoder's own memory, so they are converted before the next packet
    // goes in.
    th_ycbcr_buffer planes;
    if (th_decode_ycbcr_out(decoder_->context, planes) != 0) throw std::runtime_error("damaged picture data");
    to_rgba(decoder_->info, planes, picture);
    return true;
}

namespace {

// One logical stream of the file being written.
class StreamWriter {
public:
    // Writers that share a file need different serial numbers, by which a reader tells their pages
    // apart.
    StreamWriter(std::ofstream& out, int serial) : out_(out) { ogg_stream_init(&stream_, serial); }
    ~StreamWriter() { ogg_stream_clear(&stream_); }
    StreamWriter(const StreamWriter&) = delete;
    StreamWriter& operator=(const StreamWriter&) = delete;

    // libogg copies the packet's bytes, so the encoder may reuse its memory straight after.
    void put(ogg_packet& packet) { ogg_stream_packetin(&stream_, &packet); }
    // Every full page; with `all`, what is left too, so that the next packet starts a page.
    void write_pages(bool all = false) {
        ogg_page page;
        while ((all ? ogg_stream_flush(&stream_, &page) : ogg_stream_pageout(&stream_, &page)) != 0) {
            out_.write(reinterpret_cast<const char*>(page.header), page.header_len);
            out_.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

private:
    std::ofstream& out_;
    ogg_stream_state stream_{};
};

// Adding 15 and clearing the low four bits takes 1080 to 1088 and leaves 1088 as it is.
int rounded_up_to_16(int value) { return (value + 15) & ~15; }

// A coded frame in 4:2:0, with colour planes of half the width and height. It starts out black, 16
// for luma and 128 for colour, and what the picture does not reach stays so.
struct Planes {
    Planes(int width, int height)
        : width(width),
          height(height),
          luma(width * height, 16),
          blue(width * height / 4, 128),
          red(width * height / 4, 128) {}

    // Copies nothing: the buffer points into these vectors, which must outlive its use. Theora
    // expects luma, blue, red in this order.
    void lend(th_ycbcr_buffer buffer) {
        buffer[0] = {width, height, width, luma.data()};
        buffer[1] = {width / 2, height / 2, width / 2, blue.data()};
        buffer[2] = {width / 2, height / 2, width / 2, red.data()};
    }

    int width;
    int height;
    std::vector<std::uint8_t> luma;
    std::vector<std::uint8_t> blue;
    std::vector<std::uint8_t> red;
};

void fill_planes(const Image& picture, Planes& planes) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = &picture.pixels[bytes_per_pixel * (y * picture.width + x)];
            // White gives (220 * 255 + 128) >> 8 = 219, plus 16 makes 235; black gives 16. This is
            // the range to_rgba() expects.
            planes.luma[y * planes.width + x] = clamp_byte(((66 * p[0] + 129 * p[1] + 25 * p[2] + 128) >> 8) + 16);
        }
    }
    for (int y = 0; y < picture.height / 2; ++y) {
        for (int x = 0; x < picture.width / 2; ++x) {
            int sums[3] = {0, 0, 0};
            for (int corner = 0; corner < 4; ++corner) {
                // Corners 0 to 3 are the top left, top right, bottom left and bottom right of a 2
                // x 2 block. The picture's sides are even, so no pixel is left over.
                const int at = (2 * y + corner / 2) * picture.width + 2 * x + corner % 2;
                for (int channel = 0; channel < 3; ++channel)
                    sums[channel] += picture.pixels[bytes_per_pixel * at + channel];
            }
            const int r = sums[0] / 4, g = sums[1] / 4, b = sums[2] / 4;
            // The weights add up to zero, so any grey gives 128; pure blue gives 112 + 128 = 240.
            planes.blue[y * planes.width / 2 + x] = clamp_byte(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
            planes.red[y * planes.width / 2 + x] = clamp_byte(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
        }
    }
}

struct TheoraEncoder {
    TheoraEncoder(const VideoPlan& plan) {
        th_info_init(&info);
        // Theora codes whole blocks of 16 x 16 pixels, so the frame is rounded up while pic_width
        // and pic_height keep the true size. The picture's offset stays zero, which fits
        // fill_planes() starting at the top left.
        info.frame_width = static_cast<ogg_uint32_t>(rounded_up_to_16(plan.width));
        info.frame_height = static_cast<ogg_uint32_t>(rounded_up_to_16(plan.height));
        info.pic_width = static_cast<ogg_uint32_t>(plan.width);
        info.pic_height = static_cast<ogg_uint32_t>(plan.height);
        info.fps_numerator = static_cast<ogg_uint32_t>(plan.frame_rate);
        info.fps_denominator = 1;
        info.aspect_numerator = info.aspect_denominator = 1;
        info.colorspace = TH_CS_UNSPECIFIED;
        info.pixel_fmt = TH_PF_420;
        info.quality = theora_quality;
        info.keyframe_granule_shift = keyframe_shift;
        th_comment_init(&comment);
        context = th_encode_alloc(&info);
        if (!context) throw std::runtime_error("the picture cannot be encoded");
    }
    ~TheoraEncoder() {
        th_encode_free(context);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }
    TheoraEncoder(const TheoraEncoder&) = delete;
    TheoraEncoder& operator=(const TheoraEncoder&) = delete;

    th_info info{};
    th_comment comment{};
    th_enc_ctx* context = nullptr;
};

// Encodes a recording into its stream bit by bit. put_headers(true) comes first, then
// put_headers(false), then encode_until() with rising times and `all` on the last call. The
// recording and the stream are held by reference and must outlive it.
class SoundEncoder {
public:
    SoundEncoder(const Recording& sound, StreamWriter& stream) : sound_(sound), stream_(stream) {
        if (vorbis_encode_init_vbr(&vorbis_.info, sound.channels, sound.rate, vorbis_quality) != 0) {
            throw std::runtime_error("the sound cannot be encoded");
        }
        vorbis_analysis_init(&vorbis_.dsp, &vorbis_.info);
        vorbis_block_init(&vorbis_.dsp, &vorbis_.block);
        vorbis_.started = true;
    }

    // The first goes on a page of its own, as the first page of each stream must.
    void put_headers(bool first) {
        if (first) {
            // One call makes all three headers, but other streams' first pages must come between
            // them, so the last two wait in members for the second call.
            vorbis_analysis_headerout(&vorbis_.dsp, &vorbis_.comment, &identity_, &comments_, &codebooks_);
            stream_.put(identity_);
        } else {
            stream_.put(comments_);
            stream_.put(codebooks_);
        }
        stream_.write_pages(true);
    }

    // Up to `seconds` into the sound, or all of it.
    void encode_until(double seconds, bool all) {
        const auto frames = static_cast<std::int64_t>(std::ssize(sound_.interleaved) / sound_.channels);
        // Half a second at 44100 is frame 22050. Sound shorter than the pictures stops at its own
        // end; with `all`, sound that is longer is still encoded whole.
        const std::int64_t until = all ? frames : std::min(frames, static_cast<std::int64_t>(seconds * sound_.rate));
        // When no new sound is due this must be skipped, because writing a count of zero tells
        // libvorbis that the sound has ended.
        if (until > done_) {
            const int count = static_cast<int>(until - done_);
            float** buffer = vorbis_analysis_buffer(&vorbis_.dsp, count);
            for (int frame = 0; frame < count; ++frame) {
                for (int channel = 0; channel < sound_.channels; ++channel) {
                    // Picks one channel out of the interleaved samples: in stereo, with 100 frames
                    // done, frame 2 of channel 1 is sample 102 * 2 + 1 = 205.
                    buffer[channel][frame] = sound_.interleaved[(done_ + frame) * sound_.channels + channel] / 32768.0F;
                }
            }
            vorbis_analysis_wrote(&vorbis_.dsp, count);
            done_ = until;
        }
        // Marks the end, so that the loop below also gets the sound still held back and the last
        // packet closes the stream.
        if (all) vorbis_analysis_wrote(&vorbis_.dsp, 0);
        ogg_packet packet;
        // Blocks come out only once enough sound has gathered, so a call may yield no packet and
        // leave its sound for a later one.
        while (vorbis_analysis_blockout(&vorbis_.dsp, &vorbis_.block) == 1) {
            vorbis_analysis(&vorbis_.block, nullptr);
            vorbis_bitrate_addblock(&vorbis_.block);
            while (vorbis_bitrate_flushpacket(&vorbis_.dsp, &packet) == 1) stream_.put(packet);
        }
        stream_.write_pages(all);
    }

private:
    const Recording& sound_;
    StreamWriter& stream_;
    VorbisState vorbis_;
    ogg_packet identity_{}, comments_{}, codebooks_{};
    // Frames handed to the encoder so far; it only grows, so no sound goes in twice.
    std::int64_t done_ = 0;
};

void check(const VideoPlan& plan) {
    // Sides must be even because colour is averaged over 2 x 2 pixels. The largest side is itself
    // a multiple of 16, so rounding up cannot exceed what the reader accepts.
    const bool sized = plan.width > 0 && plan.height > 0 && plan.width % 2 == 0 && plan.height % 2 == 0 &&
                       plan.width <= largest_side && plan.height <= largest_side;
    if (!sized || plan.frames <= 0 || plan.frame_rate <= 0 || !plan.picture) {
        throw std::runtime_error("a video needs frames of an even size and a pace");
    }
    const bool sound_fits = plan.sound.interleaved.empty() || plan.sound.channels == 1 || plan.sound.channels == 2;
    if (!sound_fits) throw std::runtime_error("a video's sound is mono or stereo");
}

}  // namespace

void write_video(const std::filesystem::path& file, const VideoPlan& plan) {
    // Comes before the file is opened, so that a bad plan does not empty an existing one.
    check(plan);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot be written");
    TheoraEncoder theora(plan);
    StreamWriter pictures(out, 1);
    StreamWriter sounds(out, 2);
    std::optional<SoundEncoder> sound;
    if (!plan.sound.interleaved.empty()) sound.emplace(plan.sound, sounds);

    ogg_packet packet;
    // Ogg wants the first page of every stream ahead of all other pages, so each track puts out
    // its first header before either goes on to the rest.
    if (th_encode_flushheader(theora.context, &theora.comment, &packet) <= 0) throw std::runtime_error("no header");
    pictures.put(packet);
    pictures.write_pages(true);
    if (sound) sound->put_headers(true);
    while (th_encode_flushheader(theora.context, &theora.comment, &packet) > 0) pictures.put(packet);
    // Flushed so that the first frame starts on a fresh page, after the headers.
    pictures.write_pages(true);
    if (sound) sound->put_headers(false);

    Planes planes(static_cast<int>(theora.info.frame_width), static_cast<int>(theora.info.frame_height));
    for (int frame = 0; frame < plan.frames; ++frame) {
        const Image picture = plan.picture(frame);
        if (picture.width != plan.width || picture.height != plan.height) throw std::runtime_error("a frame's size");
        fill_planes(picture, planes);
        th_ycbcr_buffer buffer;
        planes.lend(buffer);
        if (th_encode_ycbcr_in(theora.context, buffer) != 0) throw std::runtime_error("a frame cannot be encoded");
        // The encoder has to know the last frame to mark the end of its stream.
        const bool last = frame + 1 == plan.frames;
        while (th_encode_packetout(theora.context, last, &packet) > 0) pictures.put(packet);
        // Sound is encoded up to the moment this frame ends, 1 / 30 s for the first at 30 a
        // second, so the two tracks lie side by side in the file.
        if (sound) sound->encode_until(static_cast<double>(frame + 1) / plan.frame_rate, last);
        pictures.write_pages(last);
    }
    // A failed write only marks the stream, and closing pushes out what is still buffered, so one
    // check after it covers every write.
    out.close();
    if (!out) throw std::runtime_error("could not be written whole");
}

}  // namespace tt
