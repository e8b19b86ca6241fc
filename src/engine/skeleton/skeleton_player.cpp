/*
 * Plays a shared skeleton: it moves the tracks through their animations, works out a pose and
 * hands the parts to draw to a callback. A pose starts from the rest values, over which the tracks
 * are laid in order; then come the adjustments made by name, and last each bone takes on its
 * parent's transform, tint and alpha. The result is kept in `pose_`, which whatever changes a
 * track or an adjustment must clear, and the next query rebuilds it. Even const queries may
 * therefore write to it. Without data, lookups find nothing and the setters that take a name
 * return false.
 */
#include "engine/skeleton/skeleton_player.h"

#include <algorithm>

namespace tt {
namespace {

// animation() and skin() return references, so the empty answer has to outlast the call.
const std::string no_name;

// Brings a frame into the lap, from 0 up to but not including `frames`: with 10 frames, 12 becomes
// 2 and -3 becomes 7.
double wrapped(double frame, int frames) {
    const double inside = frame - std::floor(frame / frames) * frames;
    // A tiny negative frame can round to `frames` itself once a lap is added, which is the same
    // place as 0.
    return at_least(inside, frames) ? 0 : inside;
}

// Visibility cannot be halfway and takes its new value at once. An angle is worked back from its
// target by the share still to go, so a share of 1 gives exactly `to`.
double blend(Channel channel, double from, double to, double share) {
    if (channel == Channel::visible) return to;
    if (channel == Channel::angle) return to - angle_difference(to, from) * (1 - share);
    return lerp(from, to, share);
}

Colour to_colour(const std::array<double, 3>& tint) {
    // Adding 0.5 makes the cast round to the nearest: 0.5 becomes 128. The clamp keeps the cast
    // within a byte.
    const auto byte = [](double share) { return static_cast<std::uint8_t>(clamp(share, 0, 1) * 255 + 0.5); };
    return {byte(tint[0]), byte(tint[1]), byte(tint[2])};
}

}  // namespace

SkeletonPlayer::SkeletonPlayer(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (data_ && !data_->animations.empty()) tracks_[0].animation = &data_->animations.front();
}

bool SkeletonPlayer::set_animation(std::string_view name, int track) {
    const Animation* next = data_ ? data_->find_animation(name) : nullptr;
    if (!next) return false;
    // The old animation is kept for the mix. at() checks the track number, so the plain index
    // further down needs no check.
    Track started{.animation = next, .previous = tracks_.at(track).animation};
    for (const Mix& mix : mixes_) {
        if (mix.from == started.previous && mix.to == next) started.mix_frames = mix.frames;
    }
    // Must be taken before the track is replaced: this is the look the mix starts from, including
    // any earlier mix still under way. Tracks above this one are left out.
    if (started.mix_frames > 0) started.mixed_from = animated_values(track);
    tracks_[track] = std::move(started);
    pose_.clear();
    return true;
}

void SkeletonPlayer::clear_track(int track) {
    tracks_.at(track) = {};
    pose_.clear();
}

const std::string& SkeletonPlayer::animation(int track) const {
    const Animation* playing = tracks_.at(track).animation;
    return playing ? playing->name : no_name;
}

int SkeletonPlayer::frame_count(int track) const {
    const Animation* playing = tracks_.at(track).animation;
    // 1 rather than 0 with nothing playing, since set_frame() divides by it.
    return playing ? playing->frames : 1;
}

double SkeletonPlayer::frame(int track) const { return tracks_.at(track).frame; }

void SkeletonPlayer::set_frame(double frame, int track) {
    if (!std::isfinite(frame)) return;
    Track& changed = tracks_.at(track);
    changed.frame = wrapped(frame, frame_count(track));
    // Events still waiting from a lap's end now wait from the new frame, including one exactly on
    // it. With none waiting, an event on the new frame itself is passed over.
    if (changed.events_due_from) changed.events_due_from = changed.frame;
    // Otherwise the pose would go on showing the end of the lap instead of the new frame.
    changed.lap_end.reset();
    pose_.clear();
}

bool SkeletonPlayer::set_mix(std::string_view from, std::string_view to, double frames) {
    if (!data_) return false;
    const Mix mix{data_->find_animation(from), data_->find_animation(to), frames};
    if (!mix.from || !mix.to) return false;
    // One entry for each ordered pair, so a new length replaces the old. A mix from one to the
    // other says nothing of the way back.
    std::erase_if(mixes_, [&](const Mix& old) { return old.from == mix.from && old.to == mix.to; });
    mixes_.push_back(mix);
    return true;
}

SkeletonPlayer::Step SkeletonPlayer::advance(double speed) {
    // Comes before the early return, so that even a step of speed 0 lets go of the held end of the
    // last lap.
    finish_lap();
    Step step;
    if (speed == 0 || !std::isfinite(speed)) return step;
    // Only track 0 decides whether the lap has ended, and with nothing on it every moving step
    // counts as an end. Track 1 adds its events after those of track 0.
    step.lap_ended = !tracks_[0].animation || advance(tracks_[0], speed, step.events);
    if (tracks_[1].animation) advance(tracks_[1], speed, step.events);
    pose_.clear();
    return step;
}

bool SkeletonPlayer::advance(Track& track, double speed, std::vector<std::string>& events) {
    const int frames = track.animation->frames;
    const bool forwards = speed > 0;
    const double reached = track.frame + speed;
    // Multiplying both sides by the direction lets one comparison serve both ways: from 5 back to
    // 2, an event at 3 passes as -3 > -5 and -3 <= -2.
    const double way = sign(speed);
    for (const Animation::Event& event : track.animation->events) {
        // The start is normally left out, as the step that arrived there has already fired its
        // events. Events held over from a lap's end have not fired, so their start is included.
        const bool ahead = track.events_due_from ? at_least(event.frame * way, *track.events_due_from * way)
                                                 : greater(event.frame * way, track.frame * way);
        // Compared with the unwrapped frame: in a lap of 10, a step from 9 to 12 fires an event at
        // 10, while one at 1 waits for the next step.
        if (ahead && at_most(event.frame * way, reached * way)) events.push_back(event.name);
    }
    track.events_due_from.reset();
    track.mix_elapsed += std::abs(speed);
    track.frame = wrapped(reached, frames);

    // Forwards the lap ends on reaching `frames`, but backwards only on passing 0, which is still
    // a frame of this lap.
    if (forwards ? less(reached, frames) : at_least(reached, 0)) return false;
    // The next lap's first events wait a step, since the lap's end often starts another animation.
    track.events_due_from = forwards ? 0 : frames;
    // The pose shows this last moment until the next advance(), though `frame` has already
    // wrapped: after the step from 9 to 12 it is drawn at 10, not 2.
    track.lap_end = forwards ? frames : 0;
    return true;
}

void SkeletonPlayer::finish_lap() {
    for (Track& track : tracks_) {
        if (track.lap_end) pose_.clear();
        track.lap_end.reset();
    }
}

bool SkeletonPlayer::set_skin(std::string_view name) {
    const std::optional<int> found = data_ ? data_->find_skin(name) : std::nullopt;
    // An unknown name keeps the present skin. The pose does not depend on the skin, so it stays.
    skin_ = found.value_or(skin_);
    return found.has_value();
}

const std::string& SkeletonPlayer::skin() const {
    return data_ && !data_->skins.empty() ? data_->skins[skin_] : no_name;
}

std::optional<BoneState> SkeletonPlayer::bone(std::string_view name) const {
    const std::optional<int> index = find_bone(name);
    if (!index) return {};
    const BoneValues& local = pose()[*index].local;
    // Stored values have y down and angles clockwise; both are negated for the caller, and
    // override_bone() negates them back.
    return BoneState{{local[Channel::x], -local[Channel::y]},
                     {local[Channel::scale_x], local[Channel::scale_y]},
                     -local[Channel::angle]};
}

std::optional<Placement> SkeletonPlayer::bone_in_room(std::string_view name, const Placement& placement) const {
    const std::optional<int> index = find_bone(name);
    if (!index) return {};
    const Affine world = Affine::of(placement) * pose()[*index].transform;
    // The scale comes from the lengths of the axes and the angle from the x axis alone, so skew
    // and mirroring are not passed on.
    return Placement{world.origin,
                     {length(world.x_axis), length(world.y_axis)},
                     angle_difference(direction_to({}, world.x_axis), 0)};
}

bool SkeletonPlayer::override_bone(std::string_view name, const BoneState& state) {
    const std::optional<BoneState> present = bone(name);
    if (!present) return false;
    // Not null, since bone() has just found the same name.
    Adjustment& adjustment = *adjust(name);
    const auto hold = [&](Channel channel, double value, double present_value) {
        // Only what differs from the present pose is held. A caller that takes bone(), changes the
        // angle and passes it back holds the angle alone, and the rest stays animated.
        if (!equal(value, present_value)) adjustment.held[static_cast<std::size_t>(channel)] = value;
    };
    hold(Channel::x, state.position.x, present->position.x);
    hold(Channel::y, -state.position.y, -present->position.y);
    hold(Channel::scale_x, state.scale.x, present->scale.x);
    hold(Channel::scale_y, state.scale.y, present->scale.y);
    hold(Channel::angle, -state.angle, -present->angle);
    return true;
}

// Frees only what override_bone() can hold; tint, visibility and attachment stay.
bool SkeletonPlayer::release_bone(std::string_view name) {
    Adjustment* adjustment = adjust(name);
    if (!adjustment) return false;
    for (const Channel channel : {Channel::x, Channel::y, Channel::scale_x, Channel::scale_y, Channel::angle})
        adjustment->held[static_cast<std::size_t>(channel)].reset();
    return true;
}

bool SkeletonPlayer::set_slot_tint(std::string_view slot, Colour tint, double alpha) {
    Adjustment* adjustment = adjust(slot);
    if (!adjustment) return false;
    adjustment->tint = tint;
    adjustment->alpha = alpha;
    return true;
}

bool SkeletonPlayer::set_slot_visible(std::string_view slot, bool visible) {
    Adjustment* adjustment = adjust(slot);
    // Held over the animation's own value; 0 hides the bone and, through alpha, its children.
    if (adjustment) adjustment->held[static_cast<std::size_t>(Channel::visible)] = visible;
    return adjustment != nullptr;
}

bool SkeletonPlayer::set_attachment(std::string_view slot, const std::optional<Attachment>& attachment) {
    Adjustment* adjustment = adjust(slot);
    if (adjustment) adjustment->attachment = attachment;
    return adjustment != nullptr;
}

std::optional<Quad> SkeletonPlayer::touch_box(const Placement& placement) const {
    const Animation* playing = tracks_[0].animation;
    if (!playing || !playing->box) return {};
    const Quad corners = playing->box->area.corners();
    return placement.to_room(playing->box->bone ? pose()[*playing->box->bone].transform(corners) : corners);
}

void SkeletonPlayer::for_each_part(const std::function<void(const SkeletonPart&)>& visit) const {
    if (!data_) return;
    // A reference to the cached pose, so `visit` must not call anything on this player that clears
    // it.
    const std::vector<PosedBone>& posed = pose();
    const auto show = [&](int index, const Rect& area, const Rect& uv, const Attachment* attachment,
                          const std::vector<Vec2>* outline, const Rect& solid) {
        const PosedBone& bone = posed[index];
        // Hidden bones have an alpha of 0 and are left out here too.
        if (greater(bone.alpha, 0))
            visit({bone.transform(area.corners()), uv, to_colour(bone.tint), bone.alpha, attachment, outline, solid});
    };
    const auto show_attachments = [&](int layer) {
        for (const Adjustment& slot : adjustments_) {
            if (slot.attachment && data_->bones[slot.bone].layer == layer)
                show(slot.bone, slot.attachment->area, {0, 0, 1, 1}, &*slot.attachment, nullptr, {});
        }
    };
    int layer = 0;
    for (const SkeletonData::Piece& piece : data_->pieces) {
        // Counts every piece, even one not drawn, because layers are positions in the full list.
        // With 3 pieces, layers 0 to 2 come before a piece and layer 3 after the last.
        show_attachments(layer++);
        // Bit `skin_` tells whether the piece belongs to the present skin. An attachment replaces
        // all the pieces of its bone.
        if ((piece.skins >> skin_ & 1) && !attachment_of(piece.bone))
            show(piece.bone, piece.area, piece.uv, nullptr, &piece.outline, piece.solid);
    }
    show_attachments(layer);
}

std::optional<int> SkeletonPlayer::find_bone(std::string_view name) const {
    return data_ ? data_->find_bone(name) : std::nullopt;
}

SkeletonPlayer::Adjustment* SkeletonPlayer::adjust(std::string_view bone) {
    const std::optional<int> index = find_bone(bone);
    if (!index) return nullptr;
    // Cleared up front, as callers change the adjustment through the pointer. Use that pointer
    // before the next call, which may add an entry and move the others.
    pose_.clear();
    const auto found = std::ranges::find(adjustments_, *index, &Adjustment::bone);
    return found != adjustments_.end() ? &*found : &adjustments_.emplace_back(Adjustment{.bone = *index});
}

const Attachment* SkeletonPlayer::attachment_of(int bone) const {
    const auto found = std::ranges::find(adjustments_, bone, &Adjustment::bone);
    return found != adjustments_.end() && found->attachment ? &*found->attachment : nullptr;
}

void SkeletonPlayer::apply(const Track& track, std::vector<BoneValues>& values) {
    if (!track.animation) return;
    const double frame = track.lap_end.value_or(track.frame);
    // A curve replaces what lower tracks gave for its channel; channels without a curve keep it.
    for (const Curve& curve : track.animation->curves) values[curve.bone][curve.channel] = curve.at(frame);
    // Also true when there is no mix. Past this point `previous` is not null, since
    // set_animation() gives a length only to a pair made by set_mix().
    if (track.mix_elapsed >= track.mix_frames) return;

    // Only what either animation moves is blended, so a mix on track 1 does not hold back track 0.
    const std::vector<BoneValues> target = values;
    // Blending reads from the untouched copy, so a channel that both animations move gets the same
    // result twice instead of being blended twice. One that only the old animation moves fades to
    // the value beneath.
    for (const Animation* animation : {track.previous, track.animation}) {
        for (const auto& [bone, channel, keys] : animation->curves) {
            values[bone][channel] = blend(channel, track.mixed_from[bone][channel], target[bone][channel],
                                          track.mix_elapsed / track.mix_frames);
        }
    }
}

std::vector<BoneValues> SkeletonPlayer::animated_values(int last_track) const {
    std::vector<BoneValues> values;
    values.reserve(data_->bones.size());
    for (const SkeletonData::Bone& bone : data_->bones) values.push_back(bone.rest);
    for (int track = 0; track <= last_track; ++track) apply(tracks_[track], values);
    return values;
}

const std::vector<SkeletonPlayer::PosedBone>& SkeletonPlayer::pose() const {
    if (!pose_.empty()) return pose_;
    for (const BoneValues& local : animated_values(track_count - 1)) pose_.push_back({.local = local});
    for (const Adjustment& adjustment : adjustments_) {
        BoneValues& local = pose_[adjustment.bone].local;
        for (std::size_t i = 0; i < channel_count; ++i) local.values[i] = adjustment.held[i].value_or(local.values[i]);
        // A full 255 leaves the channel as it is. The tint multiplies the animated colour rather
        // than replacing it.
        local[Channel::red] *= adjustment.tint.red / 255.0;
        local[Channel::green] *= adjustment.tint.green / 255.0;
        local[Channel::blue] *= adjustment.tint.blue / 255.0;
        local[Channel::alpha] *= adjustment.alpha;
    }
    const PosedBone no_parent;
    // One pass is enough because a parent comes before its children, so its entry is already
    // complete.
    for (std::size_t i = 0; i < pose_.size(); ++i) {
        const PosedBone& parent = data_->bones[i].parent < 0 ? no_parent : pose_[data_->bones[i].parent];
        PosedBone& bone = pose_[i];
        bone.transform = parent.transform * bone.local.transform();
        bone.tint = {parent.tint[0] * bone.local[Channel::red], parent.tint[1] * bone.local[Channel::green],
                     parent.tint[2] * bone.local[Channel::blue]};
        // A hidden bone's 0 is multiplied into its children and hides them too. Otherwise alphas
        // multiply: 0.5 under a parent of 0.5 gives 0.25.
        bone.alpha = bone.local[Channel::visible] < 0.5 ? 0 : parent.alpha * clamp(bone.local[Channel::alpha], 0, 1);
    }
    return pose_;
}

}  // namespace tt
