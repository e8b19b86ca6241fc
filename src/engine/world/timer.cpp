#include "engine/world/timer.h"

#include "engine/world/instance.h"

namespace tt {

Timer::Timer(Instance* owner, std::function<void()> action) : action_(std::move(action)) {
    owner->timers_.push_back(this);
}

void Timer::start(double frames) {
    frames_left_ = frames;
    state_ = State::counting;
}

void Timer::count() {
    if (state_ == State::counting && at_most(--frames_left_, 0)) state_ = State::due;
}

bool Timer::take_due() {
    if (state_ != State::due) return false;
    state_ = State::off;
    return true;
}

}  // namespace tt
