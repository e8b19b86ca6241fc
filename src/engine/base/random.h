#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace tt {

// The game's dice. A seed gives the same run on every platform, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    double real(double low, double high) { return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53; }

    // Both ends included.
    int between(int low, int high) {
        if (high <= low) return low;
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }

    // Like `between`, but never `avoided` while there is another choice.
    int between_except(int low, int high, int avoided) {
        if (avoided < low || avoided > high || low == high) return between(low, high);
        const int drawn = between(low, high - 1);
        return drawn < avoided ? drawn : drawn + 1;
    }

    bool coin() { return between(0, 1) == 1; }

    // `items` must not be empty.
    template <class Range>
    auto pick(const Range& items) {
        return *std::next(std::begin(items), between(0, static_cast<int>(std::size(items)) - 1));
    }
    template <class T>
    T pick(std::initializer_list<T> items) {
        return pick<std::initializer_list<T>>(items);
    }

    template <class Range>
    void shuffle(Range& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
            std::swap(items[last], items[between(0, last)]);
        }
    }

private:
    std::uint64_t next() {  // SplitMix64
        std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

    std::uint64_t state_;
};

}  // namespace tt
