#include "levels/numbers/clock/handle.h"

#include "core/utilities.h"

namespace tt {
namespace {

constexpr DragRules drag_rules{.speed = 30, .keeps_grip = false, .corner_margin = 10};
constexpr double handle_depth = -900;
constexpr double held_number_depth = -104;
constexpr Vec2 clear_of_finger{-20, -20};
constexpr double hit_distance = 80;
constexpr double resize_step = 0.1;
constexpr int happy_loops = 4;

struct TouchArea {
    Picture shape;
    Vec2 scale;
};

TouchArea touch_area_of(int number) {
    if (number == 0) return {Picture::spr_rmask_64, {1.75, 2}};
    if (one_of(number, 1, 6, 7, 9)) return {Picture::spr_rmask_64, {1.55, 2}};
    if (one_of(number, 2, 3, 5, 8)) return {Picture::pad, {45, 60}};
    if (number == 4) return {Picture::pad, {60, 60}};
    if (number == 10) return {Picture::pad, {80, 60}};
    if (number == 20) return {Picture::pad, {90, 60}};
    return {Picture::spr_rmask_64, {2.4, 2}};
}

}  // namespace

g13_podklad::g13_podklad(Ref<g13_number> number) : DragPiece(drag_rules), idd(std::move(number)) {
    depth = handle_depth;
}

void g13_podklad::on_create() {
    const TouchArea area = touch_area_of(idd->ind);
    set_sprite(picture(area.shape));
    scale = area.scale;
}

void g13_podklad::on_end_update() {
    if (stage() == Stage::returning) {
        number_size_ = lerp(g13_number::pick_scale, g13_number::start_scale, path_run->share);
    } else {
        const double wanted = stage() == Stage::resting ? g13_number::start_scale : g13_number::pick_scale;
        number_size_ = approach(number_size_, wanted, resize_step);
    }
    idd->position = position;
    idd->resize(number_size_);
}

std::optional<Vec2> g13_podklad::landing_place() const {
    return less(distance(position, idd->spot()), hit_distance) ? std::optional(idd->spot()) : std::nullopt;
}

void g13_podklad::on_picked_up() {
    play_sound(Sound::grab);
    giggling_ = play_sound(Sound::gg3_number_happy_1 + random().between(0, happy_loops - 1), {.loop = true});
    idd->play("tap");
    number_depth_ = std::exchange(idd->depth, held_number_depth);
    when_picked_up();
}

void g13_podklad::keep_in_sight() {
    position += clear_of_finger;
    Base::keep_in_sight();
}

void g13_podklad::on_dropped(bool hit) {
    audio().stop(giggling_);
    hit ? when_hit() : when_missed();
    hit ? play_drop_success() : play_drop_failure();
}

void g13_podklad::on_landed() {
    idd->land();
    destroy();
    when_landed();
}

void g13_podklad::on_returned() {
    idd->play("idle");
    idd->depth = number_depth_;
}

}  // namespace tt
