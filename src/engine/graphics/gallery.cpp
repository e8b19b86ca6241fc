#include "engine/graphics/gallery.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/graphics/artwork.h"
#include "engine/graphics/renderer.h"

namespace tt {
namespace {

constexpr long longest_blink = 5;  // frames for which a picture may be hidden and still count as in sight
constexpr double most_pixels_out_of_sight = 1'500'000;

}  // namespace

Gallery::Gallery(Log& game_log, Renderer& game_renderer, long most_resident)
    : log(game_log), renderer(game_renderer), most_resident_(most_resident), trimmer_(renderer.shader_compiler()) {}

// The pictures that a room lets go of leave holes in the heap, which the next room's fill only where their sizes fit;
// the rest take fresh pages while the holes still hold theirs. Giving the holes back before every room would make
// each picture that fits in them take fresh pages too, which costs more than decoding it, so it is done only when
// the process would otherwise pass its ceiling. Holes come from the other blocks that come and go as well, and those
// go back at the end of a frame once the process has grown past the ceiling.
void Gallery::make_room(double pixels) {
    const long ceiling = ceiling_for(pixels);
    if (resident_bytes() <= ceiling) return;
    make_room_for_copy(pixels);
    const long excess = resident_bytes() - ceiling;
    if (excess > 0 && put_away_earlier_rooms(static_cast<double>(excess) / bytes_per_pixel)) {
        trimmer_.trim_if_above(ceiling);
        has_freed_pixels_ = false;
    }
}

void Gallery::make_room_for_copy(double pixels) {
    if (has_freed_pixels_ && trimmer_.trim_if_above(ceiling_for(pixels))) has_freed_pixels_ = false;
}

long Gallery::ceiling_for(double pixels) const { return most_resident_ - static_cast<long>(pixels * bytes_per_pixel); }

// A room that follows another without letting go of its pictures, as a cartoon's scenes do, would otherwise hold
// both rooms' pictures in its first frames. The oldest go first, and of those the largest, so that few are decoded
// again if they are drawn again.
bool Gallery::put_away_earlier_rooms(double pixels) {
    std::vector<std::tuple<long, double, Artwork*>> earlier;
    for (const auto& [artwork, frame] : last_drawn_) {
        if (frame < room_began_) earlier.emplace_back(frame, -artwork->pixel_count(), artwork);
    }
    std::ranges::sort(earlier);
    double freed = 0;
    for (const auto& [frame, less_pixels, artwork] : earlier) {
        if (freed >= pixels) break;
        freed -= less_pixels;
        artwork->put_away();
        last_drawn_.erase(artwork);
    }
    return freed > 0;
}

void Gallery::end_frame() {
    // By now the pictures that took their place have moved in.
    if (std::exchange(has_freed_pixels_, false)) {
        trimmer_.trim_if_grown();
    } else {
        trimmer_.trim_if_grown_above(most_resident_);
    }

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
