#pragma once

#include <unordered_map>

#include "engine/base/heap.h"
#include "engine/base/log.h"
#include "engine/graphics/skeleton_shelf.h"

namespace tt {

class Artwork;
class Renderer;

// What all pictures share. It keeps their memory within bounds however many a room loads: of those that are out of
// sight, only the most recent keep their pixels.
class Gallery {
public:
    Gallery(Log& game_log, Renderer& game_renderer) : log(game_log), renderer(game_renderer) {}

    void note_drawn(Artwork& artwork) { last_drawn_[&artwork] = frame_; }
    void forget(Artwork& artwork) { has_freed_pixels_ |= last_drawn_.erase(&artwork) > 0; }
    // Before a picture of so many pixels is decoded.
    void make_room(double pixels);
    void end_frame();

    Log& log;
    Renderer& renderer;
    SkeletonShelf skeletons{4 << 20};  // the menu's cards and a level's cast come to well under this

private:
    HeapTrimmer trimmer_;
    long frame_ = 0;
    bool has_freed_pixels_ = false;
    std::unordered_map<Artwork*, long> last_drawn_;
};

}  // namespace tt
