#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/recording.h"
#include "engine/graphics/image.h"

namespace tt {

class MessageQueue;

enum class AdVideoMessage { ready, end, error };

// The player of the full-screen video that advertises another game. It keeps the game's pace, a video frame a game
// frame, so that a run repeats.
class AdVideo {
public:
    static constexpr std::string_view no_video = "Erorr";  // the path when there is none, as the service spells it

    virtual ~AdVideo() = default;

    // Readies the video of an A/B group ("a" or "b") and, later, the advertised game's picture, "adsvideo.png" in the
    // data folder.
    virtual void prepare(std::string_view group) = 0;
    virtual std::string path() const = 0;  // or `no_video`
    virtual bool can_show() const = 0;
    // False when it fails at once; else `ready` or `error` follows.
    virtual bool open(const std::string& path) = 0;
    virtual void start() = 0;
    // Once a game frame once started; `end` follows the last frame.
    virtual void advance() = 0;
    // The frame to show, opaque; null before the first.
    virtual const Image* picture() const = 0;
    // The video's own sound, for the game to play when it starts; null without one.
    virtual std::shared_ptr<const Recording> sound() const = 0;
    virtual void close() = 0;
};

std::unique_ptr<AdVideo> make_no_ad_video(MessageQueue& messages);

}  // namespace tt
