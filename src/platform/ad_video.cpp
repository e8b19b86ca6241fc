#include "platform/ad_video.h"

#include "platform/messages.h"

namespace tt {

namespace {

class NoAdVideo : public AdVideo {
public:
    explicit NoAdVideo(MessageQueue& messages) : messages_(messages) {}

    bool can_show() const override { return false; }
    void open(const std::string&) override { messages_.post(AdVideoMessage::error); }
    void start() override { messages_.post(AdVideoMessage::end); }
    void close() override {}

private:
    MessageQueue& messages_;
};

}  // namespace

std::unique_ptr<AdVideo> make_no_ad_video(MessageQueue& messages) { return std::make_unique<NoAdVideo>(messages); }

}  // namespace tt
