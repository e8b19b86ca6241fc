/*
 * Parses key frames and works out the value at any frame. The constructor splits each word into
 * frame, value and easing, and `add` appends keys in ascending frame order, which the binary
 * search in `at` relies on. An easing belongs to the stretch that ends at its key; without one,
 * that stretch is a cubic whose steepness at both keys comes from `slope`. Malformed words throw a
 * Fault.
 */
#include "baker/rig/keys.h"

#include <algorithm>
#include <map>

#include "baker/jobs/job.h"
#include "baker/language/words.h"
#include "engine/base/numbers.h"

namespace tt::bake {
namespace {

double linear(double share) { return share; }

// Four falls along one parabola, each a quarter as high as the one before.
double ease_bounce(double share) {
    const double time = share * 2.75;
    // The curve is 1 at `middle` plus or minus `half` and 1 - half * half at `middle`. The second
    // hop runs from time 1 to 2 and dips to 0.75 at 1.5, so neighbouring hops meet at 1.
    const auto hop = [&](double middle, double half) { return 1 - half * half + (time - middle) * (time - middle); };
    return time < 1 ? hop(0, 1) : time < 2 ? hop(1.5, 0.5) : time < 2.5 ? hop(2.25, 0.25) : hop(2.625, 0.125);
}

// A null easing selects the smooth curve in `at`. `step` stays at 0, so the earlier value holds
// until the key's own frame, where `at` has moved on to the next stretch.
const std::map<std::string, double (*)(double)> easings{
    {"smooth", nullptr},
    {"linear", linear},
    {"in", [](double share) { return share * share; }},
    {"out", [](double share) { return share * (2 - share); }},
    {"inout", ease_in_out},
    {"back", ease_back},
    {"windup", [](double share) { return 1 - ease_back(1 - share); }},
    {"bounce", ease_bounce},
    {"elastic", [](double share) { return 1 - std::pow(1 - share, 4) * std::cos(share * 5 * pi); }},
    {"step", [](double) { return 0.0; }},
};

Keys::Value to_value(const std::string& word, Keys::Kind kind) {
    if (kind == Keys::Kind::colour) {
        const Colour colour = to_colour(word);
        return {colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0};
    }
    const auto pair = cut(word, ",");
    if (pair && kind != Keys::Kind::number) return {to_number(pair->first), to_number(pair->second)};
    if (kind == Keys::Kind::pair) throw Fault("expected X,Y, not " + in_quotes(word));
    return {to_number(word), to_number(word)};
}

}  // namespace

double Range::progress(double frame) const {
    // Testing `end` first makes an empty range jump from 0 to 1 without dividing by its zero
    // length.
    return frame >= end ? 1 : frame <= first ? 0 : (frame - first) / length();
}

double to_frame(const std::string& word, int frames) {
    if (word == "end") return frames;
    // The sign stays with the number: in 40 frames "end-5" adds -5 and gives 35.
    if (word.starts_with("end")) return frames + to_number(word.substr(3));
    if (word.ends_with('%')) return frames * to_number(word.substr(0, word.size() - 1)) / 100;
    return to_number(word);
}

Range to_range(const std::string& word, int frames) {
    const auto ends = cut(word, "..");
    if (!ends) throw Fault("expected a range like 10..40, not " + in_quotes(word));
    const Range range{ends->first.empty() ? 0 : to_frame(ends->first, frames),
                      ends->second.empty() ? frames : to_frame(ends->second, frames)};
    if (range.length() < 0) throw Fault("the range " + in_quotes(word) + " runs backwards");
    return range;
}

bool is_range(const std::string& word) { return word.find("..") != word.npos; }

// Rounding down brings negative values into the period too: -3 in a period of 40 gives 37.
double wrap(double value, double period) { return value - std::floor(value / period) * period; }

double ease_in_out(double share) { return share * share * (3 - 2 * share); }

double ease_back(double share) {
    constexpr double overshoot = 1.8;
    const double left = share - 1;
    return 1 + left * left * ((overshoot + 1) * left + overshoot);
}

Keys::Keys(const std::vector<std::string>& words, Kind kind, int frames, const std::string& usual_easing) {
    if (words.empty()) throw Fault("keys are missing");
    for (const std::string& word : words) {
        std::vector<std::string> fields = split(word, ":");
        if (fields.size() == 1 && words.size() == 1) fields.insert(fields.begin(), "0");
        if (fields.size() < 2 || fields.size() > 3) throw Fault("expected FRAME:VALUE, not " + in_quotes(word));
        const Value value = to_value(fields[1], kind);
        const std::string& easing = fields.size() == 3 ? fields[2] : usual_easing;
        if (is_range(fields[0])) {
            const Range held = to_range(fields[0], frames);
            add(held.first, value, easing);
            // Equal values on both keys give each a slope of 0, so the smooth stretch between them
            // stays flat.
            add(held.end, value, "smooth");
        } else {
            add(to_frame(fields[0], frames), value, easing);
        }
    }
}

void Keys::add(double frame, const Value& value, const std::string& easing) {
    // Equal frames are allowed and make a jump, as `at` starts from the later of the two keys.
    if (!keys_.empty() && frame < last_frame())
        throw Fault("the key at frame " + from_number(frame) + " is out of order");
    if (const auto arc = cut(easing, "="); arc && arc->first == "arc") {
        keys_.push_back({frame, value, linear, to_number(arc->second)});
    } else if (easings.contains(easing)) {
        keys_.push_back({frame, value, easings.at(easing)});
    } else {
        throw Fault("unknown easing " + in_quotes(easing));
    }
}

// Level at the ends and at turning points, and elsewhere never so steep that the curve overshoots.
double Keys::slope(std::size_t key, std::size_t component) const {
    if (key == 0 || key + 1 == keys_.size()) return 0;
    const auto rate_to = [&](std::size_t to) {
        const double time = keys_[to].frame - keys_[to - 1].frame;
        return time > 0 ? (keys_[to].value[component] - keys_[to - 1].value[component]) / time : 0;
    };
    const double before = rate_to(key);
    const double after = rate_to(key + 1);
    // The harmonic mean leans towards the gentler side: rates of 1 and 3 give 1.5. Rates of
    // opposite sign, or a zero one, give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

double Keys::at(double frame, std::size_t component) const {
    // The first key after `frame`. Outside the keys the first or last value holds; between them
    // `from.frame` <= `frame` < `to.frame`, so `time` is above 0.
    const std::size_t next = std::ranges::upper_bound(keys_, frame, {}, &Key::frame) - keys_.begin();
    if (next == 0) return keys_.front().value[component];
    if (next == keys_.size()) return keys_.back().value[component];

    const Key& from = keys_[next - 1];
    const Key& to = keys_[next];
    const double time = to.frame - from.frame;
    const double share = (frame - from.frame) / time;
    const double left = 1 - share;
    if (to.easing) {
        // Only the second component is lifted: halfway, `arc=30` takes off 30 * 4 * 0.5 * 0.5 =
        // 30.
        const double lift = component == 1 ? to.arc * 4 * share * left : 0;
        return lerp(from.value[component], to.value[component], to.easing(share)) - lift;
    }
    // `ease_in_out` alone would come to rest at every key. The added term is 0 at both ends but
    // gives the curve each key's slope there; slopes are per frame, hence the factor `time`.
    return lerp(from.value[component], to.value[component], ease_in_out(share)) +
           time * share * left * (left * slope(next - 1, component) - share * slope(next, component));
}

}  // namespace tt::bake
