/*
 * Plays a local video in place of an advertisement. prepare() picks the file for a group, open()
 * creates the reader, start() lets it run, advance() takes one frame per call, and close() drops
 * everything. What happens on the way is told through messages: ready, end or error.
 */
#include "platform/stand_in_ad_video.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/storage/storage.h"
#include "engine/video/video_file.h"
#include "platform/messages.h"

namespace tt {
namespace {

constexpr std::string_view advertised_picture = "adsvideo.png";

// Gives nothing if the file cannot be opened, but an empty string for an empty file. Binary mode
// keeps the picture's bytes unchanged.
std::optional<std::string> read_whole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class StandInAdVideo : public AdVideo {
public:
    StandInAdVideo(MessageQueue& messages, std::filesystem::path assets, Storage& storage)
        : messages_(messages), assets_(std::move(assets)), storage_(storage) {}

    void prepare(std::string_view group) override {
        const std::filesystem::path video = assets_ / "sd/video" / ("stand_in_" + std::string(group) + ".ogv");
        std::error_code absent;
        // With the error code a missing video does not throw; the path becomes no_video, which
        // can_show() tests for.
        path_ = std::filesystem::is_regular_file(video, absent) ? video.string() : std::string(no_video);
        const auto picture = read_whole(assets_ / "sd/video" / ("stand_in_picture_" + std::string(group) + ".png"));
        // A group without a picture writes nothing, so one stored earlier stays.
        if (picture) storage_.write(advertised_picture, *picture);
    }

    std::string path() const override { return path_; }
    // Stays false after the video has ended, until close() drops the reader.
    bool can_show() const override { return path_ != no_video && !reader_; }

    bool open(const std::string& path) override {
        try {
            reader_.emplace(path);
            messages_.post(AdVideoMessage::ready);
        } catch (const std::runtime_error&) {
            reader_.reset();
            messages_.post(AdVideoMessage::error);
        }
        // True after a failure as well; the caller learns of that from the error message.
        return true;
    }

    // Does nothing after a failed open, so advance() never runs without a reader.
    void start() override { playing_ = reader_.has_value(); }

    void advance() override {
        if (!playing_) return;
        try {
            // While frames keep coming the function leaves here. Otherwise it posts one end or
            // error and clears playing_ below, so later calls do not post it again.
            if (reader_->next_frame(frame_)) return;
            messages_.post(AdVideoMessage::end);
        } catch (const std::runtime_error&) {
            messages_.post(AdVideoMessage::error);
        }
        playing_ = false;
    }

    // Null until the first frame is decoded. After the end the last frame remains until close()
    // empties it.
    const Image* picture() const override { return frame_.pixels.empty() ? nullptr : &frame_; }
    std::shared_ptr<const Recording> sound() const override { return reader_ ? reader_->sound() : nullptr; }

    void close() override {
        reader_.reset();
        frame_ = {};
        playing_ = false;
    }

private:
    MessageQueue& messages_;
    std::filesystem::path assets_;
    Storage& storage_;
    std::string path_{no_video};
    std::optional<VideoReader> reader_;
    Image frame_;
    bool playing_ = false;
};

}  // namespace

std::unique_ptr<AdVideo> make_stand_in_ad_video(MessageQueue& messages, std::filesystem::path assets,
                                                Storage& storage) {
    return std::make_unique<StandInAdVideo>(messages, std::move(assets), storage);
}

}  // namespace tt
