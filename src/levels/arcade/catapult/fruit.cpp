#include "levels/arcade/catapult/fruit.h"

#include <algorithm>

namespace tt {
namespace {

// A second finger takes over the fruit that the first one holds.
constexpr DragRules fruit_drag{.speed = 10, .return_speed = 20, .held_depth = -3, .one_at_a_time = false};
constexpr double fruit_scale = 0.5;
constexpr double fruit_angle = 20;
constexpr double shrink_step = 0.05;
constexpr const char* miss_vibration = "0,30,20,30";

}  // namespace

CatapultFruit::CatapultFruit(SpriteRef image, Hooks hooks)
    : DragPiece(fruit_drag), image_(std::move(image)), hooks_(std::move(hooks)) {
    scale = uniform(fruit_scale);
    angle = fruit_angle;
}

void CatapultFruit::on_create() { set_sprite(image_); }

void CatapultFruit::on_update() {
    DragPiece::on_update();
    if (stage() == Stage::placed) shrink();
}

// Scale and opacity fall together, so a fruit of half size is gone in ten frames.
void CatapultFruit::shrink() {
    if (alpha <= 0) return destroy();
    scale = uniform(std::clamp(scale.x - shrink_step, 0.0, 1.0));
    alpha = scale.x;
}

std::optional<Vec2> CatapultFruit::landing_place() const {
    if (!mouth_area.contains(position)) return std::nullopt;
    return mouth;
}

void CatapultFruit::keep_in_sight() {
    DragPiece::keep_in_sight();
    keep_above_bottom_banner(*this);
}

void CatapultFruit::on_dropped(bool hit) {
    if (hit) {
        play_game_drop_success();
        return hooks_.on_eaten();
    }
    vibrate_in_pattern(miss_vibration);
    bool complaining = false;
    each<CatapultFruit>([&](const CatapultFruit& fruit) { complaining |= audio().is_playing(fruit.complaint_); });
    if (!complaining) complaint_ = play_sound(Streamed::catapult_miss);
}

}  // namespace tt
