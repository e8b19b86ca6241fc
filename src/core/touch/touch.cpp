/*
 * Finds out which objects the fingers touch and sends them their events at the start of each
 * update. Every enabled object is checked against every finger: a holder gets its new position and
 * release at once, but a new press only makes it a candidate. The press is given after the whole
 * pass, when the front-most candidate is known.
 */
#include "core/touch/touch.h"

namespace tt {
namespace {

constexpr double deepest_back_key_taker = 99999;
constexpr double breath_period = seconds(1.6);
constexpr double breath_depth = 0.045;  // of the height; the width gives back half as much
constexpr double breath_ripple = 180;   // units across which neighbours fall a whole breath behind
// A slower sway besides, so that no two moments of a breath look alike.
constexpr double sway_period = seconds(2.3);
constexpr double sway_degrees = 1.5;

bool hint_is_pending(Game& game) {
    bool pending = false;
    game.each<Actor>([&](const Actor& actor) { pending = pending || actor.idle_hint_timer.running(); });
    return pending;
}

}  // namespace

// `awaits_touch` is asked first, so that the walk over all actors is made only for objects that
// could breathe.
Look Touchable::waiting_look() const { return awaits_touch() && hint_is_pending(game()) ? breathing_look() : look(); }

Look Touchable::breathing_look() const {
    Look look = this->look();
    const double frame = static_cast<double>(game().frame());
    // Runs from 0 to `breath_depth`, so the height never falls below the real one. At the peak the
    // height is 1.045 times and the width 0.9775 times that of the normal look.
    const double swell =
        breath_depth * (0.5 + 0.5 * std::sin(2 * pi * (frame / breath_period - position.x / breath_ripple)));
    look.scale = look.scale * Vec2{1 - swell / 2, 1 + swell};
    look.angle += sway_degrees * std::sin(2 * pi * frame / sway_period);
    return look;
}

void Touchable::take_finger_from(const Touchable& holder) {
    holding_finger = holder.holding_finger;
    // Both points start out equal, so the first movement is measured from here and not from this
    // object's last touch. The holder keeps the finger too.
    finger_at = finger_was_at = holder.finger_at;
}

void TouchDispatcher::on_begin_update() {
    if (game().input.back_pressed()) give_back_key();
    Press press;
    each<Touchable>([&](Touchable& object) {
        if (!object.touch_enabled) return;
        for (int index = 0; index < finger_count; ++index) track(object, index, press);
    });
    if (press.winner) give(press);
}

void TouchDispatcher::give_back_key() {
    Actor* front = nullptr;
    each<Actor>([&](Actor& actor) {
        // A lower depth is nearer the front. Of equal depths the first one visited wins, and an
        // actor at the limit or deeper never gets the key.
        if (actor.track_back_key && actor.depth < (front ? front->depth : deepest_back_key_taker)) front = &actor;
    });
    if (front) front->then (&Actor::on_back_key)();
}

void TouchDispatcher::track(Touchable& object, int index, Press& press) {
    const Finger finger = game().input.finger(index);
    if (object.hears_every_finger && (finger.pressed || finger.released)) {
        object.finger_at = finger.position;
        perform(object, finger.pressed ? &Touchable::on_global_press : &Touchable::on_global_release);
    }
    const bool holds = object.holding_finger == index;
    // The global event above may have ended the object, so this is checked only now.
    if (!object.alive() || (!holds && !finger.pressed)) return;

    const bool hit = object.is_hit(finger.position);
    if (holds) {
        object.finger_was_at = std::exchange(object.finger_at, finger.position);
        object.finger_over = hit;
    }
    // `press` is carried through all objects and fingers, so one press wins per frame even when
    // two fingers land together.
    if (finger.pressed && hit && (!press.winner || less(object.depth, press.winner->depth))) press = {&object, index};
    if (finger.released && holds) {
        // The hold is cleared after both handlers, so they can still read which finger was lifted
        // and where.
        if (hit) perform(object, &Touchable::on_release);
        perform(object, &Touchable::on_global_release);
        object.finger_over = false;
        object.holding_finger = Touchable::no_finger;
    }
}

void TouchDispatcher::give(const Press& press) {
    Touchable& winner = *press.winner;
    // The hold is set up before `on_press`, as handlers measure from `finger_at` or pass the
    // finger on.
    winner.holding_finger = press.finger;
    winner.finger_was_at = std::exchange(winner.finger_at, game().input.finger(press.finger).position);
    winner.finger_over = true;
    perform(winner, &Touchable::on_press);
}

// As a callback, so that a handler that throws is blamed itself and the other objects still get their touches.
void TouchDispatcher::perform(Touchable& object, void (Touchable::*event)()) { object.then(event)(); }

}  // namespace tt
