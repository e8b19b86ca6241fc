#include "core/touch/touch.h"

namespace tt {
namespace {

constexpr double deepest_back_key_taker = 99999;

}  // namespace

void mtObj::take_finger_from(const mtObj& holder) {
    mt_devId_p = holder.mt_devId_p;
    mt_mouse = mt_mouse_prev = holder.mt_mouse;
}

void mtPool::on_begin_update() {
    if (game().input.back_pressed()) give_back_key();
    Press press;
    each<mtObj>([&](mtObj& object) {
        if (!object.mt_enable) return;
        for (int index = 0; index < finger_count; ++index) track(object, index, press);
    });
    if (press.winner) give(press);
}

void mtPool::give_back_key() {
    Actor* front = nullptr;
    each<Actor>([&](Actor& actor) {
        if (actor.track_back_key && actor.depth < (front ? front->depth : deepest_back_key_taker)) front = &actor;
    });
    if (front) front->then (&Actor::on_back_key)();
}

void mtPool::track(mtObj& object, int index, Press& press) {
    const Finger finger = game().input.finger(index);
    if (object.mt_global && (finger.pressed || finger.released)) {
        object.mt_mouse = finger.position;
        perform(object, finger.pressed ? &mtObj::on_global_press : &mtObj::on_global_release);
    }
    const bool holds = object.mt_devId_p == index;
    if (!object.alive() || (!holds && !finger.pressed)) return;

    const bool hit = object.is_hit(finger.position);
    if (holds) {
        object.mt_mouse_prev = std::exchange(object.mt_mouse, finger.position);
        object.mt_over = hit;
    }
    if (finger.pressed && hit && (!press.winner || less(object.depth, press.winner->depth))) press = {&object, index};
    if (finger.released && holds) {
        if (hit) perform(object, &mtObj::on_release);
        perform(object, &mtObj::on_global_release);
        object.mt_over = false;
        object.mt_devId_p = mtObj::no_finger;
    }
}

void mtPool::give(const Press& press) {
    mtObj& winner = *press.winner;
    winner.mt_devId_p = press.finger;
    winner.mt_mouse_prev = std::exchange(winner.mt_mouse, game().input.finger(press.finger).position);
    winner.mt_over = true;
    perform(winner, &mtObj::on_press);
}

// As a callback, so that a handler that throws is blamed itself and the other objects still get their touches.
void mtPool::perform(mtObj& object, void (mtObj::*event)()) { object.then(event)(); }

}  // namespace tt
