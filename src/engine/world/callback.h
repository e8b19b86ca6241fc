#pragma once

#include <functional>
#include <utility>

#include "engine/world/ref.h"

namespace tt {

class Instance;

// Something to run on an instance later; `Instance::then` makes one. Calling an empty callback, or one whose
// instance has gone, does nothing.
class Callback {
public:
    Callback() = default;
    Callback(Ref<Instance> target, std::function<void()> action)
        : target_(std::move(target)), action_(std::move(action)) {}

    // Whether it was set, not whether its instance still lives.
    explicit operator bool() const { return static_cast<bool>(action_); }

    void operator()() const;

private:
    Ref<Instance> target_;
    std::function<void()> action_;
};

}  // namespace tt
