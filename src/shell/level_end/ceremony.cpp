/*
 * Plays a closing ceremony over the level, driven by four timers. One pays the nut, one starts the
 * balloons, one releases row after row, and one ends it all. The end timer is set when the nut's
 * animation ends, unless three balloons have been popped by then; in that case the landing of the
 * extra nut sets it. finish() stops the rows and calls the leaves, whose callback goes to the host
 * or on to the next level.
 */
#include "shell/level_end/ceremony.h"

#include "core/overlays/ending_leaf.h"
#include "core/utilities.h"
#include "hub/nuts/flying_nuts.h"
#include "hub/nuts/indicator.h"
#include "progress/level_names.h"
#include "progress/progress.h"
#include "scene/home_button.h"
#include "shell/level_end/balloons.h"

namespace tt {
namespace {

constexpr double veil_depth = -100;
constexpr double big_nut_depth = -101;
constexpr double counter_depth = -106;
constexpr double big_nut_scale = 0.5;

constexpr double pay_delay = 30;  // when the nut lifts its cap
constexpr double row_interval = seconds(1.5);
constexpr double balloon_time = seconds(5);
constexpr double end_delay = 10;

constexpr double row_below_view = 100;
constexpr int row_scatter = 50;
constexpr double row_margin = 70;
constexpr double counter_clearance = 160;

class CeremonyVeil : public Actor {
    OBJECT_TYPE(CeremonyVeil, Actor, "nuts_count_back");

    void on_create() override {
        held_on_screen = true;
        set_sprite(load_sprite("spr_dark", "sd/menu_assets/temno.png"));
    }
};

}  // namespace

void NutCeremony::on_create() {
    show_counter();
    state<BannerRequests>().banner_hide_event();
    destroy_all<HomeButton>();

    held_on_screen = true;
    depth = big_nut_depth;
    scale = uniform(big_nut_scale);
    set_sprite(load_sprite("anim_nut", "sd/menu_assets/mg_level_ending/nuts.json"));
    play("nut_show");
    play_voice("cg_earning_" + to_text(random().between(1, 3)), host_.when_praised);
    create<CeremonyVeil>(screen_centre, veil_depth);

    game().log.trace("ending ceremony");
    if (host_.control) host_.control->stop_hints();
    pay_timer_.start(pay_delay);
    start_timer_.start(1);
}

void NutCeremony::show_counter() {
    if (!exists<NutCounter>()) create<RewardNutCounter>(fit().indicator_pos());
    each<NutCounter>([this](NutCounter& counter) {
        counter.touch_enabled = false;
        counter.depth = counter_depth;
        if (!counter.open) {
            counter.toggle();
            play_sound(Streamed::nuts_up);
        }
        // Cancelled for a counter that was open already as well, so that it doesn't close during
        // the ceremony.
        counter.close_timer.cancel();
    });
}

void NutCeremony::pay_nut() {
    state<Shop>().nuts_source = "end_level";
    state<Shop>().change_nuts_amount(1);
    play_sound(Streamed::achievement_nuts);
}

void NutCeremony::on_animation_end() {
    hold_last_frame();
    // After the third pop the flying nut decides when to end. Starting the five seconds here could
    // bring the leaves before it lands.
    if (balloons_popped_ < pops_for_a_nut) end_timer_.start(balloon_time);
}

void NutCeremony::start_balloons() {
    report({"start_show_baloon"});
    release_row();
}

void NutCeremony::release_row() {
    const Rect& view = game().view;
    const auto counter = find<NutCounter>();
    // The row stops short of the counter: with the counter at x 900, the balloons start no further
    // right than 740.
    const double right = counter ? counter->position.x - counter_clearance : view.right - row_margin;
    const double y = view.bottom + row_below_view;
    for (Vec2 at : pos_in_rect({view.left + row_margin, y, right, y}, random().between(3, 5), 1)) {
        at.y += random().between(-row_scatter, row_scatter);
        create<RisingBalloon>(at, depth - 1)->when_popped = [this](Balloon& balloon) { count_pop(balloon); };
    }
    row_timer_.start(row_interval);
}

void NutCeremony::count_pop(Balloon& balloon) {
    // Testing for exactly three gives one extra nut; a fourth pop is counted for the report but
    // earns nothing.
    if (++balloons_popped_ != pops_for_a_nut) return;
    end_timer_.cancel();
    // Holding the balloon by reference works because the balloon calls drop_nut itself, before it
    // destroys itself.
    balloon.drop_nut = then([this, &balloon] { drop_nut(balloon); });
}

void NutCeremony::drop_nut(const Balloon& from) {
    // Set before the flying nut is created, so the source is in place by the time the nut acts.
    state<Shop>().nuts_source = "baloon_blow";
    create<FlyingNut>(from.position, from.depth - 1,
                      NutFlight{.when_landed = then([this] { end_timer_.start(end_delay); })});
}

void NutCeremony::finish() {
    // The row timer rearms itself with each row, so it doubles as the sign that the ceremony is
    // still on. A third pop after the five seconds sets the end timer again, and this check stops
    // a second report and a second exit.
    if (!row_timer_.running()) return;
    row_timer_.cancel();
    report({"end_show_baloon", balloons_popped_});
    LeafTransition::ensure(game())->when_covered =
        host_.when_covered ? host_.when_covered : then([this] { go_to_next_level(game()); });
}

void NutCeremony::report(const EventWords& words) const {
    metrics().send_prefixed("+level_n_" + level_analytics_name(game(), room()), words);
}

}  // namespace tt
