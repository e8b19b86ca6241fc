#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tt {

// How a lower layer tells higher ones that something happened. Listeners stay for the signal's life.
template <class... Args>
class Signal {
public:
    void connect(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }

    void operator()(Args... args) const {
        for (const auto& listener : listeners_) listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace tt
