#include "engine/world/callback.h"

#include "engine/game.h"

namespace tt {

void Callback::operator()() const {
    Instance* target = target_.get();
    if (target == nullptr || !action_) return;
    const std::function<void()> action = action_;  // it may replace this very callback
    target->game().world.run(*target, Event::callback, action);
}

}  // namespace tt
