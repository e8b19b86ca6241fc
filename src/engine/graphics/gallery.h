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
    // Bytes: the 180 MB of a cheap tablet, less what a frame's drawing takes.
    static constexpr long tablet_ceiling = 176L << 20;

    // Its pictures, the code of the renderer's shader compiler and the heap's free pages give way before the process
    // would hold more than `most_resident` bytes.
    Gallery(Log& game_log, Renderer& game_renderer, long most_resident = tablet_ceiling);

    void note_drawn(Artwork& artwork) { last_drawn_[&artwork] = frame_; }
    void forget(Artwork& artwork) { has_freed_pixels_ |= last_drawn_.erase(&artwork) > 0; }
    // A room is being entered: what the rooms before drew is out of sight unless this one draws it too.
    void begin_room() { room_began_ = frame_; }
    // Before a picture of so many pixels is decoded.
    void make_room(double pixels);
    // Before a copy of so many pixels is made of what is on screen. Only the free pages give way to it, since a
    // picture put away for it would be decoded again.
    void make_room_for_copy(double pixels);
    void end_frame();

    Log& log;
    Renderer& renderer;
    SkeletonShelf skeletons{4 << 20};  // the menu's cards and a level's cast come to well under this

private:
    long most_resident_;
    HeapTrimmer trimmer_;
    // The most the process may hold before so many pixels are added.
    long ceiling_for(double pixels) const;
    // Puts away pictures not yet drawn in this room, so many pixels' worth if it can. True if it put any away.
    bool put_away_earlier_rooms(double pixels);

    long frame_ = 0;
    long room_began_ = 0;
    bool has_freed_pixels_ = false;
    std::unordered_map<Artwork*, long> last_drawn_;
};

}  // namespace tt
