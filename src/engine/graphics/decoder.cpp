#include "engine/graphics/decoder.h"

#include <algorithm>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tt {
namespace {

constexpr int channels = 4;
constexpr unsigned most_workers = 4;  // each holds a whole backdrop while it works
constexpr double smallest_area_to_shrink = 500'000;
constexpr double largest_useful_scale = 0.8;
constexpr double smallest_scale = 0.5;  // below it, mixing four neighbours would skip pixels

Image blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * channels)};
}

std::size_t offset(const Image& image, int x, int y) {
    return (static_cast<std::size_t>(y) * image.width + x) * channels;
}

Image cut_frame(const Image& strip, int index, int width) {
    Image frame = blank(width, strip.height);
    for (int y = 0; y < strip.height; ++y) {
        std::copy_n(&strip.pixels[offset(strip, index * width, y)], width * channels,
                    &frame.pixels[offset(frame, 0, y)]);
    }
    return frame;
}

// A place between two neighbouring pixels, in 256ths.
struct Tap {
    int first;
    int second;
    std::uint32_t weight;
};

std::vector<Tap> taps(int from, int to) {
    std::vector<Tap> result;
    for (int i = 0; i < to; ++i) {
        const double place = std::max(0.0, (i + 0.5) * from / to - 0.5);
        const int first = static_cast<int>(place);
        result.push_back({first, std::min(first + 1, from - 1), static_cast<std::uint32_t>((place - first) * 256)});
    }
    return result;
}

// Two channels at a time.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    constexpr std::uint32_t lanes = 0x00ff00ff;
    const auto weigh = [&](int shift) {
        return ((a >> shift) & lanes) * (256 - weight) + ((b >> shift) & lanes) * weight + 0x00800080;
    };
    return ((weigh(0) >> 8) & lanes) | (weigh(8) & ~lanes);
}

Image shrunk(const Image& source, double scale) {
    const auto scaled = [&](int side) { return std::max(1, static_cast<int>(std::lround(side * scale))); };
    const auto pixel = [&](int x, int y) {
        std::uint32_t value;
        std::memcpy(&value, &source.pixels[offset(source, x, y)], channels);
        return value;
    };
    Image result = blank(scaled(source.width), scaled(source.height));
    const std::vector<Tap> columns = taps(source.width, result.width);
    std::uint8_t* out = result.pixels.data();
    for (const Tap& y : taps(source.height, result.height)) {
        for (const Tap& x : columns) {
            const std::uint32_t upper = mix(pixel(x.first, y.first), pixel(x.second, y.first), x.weight);
            const std::uint32_t lower = mix(pixel(x.first, y.second), pixel(x.second, y.second), x.weight);
            const std::uint32_t value = mix(upper, lower, y.weight);
            std::memcpy(out, &value, channels);
            out += channels;
        }
    }
    return result;
}

}  // namespace

bool premultiply(Image& image) {
    bool opaque = true;
    std::uint8_t* const end = image.pixels.data() + image.pixels.size();
    for (std::uint8_t* pixel = image.pixels.data(); pixel != end; pixel += channels) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        opaque = false;
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>((pixel[i] * alpha + 127) / 255);
    }
    return opaque;
}

Decoding::Decoding(std::filesystem::path file, int frames, double scale)
    : file_(std::move(file)), frames_(frames), scale_(std::max(scale, smallest_scale)) {}

Decoding::Result& Decoding::finish() {
    std::call_once(once_, [this] {
        decode();
        done_ = true;
    });
    return result_;
}

void Decoding::decode() {
    std::optional<Image> strip = read_png(file_);
    if (!strip || strip->width < frames_) return;
    const int width = strip->width / frames_;
    result_.shrunk = scale_ <= largest_useful_scale && 1.0 * width * strip->height >= smallest_area_to_shrink;
    for (int index = 0; index < frames_; ++index) {
        Image image = frames_ == 1 ? std::move(*strip) : cut_frame(*strip, index, width);
        const bool opaque = premultiply(image);
        result_.frames.push_back({result_.shrunk ? shrunk(image, scale_) : std::move(image), opaque});
    }
}

Decoder::Decoder() {
#ifdef __GLIBC__
    // Left to itself, glibc learns to keep freed pictures for reuse, tens of megabytes for every thread.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);  // but what a blur needs every frame is worth keeping
#endif
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, most_workers);
    for (unsigned i = 0; i < count; ++i) workers_.emplace_back(&Decoder::work, this);
}

Decoder::~Decoder() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

std::shared_ptr<Decoding> Decoder::start(const std::filesystem::path& file, int frames, double scale) {
    auto decoding = std::make_shared<Decoding>(file, frames, scale);
    const std::lock_guard lock(mutex_);
    waiting_.push_back(decoding);
    wake_.notify_one();
    return decoding;
}

void Decoder::work() {
    while (true) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        const std::shared_ptr<Decoding> decoding = waiting_.front().lock();
        waiting_.pop_front();
        lock.unlock();
        if (decoding) decoding->finish();
    }
}

}  // namespace tt
