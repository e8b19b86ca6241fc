#pragma once

#include <functional>

namespace tt {

class Instance;

// A countdown in frames, declared as a member: `Timer praise_timer_{this, &my_scene::praise};`
class Timer {
public:
    Timer(Instance* owner, std::function<void()> action);

    template <class Owner, class Class>
    Timer(Owner* owner, void (Class::*method)()) : Timer(owner, [owner, method] { (owner->*method)(); }) {}

    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Fires once, `frames` rounded up after the frame in which it was started, whichever phase started it; with no
    // frames left, when timers are next counted.
    void start(double frames);
    void cancel() { state_ = State::off; }

    bool running() const { return state_ != State::off; }
    double frames_left() const { return running() ? frames_left_ : 0; }

private:
    friend class Game;

    enum class State { off, counting, due };
    static constexpr long never = -1;

    // All timers are counted before any fires, so one started by another never loses its first frame. One started
    // earlier in this frame is not counted, as its first frame is still running.
    void count(long frame);
    bool take_due();

    Instance* owner_;
    std::function<void()> action_;
    double frames_left_ = 0;
    long started_in_ = never;
    State state_ = State::off;
};

}  // namespace tt
