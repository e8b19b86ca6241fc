/*
 * Keeps snow falling over the menu from one particle system. The view is filled with flakes at the
 * start, and a timer that restarts itself then adds more from above. The object persists across
 * rooms and so has to remove itself once the next room is not one that snow belongs to.
 */
#include "shell/menu/snowfall.h"

#include "core/utilities.h"

namespace tt {
namespace {

constexpr double snow_depth = 19;
constexpr double margin = 50;
constexpr int first_flakes_per_kind = 50;
constexpr double frames_between_flakes = 10;

ParticleKind falling_flake(SpriteRef art) {
    return {.sprite = std::move(art),
            .size = {0.25},
            .speed = {0.5, 1},
            .direction = {.low = 270, .wiggle = 10},
            .angle = {0, 359},
            .faces_motion = true,
            .blend = Blend::add};
}

// Twinkles once a life, and lives again until it has left the screen.
ParticleKind small_flake(SpriteRef art, double bottom) {
    ParticleKind kind = falling_flake(std::move(art));
    kind.frames = ParticleKind::Frames::once_over_life;
    kind.life = {90};
    kind.angle.change = 1;
    // The view's bottom with its margin, so a flake is out of sight before it stops being renewed.
    kind.renewed_above = bottom;
    return kind;
}

ParticleKind large_flake(SpriteRef art) {
    ParticleKind kind = falling_flake(std::move(art));
    kind.frames = ParticleKind::Frames::random;
    kind.size = {0.25, 0.35};
    kind.life = {300, 600};
    kind.alpha = {1, 1, 0.1};
    return kind;
}

}  // namespace

void Snowfall::on_create() {
    persistent = true;
    depth = snow_depth;
    const Rect view = fit().rect();
    const Rect field{view.left - margin, view.top - margin, view.right + margin, view.bottom + margin};
    // A field of no height, 50 units above the view: new flakes drift in and do not appear in
    // mid-air.
    top_line_ = {field.left, field.top, field.right, field.top};

    for (const Picture art : {Picture::snowflake_1, Picture::snowflake_2, Picture::snowflake_3}) {
        kinds_.push_back(small_flake(picture(art), field.bottom));
    }
    kinds_.push_back(large_flake(picture(Picture::snowflake_large)));

    // The system must exist from here on, since the update and draw calls use it unchecked.
    flakes_.emplace(random());
    // Four kinds with 50 flakes make 200 at once. After that, four more come every 10 frames.
    for (const ParticleKind& kind : kinds_) flakes_->burst(kind, field, first_flakes_per_kind);
    add_timer_.start(1);
}

void Snowfall::add_flakes() {
    for (const ParticleKind& kind : kinds_) flakes_->burst(kind, top_line_, 1);
    add_timer_.start(frames_between_flakes);
}

void Snowfall::on_room_end() {
    if (!one_of(journey().next_room, Room::menu, Room::daily_reward)) destroy();
}

}  // namespace tt
