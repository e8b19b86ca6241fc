/*
 * Keeps a figure's picture or skeleton, runs its animation and answers where it can be touched.
 * set_sprite decides which of the two is shown, and shows_skeleton tells a loaded skeleton from
 * the empty player that skeleton() may create. advance_animation records the stretch of frames it
 * covered, which crossed_frame reads, so a jump by other means has to forget that stretch. The
 * touch and collision tests all start from box, so an override of it changes them too.
 */
#include "engine/world/figure.h"

#include <algorithm>

namespace tt {
namespace {

double wrapped(double frame, int count) {
    const double within = frame - std::floor(frame / count) * count;
    return at_least(within, count) ? 0 : within;
}

}  // namespace

void Figure::set_sprite(const SpriteRef& sprite) {
    // The second test also covers a caller that passes sprite() itself, a reference that
    // clear_sprite would empty.
    if (!sprite || sprite == sprite_) return;
    clear_sprite();
    sprite_ = sprite;
    if (sprite->skeleton()) skeleton_ = std::make_unique<SkeletonPlayer>(sprite->skeleton());
}

void Figure::clear_sprite() {
    sprite_ = {};
    skeleton_.reset();
    // Attachments are indices into this list, so it goes together with the skeleton that holds
    // them.
    attachments_.clear();
    stand_in_animation_.clear();
    forget_advance();
}

void Figure::draw_as(Canvas& canvas, Vec2 at, const Look& as) const {
    if (shows_skeleton()) {
        canvas.draw(sprite_, *skeleton_, at, as, attachments_);
    } else {
        canvas.draw(sprite_, at, as);
    }
}

void Figure::play(std::string_view name) {
    if (!shows_skeleton()) {
        stand_in_animation_ = name;
    } else if (skeleton_->set_animation(name)) {
        forget_advance();
    } else {
        report_missing("animation", name);
    }
}

const std::string& Figure::animation() const { return shows_skeleton() ? skeleton_->animation() : stand_in_animation_; }

bool Figure::has_animation(std::string_view name) const {
    return shows_skeleton() && std::ranges::any_of(skeleton_->data()->animations,
                                                   [name](const Animation& each) { return each.name == name; });
}

void Figure::set_skin(std::string_view name) {
    if (shows_skeleton() && !skeleton_->set_skin(name)) report_missing("skin", name);
}

void Figure::set_frame(double frame) {
    forget_advance();
    if (skeleton_) return skeleton_->set_frame(frame);
    // Without a sprite the count is 1, and wrapping would turn every whole frame into 0, so the
    // number is kept as given.
    frame_ = sprite_ ? wrapped(frame, frame_count()) : frame;
}

int Figure::frame_count() const {
    if (shows_skeleton()) return skeleton_->frame_count();
    return sprite_ ? sprite_->frames() : 1;
}

void Figure::hold_last_frame() {
    // The speed stays 0 until someone sets it again; play does not restore it.
    animation_speed = 0;
    set_frame(frame_count() - 1);
}

SkeletonPlayer::Step Figure::advance_animation() {
    advanced_from_ = frame();
    // Left unwrapped, so that crossed_frame still sees marks near the end of the lap. With 8
    // frames, going from 7.5 at speed 1 gives 8.5 here, while frame_ becomes 0.5 and the lap ends.
    advanced_to_ = advanced_from_ + animation_speed;
    if (skeleton_) return skeleton_->advance(animation_speed);
    if (animation_speed == 0 || (!sprite_ && stand_in_animation_.empty())) return {};
    const int count = frame_count();
    frame_ = wrapped(advanced_to_, count);
    return {.lap_ended = at_least(advanced_to_, count) || less(advanced_to_, 0)};
}

void Figure::finish_lap() {
    if (skeleton_) skeleton_->finish_lap();
}

// The reference lasts only until the sprite is changed or cleared.
SkeletonPlayer& Figure::skeleton() {
    if (!skeleton_) skeleton_ = std::make_unique<SkeletonPlayer>();
    return *skeleton_;
}

std::optional<Placement> Figure::get_bone_state(std::string_view bone) const {
    return skeleton_ ? skeleton_->bone_in_room(bone, placement()) : std::nullopt;
}

void Figure::attach(std::string_view slot, const SpriteRef& picture, Vec2 picture_scale, Vec2 offset) {
    if (!shows_skeleton() || !picture) return;
    auto known = std::ranges::find(attachments_, picture);
    // New pictures go at the end, so the indices already given to slots stay right.
    if (known == attachments_.end()) known = attachments_.insert(known, picture);
    const Attachment attachment{
        .picture = static_cast<int>(known - attachments_.begin()),
        .area = Rect::at(offset - picture->origin() * picture_scale, picture->size() * picture_scale)};
    if (!skeleton_->set_attachment(slot, attachment)) report_missing("slot", slot);
}

std::optional<Rect> Figure::box() const {
    if (!mask) return drawn_box();
    return Rect::enclosing(placement().to_room(mask->opaque_bounds().corners()));
}

std::optional<Rect> Figure::drawn_box() const {
    if (shows_skeleton()) {
        // A skeleton without a touch box has no box at all; its sprite's bounds are not used
        // instead.
        const auto corners = skeleton_->touch_box(placement());
        return corners ? std::optional(Rect::enclosing(*corners)) : std::nullopt;
    }
    if (!sprite_) return std::nullopt;
    return Rect::enclosing(placement().to_room(sprite_->opaque_bounds().corners()));
}

bool Figure::box_contains(Vec2 point) const {
    const auto bounds = box();
    return bounds && bounds->contains(point);
}

bool Figure::covers(Vec2 point) const {
    // A scale of 0 cannot be undone by to_local. For a skeleton, the box is the whole test.
    if (!box_contains(point) || scale.x == 0 || scale.y == 0) return false;
    const SpriteRef& shape = mask ? mask : sprite_;
    return shape && (shape->skeleton() || shape->covers(placement().to_local(point)));
}

bool Figure::overlaps(const Figure& other) const {
    const auto mine = box();
    const auto theirs = other.box();
    return mine && theirs && mine->overlaps(*theirs);
}

}  // namespace tt
