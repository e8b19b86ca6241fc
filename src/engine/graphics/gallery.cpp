#include "engine/graphics/gallery.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/graphics/artwork.h"

namespace tt {
namespace {

constexpr long longest_blink = 5;  // frames for which a picture may be hidden and still count as in sight
constexpr double most_pixels_out_of_sight = 1'500'000;
constexpr long most_resident = 176L << 20;  // bytes: the 180 MB of a cheap tablet, less what a frame's drawing takes

}  // namespace

// The pictures that a room lets go of leave holes in the heap, which the next room's fill only where their sizes fit;
// the rest take fresh pages while the holes still hold theirs. Giving the holes back before every room would make
// each picture that fits in them take fresh pages too, which costs more than decoding it, so it is done only when
// the process would otherwise pass its ceiling.
void Gallery::make_room(double pixels) {
    const long bytes = static_cast<long>(pixels * bytes_per_pixel);
    if (has_freed_pixels_ && trimmer_.trim_if_above(most_resident - bytes)) has_freed_pixels_ = false;
}

void Gallery::end_frame() {
    // By now the pictures that took their place have moved in.
    if (std::exchange(has_freed_pixels_, false)) trimmer_.trim_if_grown();

    std::vector<std::pair<long, Artwork*>> out_of_sight;
    for (const auto& [artwork, frame] : last_drawn_) {
        if (frame_ - frame > longest_blink) out_of_sight.emplace_back(frame, artwork);
    }
    std::ranges::sort(out_of_sight, std::greater());
    double pixels = 0;
    for (const auto& [frame, artwork] : out_of_sight) {
        pixels += artwork->pixel_count();
        if (pixels <= most_pixels_out_of_sight) continue;
        artwork->put_away();
        forget(*artwork);
    }
    ++frame_;
}

}  // namespace tt
