#include "levels/arcade/storeroom/hiders.h"

#include <fmt/core.h>

namespace tt {
namespace {

constexpr double number_depth = 9;
constexpr double settle_delay = 10;
constexpr const char* find_sounds[] = {
    "ln_nuts_pantry_9",  "ln_nuts_pantry_5",  "ln_nuts_pantry_1", "ln_nuts_pantry_3", "ln_nuts_pantry_2",
    "ln_nuts_pantry_10", "ln_nuts_pantry_11", "ln_nuts_pantry_4", "ln_nuts_pantry_6",
};

constexpr double spider_depth = -9;
constexpr double shy_distance = 100;
constexpr double run_speed = 7;
constexpr double out_of_sight = 50;  // beyond the view

// From the number's foot. The 3 has its nut on the other side.
constexpr Vec2 spider_offset(int number) { return {number == 3 ? -80.0 : 50.0, 0}; }

}  // namespace

rm_storeroom_number::rm_storeroom_number(int value) : ind(value) { depth = number_depth; }

void rm_storeroom_number::on_create() {
    set_sprite(slot("spr_storeroom_number_" + std::to_string(ind)));
    play("idle");
    settle_timer_.start(settle_delay);
}

void rm_storeroom_number::settle() {
    light_position = get_bone_state("svet3").value_or(placement()).position;
    log_debug(game(), fmt::format("number {} hides at {}, {}", ind, light_position->x, light_position->y));
    if (const auto foot = get_bone_state("footL")) create<rm_storeroom_spider>(foot->position + spider_offset(ind));
}

void rm_storeroom_number::beckon(double pulse_depth) {
    if (animation() != "idle") return;
    play("action_hi");
    pulse = create<OneShotAnimation>(*light_position, pulse_depth,
                                     OneShot{.sprite = slot("spr_storeroom_pulsation"), .animation_names = {"action"}});
}

void rm_storeroom_number::come_out(Callback when_nut_taken) {
    when_nut_taken_ = std::move(when_nut_taken);
    collected = true;
    play("action_take");
    pulse.destroy();
    when_found();
    play_sound(find_sounds[ind - 1]);
}

void rm_storeroom_number::on_animation_event(std::string_view name) {
    if (name == "walk" && !audio().is_playing(walk_snd)) walk_snd = play_sound("ln_nuts_pantry_7");
}

void rm_storeroom_number::on_animation_end() {
    if (animation() == "action_hi") {
        play("idle");
    } else if (animation() == "action_take") {
        play("action_go");
        when_nut_taken_();
    } else if (animation() == "action_go") {
        play("idle_off");
        audio().stop(walk_snd);
        when_gone();
    }
}

void rm_storeroom_number::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    if (game().developer && light_position) canvas.fill_circle(*light_position, 5, {black});
}

rm_storeroom_spider::rm_storeroom_spider() { depth = spider_depth; }

void rm_storeroom_spider::on_create() {
    set_sprite(slot("spr_storeroom_spider"));
    play("idle_1");
}

void rm_storeroom_spider::notice_light(Vec2 light) {
    if (at_least(distance(light, position), shy_distance)) return;
    if (!is_running()) {
        play("idle");
        snd_run = play_sound("ln_nuts_pantry_8", {.loop = true});
    }
    angle = motion.direction = direction_to(light, position);
    motion.speed = run_speed;
}

void rm_storeroom_spider::on_animation_end() {
    if (!is_running() || fit().rect().inset(uniform(-out_of_sight)).contains(position)) return;
    audio().stop(snd_run);
    destroy();
}

}  // namespace tt
