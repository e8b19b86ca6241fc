/*
 * Moves a timer from counting to due and from due to off, in two separate steps, so that each
 * start fires at most once.
 */
#include "engine/world/timer.h"

#include "engine/game.h"

namespace tt {

Timer::Timer(Instance* owner, std::function<void()> action) : owner_(owner), action_(std::move(action)) {
    owner->timers_.push_back(this);
}

void Timer::start(double frames) {
    frames_left_ = frames;
    started_in_ = owner_->game_ ? owner_->game_->frame() : never;  // from a constructor, it waits for no frame
    state_ = State::counting;
}

void Timer::count(long frame) {
    if (state_ != State::counting || (frame == started_in_ && frames_left_ > 0)) return;
    // Fractions round up: 2.5 leaves 1.5, 0.5 and then -0.5, due at the third count.
    if (at_most(--frames_left_, 0)) state_ = State::due;
}

bool Timer::take_due() {
    if (state_ != State::due) return false;
    state_ = State::off;
    return true;
}

}  // namespace tt
