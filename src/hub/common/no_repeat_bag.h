#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/random.h"

namespace tt {

// Draws at random, never the same entry twice running: an empty bag is refilled with everything but the last one.
template <class T>
class NoRepeatBag {
public:
    explicit NoRepeatBag(std::vector<T> entries = {}) : entries_(std::move(entries)) {}

    // What a refill puts in; the bag in hand keeps what it holds.
    void set_entries(std::vector<T> entries) { entries_ = std::move(entries); }
    bool empty() const { return left_.empty(); }
    const std::optional<T>& last() const { return last_; }

    // Nothing only when there is nothing to give.
    std::optional<T> draw(Random& random) {
        if (left_.empty()) refill();
        if (left_.empty()) return std::nullopt;
        const auto index = static_cast<std::size_t>(random.between(0, static_cast<int>(left_.size()) - 1));
        last_ = left_[index];
        left_.erase(left_.begin() + static_cast<std::ptrdiff_t>(index));
        return last_;
    }

private:
    void refill() {
        left_ = entries_;
        if (left_.size() > 1 && last_) std::erase(left_, *last_);
    }

    std::vector<T> entries_;
    std::vector<T> left_;
    std::optional<T> last_;
};

}  // namespace tt
