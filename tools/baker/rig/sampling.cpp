/*
 * Turns a continuous wave into straight-line keys. sample() first has every_frame() measure the
 * wave just before and just after the frames, then walks those keys, stretching each line as far
 * as is_straight() allows. Two keys on one frame stand for a jump, and both of them survive.
 * frames has to be at least 1, since a first and a second key are taken for granted.
 */
#include "baker/rig/sampling.h"

#include <span>

#include "baker/rig/routine_builder.h"

namespace tt::bake {
namespace {

using Key = Curve::Key;

double allowed_error(Channel channel) {
    if (channel == Channel::scale_x || channel == Channel::scale_y) return 0.001;
    return channel <= Channel::skew ? 0.06 : 0.004;
}

std::vector<Key> every_frame(const Wave& wave, Channel channel, int frames) {
    std::vector<Key> keys;
    const auto value_at = [&](double moment) {
        const double value = wave(moment);
        if (!std::isfinite(value)) throw Fault("an animation has a value that is not finite");
        // A whole turn that is dropped between two frames must not be played backwards.
        if (channel != Channel::angle || keys.empty()) return static_cast<float>(value);
        return static_cast<float>(keys.back().value + angle_difference(value, keys.back().value));
    };
    for (int frame = 0; frame <= frames; ++frame) {
        // Visibility holds its last value up to the frame, so it switches there instead of
        // sloping.
        if (frame > 0)
            keys.push_back({frame, channel == Channel::visible ? keys.back().value : value_at(frame - 2 * instant)});
        if (frame == frames) break;
        const float value = value_at(frame + 2 * instant);
        if (keys.empty() || std::abs(value - keys.back().value) > allowed_error(channel))
            keys.push_back({frame, value});
    }
    return keys;
}

bool is_straight(std::span<const Key> keys, double error) {
    const Key first = keys.front();
    const Key last = keys.back();
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        const bool beside_a_jump = keys[i].frame == keys[i - 1].frame || keys[i].frame == keys[i + 1].frame;
        const double share = 1.0 * (keys[i].frame - first.frame) / (last.frame - first.frame);
        if (beside_a_jump || std::abs(lerp(first.value, last.value, share) - keys[i].value) > error) return false;
    }
    return true;
}

}  // namespace

std::vector<Key> sample(const Wave& wave, Channel channel, int frames) {
    const std::vector<Key> all = every_frame(wave, channel, frames);
    std::vector<Key> kept{all.front()};
    for (std::size_t first = 0; first + 1 < all.size();) {
        // Two neighbours make a line without a test. The span also holds the candidate for the new
        // end, last + 1.
        std::size_t last = first + 1;
        while (last + 1 < all.size() && is_straight({&all[first], last + 2 - first}, allowed_error(channel))) ++last;
        kept.push_back(all[last]);
        first = last;
    }
    // A closing key that repeats the value before it is dropped: 1 at frame 0 and 1 at frame 30
    // leave one key.
    if (kept[kept.size() - 2].value == kept.back().value) kept.pop_back();
    return kept;
}

}  // namespace tt::bake
