/*
 * Flies reward nuts into the counter and pays them on landing. A FlyingNut goes from one animation
 * to the next, takes its path in between, and lands when "action" ends. A NutStream holds the
 * counter open, sends nuts by a timer and counts them through their landing callbacks; the last
 * landing restores the counter, reports to the caller and ends the stream.
 */
#include "hub/nuts/flying_nuts.h"

#include "core/overlays/tap_blocker.h"
#include "engine/game.h"
#include "hub/nuts/indicator.h"

namespace tt {
namespace {

// Every flight between these two lengths takes the same time.
constexpr double short_flight = 200;
constexpr double long_flight = 750;
constexpr double flight_frames = 12.5;

constexpr double first_nut_delay = seconds(0.5);
constexpr double shower_nut_depth = -106;
constexpr double blocker_depth = -199;
constexpr double raised_indicator_depth = -200;

}  // namespace

void FlyingNut::on_create() {
    // One less than the counter draws the nut in front of it. In a blocked shower the blocker is
    // at -199, the counter at -200 and the nuts at -201.
    if (const auto counter = find<NutCounter>()) depth = counter->depth - 1;
    set_sprite(load_sprite("spr_ending_nut", "sd/menu_assets/mg_level_ending/oreh.json"));
    play("action_on");
}

void FlyingNut::on_animation_end() {
    if (animation() == "action_on") return play("start_idle_low");
    if (animation() == "start_idle_low") return fly();
    if (animation() == "action") land();
}

void FlyingNut::fly() {
    play_sound(Streamed::nut_lands, {.gain = 0.5});
    const auto counter = find<NutCounter>();
    // With no counter to fly to, the nut skips the path but still plays "action", so it is paid
    // all the same.
    if (!counter) return play("action");
    play("idle_low");
    const Path way = Path::straight({position, counter->basket()});
    // A way of 500 gives a speed of 40 and takes 12.5 frames. One of 100 is reckoned as 200, so it
    // flies at 16 and arrives sooner; one of 1000 flies at 60 and takes longer.
    start_path(way, clamp(way.length(), short_flight, long_flight) / flight_frames);
}

// The nuts and what they were paid for, such as a day's claim, reach the disk together.
void FlyingNut::land() {
    const Storage::Together together(game().storage);
    if (flight_.already_paid) {
        each<NutCounter>([this](NutCounter& counter) { counter.show_more(flight_.nuts_count); });
    } else {
        state<Shop>().change_nuts_amount(flight_.nuts_count, flight_.limit);
    }
    flight_.when_landed();
    destroy();
}

void NutStream::on_create() {
    // Sending would start one nut even for a count of zero, and the landings would then never
    // equal the count. The caller's callback still runs.
    if (shower_.nut_count <= 0) return finish();
    if (shower_.block_screen) blocker_ = create<TapBlocker>(screen_centre, blocker_depth);
    each<NutCounter>([this](NutCounter& counter) {
        indicator_start_depth_ = std::exchange(counter.depth, raised_indicator_depth);
        counter.touch_enabled = false;
        counter.open = counter.move = true;
        // A pending timer could close the counter in the middle of the shower.
        counter.close_timer.cancel();
    });
    nut_timer_.start(first_nut_delay);
}

void NutStream::send_nut() {
    const Rect& area = shower_.area;
    const Vec2 at{round_even(random().real(area.left, area.right)), round_even(random().real(area.top, area.bottom))};
    // Each flight keeps the default of one nut, so nut_count is also the sum paid.
    create<FlyingNut>(at, shower_nut_depth,
                      NutFlight{.already_paid = shower_.already_paid, .when_landed = then(&NutStream::count_landing)});
    if (++nuts_sent_ < shower_.nut_count) {
        nut_timer_.start(random().between(shower_.nuts_creation_delay_min, shower_.nuts_creation_delay_max));
    }
}

// The last nut to start may have a short way, and land before others.
void NutStream::count_landing() {
    if (++nuts_landed_ == shower_.nut_count) finish();
}

void NutStream::finish() {
    each<NutCounter>([this](NutCounter& counter) {
        counter.depth = indicator_start_depth_;
        if (shower_.enable_indicator_on_end) counter.touch_enabled = true;
        counter.open = false;
        counter.move = true;
    });
    shower_.when_landed();
    if (blocker_) blocker_->fade = true;
    destroy();
}

}  // namespace tt
