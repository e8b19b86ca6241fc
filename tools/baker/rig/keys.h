#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tt::bake {

// From `first` up to but without `end`.
struct Range {
    double first = 0;
    double end = 0;

    double length() const { return end - first; }
    bool contains(double frame) const { return frame >= first && frame < end; }
    // From 0 before it to 1 after it.
    double progress(double frame) const;
};

// "12", "end", "end-5" or "50%", in an animation of this length.
double to_frame(const std::string& word, int frames);
// "10..40", "10.." or "..40".
Range to_range(const std::string& word, int frames);
bool is_range(const std::string& word);

double wrap(double value, double period);

// Both take and give a share from 0 to 1, though some easings overshoot.
double ease_in_out(double share);
double ease_back(double share);

// A value of up to three numbers that changes with time.
class Keys {
public:
    using Value = std::array<double, 3>;
    enum class Kind { number, pair, number_or_pair, colour };

    Keys(const std::vector<std::string>& words, Kind kind, int frames, const std::string& usual_easing);

    double last_frame() const { return keys_.back().frame; }
    double at(double frame, std::size_t component) const;

private:
    struct Key {
        double frame = 0;
        Value value{};
        double (*easing)(double) = nullptr;  // of the way here; without one it is part of a smooth curve
        double arc = 0;
    };

    void add(double frame, const Value& value, const std::string& easing);
    double slope(std::size_t key, std::size_t component) const;

    std::vector<Key> keys_;
};

}  // namespace tt::bake
