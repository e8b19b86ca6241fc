#include "engine/graphics/decoder.h"

#include <algorithm>

#include "engine/base/heap.h"
#include "engine/graphics/shrinker.h"

namespace tt {
namespace {

constexpr unsigned most_workers = 4;
constexpr double smallest_area_to_shrink = 500'000;
constexpr double largest_useful_scale = 0.8;
constexpr double smallest_scale = 0.5;  // below it, mixing four neighbours would skip pixels

PixelSize scaled(PixelSize size, double scale) {
    const auto side = [&](int pixels) { return std::max(1, static_cast<int>(std::lround(pixels * scale))); };
    return {side(size.width), side(size.height)};
}

}  // namespace

bool premultiply(std::span<std::uint8_t> pixels) {
    // Without a branch, and dividing by shifts, the compiler does many pixels at a time.
    std::uint8_t faintest = 255;
    for (std::size_t at = 0; at < pixels.size(); at += bytes_per_pixel) {
        const std::uint8_t alpha = pixels[at + 3];
        faintest &= alpha;
        for (std::size_t i = 0; i < bytes_per_pixel; ++i) {
            const std::uint16_t product = (i < 3 ? pixels[at + i] : 255) * alpha + 128;
            pixels[at + i] = static_cast<std::uint16_t>(product + (product >> 8)) >> 8;
        }
    }
    return faintest == 255;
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
    PngReader strip(file_);
    if (strip.width() < frames_) return;
    const PixelSize stored{strip.width() / frames_, strip.height()};
    result_.shrunk = scale_ <= largest_useful_scale && 1.0 * stored.width * stored.height >= smallest_area_to_shrink;
    const PixelSize kept = result_.shrunk ? scaled(stored, scale_) : stored;
    std::vector<Shrinker> frames;
    for (int index = 0; index < frames_; ++index) frames.emplace_back(stored, kept);

    const std::size_t frame_bytes = bytes_per_pixel * stored.width;
    bool opaque = true;
    for (int y = 0; y < stored.height; ++y) {
        const auto row = strip.next_row();
        if (row.empty()) return;
        opaque &= premultiply(row);
        for (int index = 0; index < frames_; ++index)
            frames[index].add_row(row.subspan(frame_bytes * index, frame_bytes));
    }
    result_.opaque = opaque;
    for (Shrinker& frame : frames) result_.frames.push_back(frame.take_image());
}

Decoder::Decoder() {
    reuse_freed_memory();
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
