/*
 * Gives the three polishing tools their looks, movement and effects. The cloth and the sponge
 * count their frames at work and drop short-lived motes and gleams that remove themselves. The
 * polisher itself stays in place: its working end is a PolisherHead, whose position is in skeleton
 * units and is written into a bone after each update. Polisher turns room points into those units
 * and back, and the head passes the end of its path on to it.
 */
#include "levels/numbers/polish/tools.h"

namespace tt {
namespace {

constexpr double trail_depth = -4.9;  // over the number's coats, under its face

constexpr Vec2 working_cloth_origin{53, 81};
constexpr double working_cloth_scale = 0.6;
constexpr Vec2 resting_sponge_origin{148, 68};
constexpr double working_sponge_scale = 0.64;
constexpr int frames_between_gleams = 8;

constexpr double polisher_scale = 0.5;
constexpr Vec2 head_parked{500, 500};  // in the skeleton: up and away to the right, off the screen
constexpr double parking_speed = 60;   // skeleton units a frame, and twice that by the end
constexpr std::string_view head_bone = "move";

// A mote of the dust that the cloth raises.
class DustMote : public Actor {
    OBJECT_TYPE(DustMote, Actor, "g14_towel_particle");

    void on_create() override {
        static constexpr int small_from = 9;
        static constexpr double small_scale = 0.7;
        set_sprite(picture(Picture::polish_dust));
        set_frame(random().between(0, frame_count() - 1));
        animation_speed = 0;
        // The pictures from frame 9 on are drawn at 0.7 of their size.
        if (frame() >= small_from) scale = uniform(small_scale);
        motion = {.speed = random().real(4, 8), .direction = random().real(4, 176)};
        settle_timer_.start(random().between(12, 48));
        fade_timer_.start(1);
    }

private:
    void fade() {
        // Fading does not end the mote: alpha stops at 0, and settle_timer_ destroys it 12 to 48
        // frames after it was made.
        alpha = std::max(0.0, alpha - random().real(0.005, 0.1));
        fade_timer_.start(random().between(1, 3));
    }

    Timer settle_timer_{this, &DustMote::destroy};
    Timer fade_timer_{this, &DustMote::fade};
};

// A glint of fresh wax, which goes with the sponge while it works.
class WaxGleam : public Actor {
    OBJECT_TYPE(WaxGleam, Actor, "g14_wax_anim");

    explicit WaxGleam(Ref<Sponge> sponge) : sponge_(std::move(sponge)) {}
    void on_create() override { set_sprite(slot("spr_g14_effect")); }
    void on_update() override {
        // The gleam stays where it is once the sponge leaves or is gone, and plays to its end
        // there.
        if (sponge_ && !sponge_->is_leaving()) position = sponge_->position;
    }
    void on_animation_end() override { destroy(); }

private:
    Ref<Sponge> sponge_;
};

}  // namespace

void Cloth::on_start() {
    set_sprite(slot("spr_g14_towel1"));
    sprite()->set_origin(working_cloth_origin);
    scale = uniform(working_cloth_scale);
}

void Cloth::on_update() {
    Base::on_update();
    // Counted before the test, so motes come on working frames 1, 3, 5 and so on.
    if (is_at_work() && ++frames_at_work_ % 2 == 1) create<DustMote>(position, trail_depth);
}

void Sponge::on_create() {
    set_sprite(slot("spr_g14_soap2"));
    sprite()->set_origin(resting_sponge_origin);
}

void Sponge::on_start() {
    set_sprite(slot("spr_g14_soap1"));
    scale = uniform(working_sponge_scale);
}

void Sponge::on_update() {
    Base::on_update();
    // Counted after the test, so the first gleam comes at once and the next ones 8 and 16 working
    // frames later. The added depth puts it behind the sponge.
    if (is_at_work() && frames_at_work_++ % frames_between_gleams == 0) create<WaxGleam>(position, depth + 1, this);
}

void Sponge::leave() {
    // Set first, so that gleams still playing stop following.
    leaving_ = true;
    Base::leave();
}

void Polisher::on_create() {
    set_sprite(slot("spr_g14_shower"));
    play("idle");
    animation_speed = 0;
    scale = uniform(polisher_scale);
    head_ = create<PolisherHead>(Vec2{}, depth, this);
}

// The skeleton's y grows upwards and its units are halved in the room. With the polisher at (950,
// 50), the room point (850, 150) becomes (-200, -200), and head_in_room turns that back.
Vec2 Polisher::to_skeleton(Vec2 room_point) const {
    return {(room_point.x - position.x) / polisher_scale, -(room_point.y - position.y) / polisher_scale};
}

Vec2 Polisher::head_in_room() const { return position + Vec2{head_->position.x, -head_->position.y} * polisher_scale; }

void Polisher::on_start() {
    play_sound(Sound::polisher, {.loop = true});
    animation_speed = 1;
}

void Polisher::put(Vec2 place) { head_->position = to_skeleton(place); }

void Polisher::fly_to(Vec2 place, double speed) {
    play("action_1");
    // The speed is in room units and is converted like the distance: at scale 0.5, 10 becomes 20.
    head_->start_path(Path::straight({head_->position, to_skeleton(place)}), speed / polisher_scale);
}

void Polisher::on_placed() {
    // Keeps a repeated call from playing the animation anew.
    if (animation() != "action_2") play("action_2");
}

void Polisher::leave() {
    stop_sound(Sound::polisher);
    head_->start_path(Path::straight({head_->position, {head_parked, 200}}), parking_speed);
}

void PolisherHead::on_end_update() {
    if (!polisher_) return;
    SkeletonPlayer& skeleton = polisher_->skeleton();
    if (auto bone = skeleton.bone(head_bone)) {
        // The position alone is replaced; the rest of the bone goes back as it was read.
        bone->position = position;
        skeleton.override_bone(head_bone, *bone);
    }
}

// The paths are started on the head, so the polisher learns of their end from here.
void PolisherHead::on_path_end() {
    if (polisher_) polisher_->on_path_end();
}

}  // namespace tt
