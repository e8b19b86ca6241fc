#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/canvas.h"
#include "engine/skeleton/skeleton_player.h"

namespace tt {

// The visible side of an instance: a picture or a skeleton, where it stands, and how far its animation has run.
class Figure {
public:
    Vec2 position;
    Vec2 scale{1, 1};
    double angle = 0;
    Colour colour = white;
    double alpha = 1;
    double animation_speed = 1;  // animation frames per game frame
    SpriteRef mask;              // if set, touches and collisions use this instead of the sprite

    virtual ~Figure() = default;

    const SpriteRef& sprite() const { return sprite_; }
    // A missing sprite, or the one already shown, changes nothing. A skeleton starts its first animation.
    void set_sprite(const SpriteRef& sprite);
    void clear_sprite();
    void safe_draw_self(Canvas& canvas) const { draw_as(canvas, position, look()); }
    // Its present pose, somewhere else or in another look.
    void draw_as(Canvas& canvas, Vec2 at, const Look& as) const;

    Placement placement() const { return {position, scale, angle}; }
    Look look() const { return {frame(), scale, angle, colour, alpha}; }
    Vec2 size() const { return sprite_ ? sprite_->size() * absolute(scale) : Vec2{}; }

    // Restarts it. A name that the skeleton lacks changes nothing and is reported.
    void play(std::string_view name);
    const std::string& animation() const;
    bool has_animation(std::string_view name) const;
    void set_skin(std::string_view name);

    double frame() const { return skeleton_ ? skeleton_->frame() : frame_; }
    void set_frame(double frame);
    int frame_count() const;
    void hold_last_frame();
    // Whether this game frame's advance has reached or passed that frame of the animation. True once a lap.
    bool crossed_frame(double mark) const { return less(advanced_from_, mark) && at_least(advanced_to_, mark); }

    // For bones, slots, tracks and mixing. With no skeleton loaded it is an empty one, on which nothing has any effect.
    SkeletonPlayer& skeleton();
    // Where a bone is in the room.
    std::optional<Placement> get_bone_state(std::string_view bone) const;
    // Shows a picture in place of a slot's own art.
    void attach(std::string_view slot, const SpriteRef& picture, Vec2 picture_scale = {1, 1}, Vec2 offset = {});

    // What touches and collisions see: a picture's opaque part, or a skeleton's touch box.
    virtual std::optional<Rect> box() const;
    // What is drawn, whatever the mask: the picture's opaque part, or the skeleton's touch box.
    std::optional<Rect> drawn_box() const;
    bool box_contains(Vec2 point) const;
    bool covers(Vec2 point) const;  // by the precise mask
    bool overlaps(const Figure& other) const;

protected:
    SkeletonPlayer::Step advance_animation();
    void finish_lap();
    virtual void report_missing(std::string_view what, std::string_view name) const = 0;

private:
    bool shows_skeleton() const { return skeleton_ && skeleton_->data(); }
    void forget_advance() { advanced_from_ = advanced_to_ = 0; }

    SpriteRef sprite_;
    std::unique_ptr<SkeletonPlayer> skeleton_;
    std::vector<SpriteRef> attachments_;
    // What was asked of a skeleton that failed to load. It "ends" at once, so that its scene goes on.
    std::string stand_in_animation_;
    double frame_ = 0;
    double advanced_from_ = 0;
    double advanced_to_ = 0;
};

}  // namespace tt
