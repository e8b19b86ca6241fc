#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/graphics/image.h"

namespace tt {

// Turns one picture file into frames that are ready to upload.
class Decoding {
public:
    struct Result {
        std::vector<Image> frames;  // premultiplied; none when the file is damaged
        bool opaque = false;
        bool shrunk = false;
    };

    // Frames big enough for it to matter are shrunk by `scale`.
    Decoding(std::filesystem::path file, int frames, double scale);

    bool is_done() const { return done_; }
    // Does the work, unless another thread has done it or is doing it, in which case it waits.
    Result& finish();

private:
    void decode();

    std::filesystem::path file_;
    int frames_;
    double scale_;
    std::once_flag once_;
    std::atomic<bool> done_ = false;
    Result result_;
};

// Threads that decode a room's pictures side by side.
class Decoder {
public:
    Decoder();
    ~Decoder();

    // Dropping the result cancels the work if it has not begun.
    std::shared_ptr<Decoding> start(const std::filesystem::path& file, int frames, double scale);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::weak_ptr<Decoding>> waiting_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

// Returns whether every pixel is opaque.
bool premultiply(std::span<std::uint8_t> pixels);

}  // namespace tt
