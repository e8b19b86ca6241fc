/*
 * Turns SVG path text into lines of points, and spaces such points evenly. `flatten_path` pulls
 * commands and numbers from a `PathReader` and takes the last point of the newest stroke as the
 * pen's place. `space_evenly` is a separate step: it cuts a stroke at its corners and has
 * `add_run` space each run between them.
 */
#include "baker/traces/strokes.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <span>
#include <string>

#include "baker/jobs/job.h"

namespace tt::bake {
namespace {

constexpr int lines_per_curve = 32;
constexpr double usual_spacing = 30;
constexpr double widest_spacing = 40;
// A turn sharper than this is a corner, which keeps a point of its own.
constexpr double corner_degrees = 35;

// Reads from a view of the caller's text, which must outlive it. Call `at_end` before `command`,
// which looks at the next character without checking that there is one.
class PathReader {
public:
    explicit PathReader(std::string_view data) : rest_(data) {}

    // Also moves past spaces and commas, so it is more than a question.
    bool at_end() {
        while (!rest_.empty() && std::string_view(", \t\r\n").find(rest_.front()) != std::string_view::npos) {
            rest_.remove_prefix(1);
        }
        return rest_.empty();
    }

    // Numbers with no letter before them repeat the last command.
    char command() {
        if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
            command_ = rest_.front();
            rest_.remove_prefix(1);
        } else if (command_ == 'M') {
            // As in SVG, further pairs after M draw lines: "M 0 0 10 0" is a move and then a line
            // to 10, 0.
            command_ = 'L';
        }
        return command_;
    }

    double number() {
        double value = 0;
        if (at_end()) throw Fault("a path ends in the middle of a command");
        // Stops at the first character that cannot belong to the number, so "10-5" reads as 10 and
        // then -5.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{}) throw Fault("a path has no number at \"" + std::string(rest_) + "\"");
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return value;
    }

    // Braces fix the order of evaluation, so x is read before y. The point lists in `flatten_path`
    // rely on this too.
    Vec2 point() { return {number(), number()}; }

private:
    std::string_view rest_;
    char command_ = '?';
};

// The points run from the curve's start through its control points to its end.
void add_curve(Stroke& stroke, const Stroke& points) {
    for (int step = 1; step <= lines_per_curve; ++step) {
        const double share = static_cast<double>(step) / lines_per_curve;
        Stroke between = points;
        // De Casteljau's method: each pass puts neighbours together at `share` until one point is
        // left. Halfway along 0, 10, 20 it goes 5, 15 and then 10. It serves three points (Q) as
        // well as four (C and S).
        for (; between.size() > 1; between.pop_back()) {
            for (std::size_t i = 0; i + 1 < between.size(); ++i) between[i] = lerp(between[i], between[i + 1], share);
        }
        stroke.push_back(between.front());
    }
}

bool is_corner(Vec2 before, Vec2 at, Vec2 after) {
    // Compares cosines without dividing. A right angle has a dot product of 0, which is below the
    // limit, so it is a corner; going straight on is not.
    return dot(at - before, after - at) <
           std::cos(radians(corner_degrees)) * distance(before, at) * distance(at, after);
}

// Adds points along a run without corners: its last, but not its first.
void add_run(Stroke& spaced, std::span<const Vec2> run) {
    std::vector<double> reached{0};
    for (std::size_t i = 1; i < run.size(); ++i) reached.push_back(reached.back() + distance(run[i - 1], run[i]));
    const double total = reached.back();
    // Aims at 30 units but never exceeds 40. A run of 44 would round to one step, but ceil(44 /
    // 40) makes it two of 22.
    const double steps = std::max(std::ceil(total / widest_spacing), std::round(total / usual_spacing));
    std::size_t next = 1;
    for (int step = 1; step < steps; ++step) {
        const double along = total * step / steps;
        while (reached[next] < along) ++next;
        const double share = (along - reached[next - 1]) / (reached[next] - reached[next - 1]);
        spaced.push_back(lerp(run[next - 1], run[next], share));
    }
    // The end is copied, not interpolated, so corners and the ends of loops stay exact.
    spaced.push_back(run.back());
}

}  // namespace

std::vector<Stroke> flatten_path(std::string_view path_data) {
    std::vector<Stroke> strokes;
    PathReader path(path_data);
    Vec2 heading;  // of the last cubic curve at its end, which S continues
    while (!path.at_end()) {
        const char command = path.command();
        // After any other command S has no curve to continue, so its first control point is the
        // pen itself.
        if (command != 'C' && command != 'S') heading = {};
        if (command == 'M') {
            strokes.push_back({path.point()});
            continue;
        }
        if (strokes.empty()) throw Fault("a traced path must start with M");
        Stroke& stroke = strokes.back();
        const Vec2 pen = stroke.back();
        switch (command) {
            case 'L': stroke.push_back(path.point()); break;
            case 'H': stroke.push_back({path.number(), pen.y}); break;
            case 'V': stroke.push_back({pen.x, path.number()}); break;
            case 'Q': add_curve(stroke, {pen, path.point(), path.point()}); break;
            case 'C':
            case 'S': {
                // If the last curve came from control point 8, 3 to its end at 10, 0, the heading
                // is 2, -3 and S starts towards 12, -3.
                const Stroke curve{pen, command == 'C' ? path.point() : pen + heading, path.point(), path.point()};
                add_curve(stroke, curve);
                heading = curve[3] - curve[2];
                break;
            }
            default: throw Fault(std::string("a traced path cannot use the command ") + command);
        }
    }
    return strokes;
}

Stroke space_evenly(const Stroke& stroke) {
    Stroke points = stroke;
    // Repeated points have no direction and would hide a corner from `is_corner`.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    Stroke spaced{points.front()};
    std::size_t start = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (i + 1 < points.size() && !is_corner(points[i - 1], points[i], points[i + 1])) continue;
        // The run includes both its ends, and the next one starts at the same corner. `add_run`
        // leaves out the first point, so the corner is added once.
        add_run(spaced, std::span(points).subspan(start, i - start + 1));
        start = i;
    }
    if (spaced.size() > 2 && spaced.front() == spaced.back()) spaced.pop_back();
    return spaced;
}

}  // namespace tt::bake
