/*
 * Offers each track that nears its end to hand_over(), track 0 first, and stops at the first one
 * that accepts.
 */
#include "core/scenery/two_tracks.h"

#include <cmath>

namespace tt {
namespace {

constexpr int frames_before_end = 2;

}  // namespace

void TwoTrackActor::on_begin_update() {
    if (near_end(0) && hand_over(0)) return;
    if (!animation_on(1).empty() && near_end(1)) hand_over(1);
}

void TwoTrackActor::play_on(int track, std::string_view name) {
    if (track == 0) return play(name);
    if (!skeleton().set_animation(name, track) && skeleton().data()) {
        game().log.fault(std::string(type().name()) + " has no animation " + std::string(name));
    }
}

const std::string& TwoTrackActor::animation_on(int track) {
    return track == 0 ? animation() : skeleton().animation(track);
}

bool TwoTrackActor::near_end(int track) {
    const auto& player = skeleton();
    // With 30 frames this holds from 27.5, which rounds to 28, and goes on holding, so a refused
    // hand-over is offered again in the next update.
    return std::round(player.frame(track)) >= player.frame_count(track) - frames_before_end;
}

}  // namespace tt
