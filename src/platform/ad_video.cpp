/*
 * Stands in for a video player where there is none: it refuses to show or open a video, yet still
 * answers a start through the message queue.
 */
#include "platform/ad_video.h"

#include "platform/messages.h"

namespace tt {

namespace {

class NoAdVideo : public AdVideo {
public:
    explicit NoAdVideo(MessageQueue& messages) : messages_(messages) {}

    void prepare(std::string_view) override {}
    std::string path() const override { return std::string(no_video); }
    bool can_show() const override { return false; }
    bool open(const std::string&) override { return false; }
    // Ends at once, so a listener waiting for the end is not left hanging.
    void start() override { messages_.post(AdVideoMessage::end); }
    void advance() override {}
    const Image* picture() const override { return nullptr; }
    std::shared_ptr<const Recording> sound() const override { return nullptr; }
    void close() override {}

private:
    MessageQueue& messages_;
};

}  // namespace

std::unique_ptr<AdVideo> make_no_ad_video(MessageQueue& messages) { return std::make_unique<NoAdVideo>(messages); }

}  // namespace tt
