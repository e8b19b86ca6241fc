#pragma once

#include <memory>
#include <string>

namespace tt {

class MessageQueue;

enum class AdVideoMessage { ready, end, error };

// The player of the full-screen video that advertises another game.
class AdVideo {
public:
    virtual ~AdVideo() = default;

    virtual bool can_show() const = 0;
    virtual void open(const std::string& path) = 0;  // answers `ready` or `error`
    virtual void start() = 0;                        // answers `end`
    virtual void close() = 0;
};

std::unique_ptr<AdVideo> make_no_ad_video(MessageQueue& messages);

}  // namespace tt
