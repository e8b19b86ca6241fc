/*
 * Turns a bone's values into a transform, evaluates animation curves, and finds bones, skins and
 * animations by a scan that gives the first match or nothing.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

namespace tt {

Affine BoneValues::transform() const {
    const BoneValues& bone = *this;
    const double lean = bone[Channel::skew] == 0 ? 0 : -std::tan(radians(bone[Channel::skew]));
    const Vec2 right = polar(1, -bone[Channel::angle]);
    const Vec2 down{-right.y, right.x};
    return {right * bone[Channel::scale_x],
            (down + right * lean) * bone[Channel::scale_y],
            {bone[Channel::x], bone[Channel::y]}};
}

double Curve::at(double frame) const {
    // `keys` must not be empty. On a frame with two keys the later one wins: (0, 0), (10, 5), (10,
    // 8) give 8 at frame 10.
    const auto next = std::ranges::upper_bound(keys, frame + tolerance, {}, &Key::frame);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    // The tolerance can pick a key slightly ahead of `frame`; max() keeps the share from falling
    // below 0 then.
    return lerp(last.value, next->value, std::max(0.0, frame - last.frame) / (1.0 * next->frame - last.frame));
}

std::optional<int> SkeletonData::find_bone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end()) return {};
    return static_cast<int>(found - bones.begin());
}

std::optional<int> SkeletonData::find_skin(std::string_view name) const {
    const auto found = std::ranges::find(skins, name);
    if (found == skins.end()) return {};
    return static_cast<int>(found - skins.begin());
}

const Animation* SkeletonData::find_animation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

}  // namespace tt
