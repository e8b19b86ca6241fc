/*
 * Turns traced SVGs into JSON lists of points, one document for each product of a file's series.
 * `plan_trace` builds the drawing, and `Tracer` walks its elements with a `Pen` that carries the
 * transform and settings inwards. Paths pass through `flatten_path` and, unless exact,
 * `space_evenly`. A hand-made file of the same name replaces the traced one. All this happens
 * while planning; the job only writes the finished text.
 */
#include "baker/traces/traces.h"

#include <nlohmann/json.hpp>

#include "baker/language/sources.h"
#include "baker/language/words.h"
#include "baker/svg/drawing.h"
#include "baker/traces/strokes.h"
#include "levels/numbers/common/tracing/trace.h"

namespace tt::bake {
namespace {

constexpr int version = 2;
// Levels of elements, counting those reached through links.
constexpr int deepest_nesting = 32;

double number_of(const Element& element, std::string_view attribute) {
    const std::string* value = element.find(attribute);
    return value ? to_number(*value) : 0;
}

// What an element hands down to those inside it.
struct Pen {
    Affine to_room;
    double radius = 0;
    bool joined = false;
    bool exact = false;  // every vertex a point, and no others: for traces that code names by index
    int depth = 0;

    // A setting changes only where its attribute is present, so data-joined="0" switches it off
    // again inside a joined group.
    Pen entering(const Element& element) const {
        Pen inner{to_room * element.transform(), radius, joined, exact, depth + 1};
        // A link back to an enclosing element would otherwise recurse without end.
        if (inner.depth > deepest_nesting) throw Fault("an element uses itself");
        if (element.find("data-radius")) inner.radius = number_of(element, "data-radius");
        if (element.find("data-joined")) inner.joined = number_of(element, "data-joined") != 0;
        if (element.find("data-exact")) inner.exact = number_of(element, "data-exact") != 0;
        return inner;
    }
};

// The constructor does the whole walk, and `document` only writes out what it gathered.
class Tracer {
public:
    explicit Tracer(const Element& root) : root_(root) { visit(root, {}); }

    std::string document() const {
        if (parts_ == 0) throw Fault("it has no path to trace");
        return nlohmann::json{{"points", points_}}.dump();
    }

private:
    // An element's own path comes first, then what it links to, then its children. This order
    // decides the part numbers. An element that is not drawn hides all that is inside it.
    void visit(const Element& element, const Pen& outer) {
        if (!element.is_drawn()) return;
        const Pen pen = outer.entering(element);
        if (const std::string* data = element.find("d")) add_path(*data, pen);
        if (const std::string* link = element.find("href")) {
            // Drops the leading # of the link. The element found is visited with this pen, so it
            // takes on the transform and settings of the place that uses it. A link that finds
            // nothing is passed over.
            if (const Element* used = root_.find_by_id(link->substr(1))) visit(*used, pen);
        }
        for (const Element& child : element.children) visit(child, pen);
    }

    void add_path(const std::string& data, const Pen& pen) {
        if (pen.radius <= 0) throw Fault("a traced path needs a data-radius");
        Stroke whole;
        for (Stroke& stroke : flatten_path(data)) {
            // The transform comes before the spacing, so that distances between points are
            // measured in the room's units and not the path's.
            for (Vec2& point : stroke) point = pen.to_room(point);
            // A path with two M commands makes two parts, or a single one if joined.
            if (!pen.joined) add_part(stroke, pen);
            whole.insert(whole.end(), stroke.begin(), stroke.end());
        }
        if (pen.joined && !whole.empty()) add_part(whole, pen);
    }

    void add_part(const Stroke& stroke, const Pen& pen) {
        const auto to_tenths = [](double value) { return std::round(value * 10) / 10; };
        const double radius = pen.radius;
        // Parts count from 1 through the whole document, while `index` starts again at 0 in each
        // part.
        ++parts_;
        int index = 0;
        // Exact strokes skip `space_evenly` altogether, so they also keep repeated points and the
        // closing point of a loop.
        for (const auto [x, y] : pen.exact ? stroke : space_evenly(stroke))
            points_.push_back({{"x", to_tenths(x)}, {"y", to_tenths(y)}, {"r", radius}, {"p", parts_}, {"i", index++}});
    }

    const Element& root_;
    nlohmann::json points_ = nlohmann::json::array();
    int parts_ = 0;
};

// A trace that a developer laid out in the editor, which takes the place of the one drawn.
std::string checked(const fs::path& hand_made) {
    std::string document = read_file(hand_made);
    try {
        // Parsed only for the exception it may throw; the text is returned as it was.
        parse_trace(document);
    } catch (const BadTrace& fault) {
        throw Fault(hand_made.string(), std::string("it is not a trace that the stages can play: ") + fault.what());
    }
    return document;
}

void plan_trace(Plan& plan, const Kit& kit, const fs::path& source) {
    const Element svg = read_svg(source);
    const std::string* stated = svg.find("data-series");
    const std::vector<std::string> series = split(stated ? *stated : "", ";");
    for (const Product& product : products_of(source, plan.content(), series, kit.palette(), {})) {
        const Variables variables{product.variables, &kit.palette()};
        Drawing drawing;
        drawing.add(svg, variables, source);
        // Must come before tracing, because `Tracer` looks up links in this tree alone.
        kit.supply(drawing.root, variables);
        const std::string name = product.name + ".json";
        const fs::path hand_made = plan.content() / name;
        const std::string document = fs::exists(hand_made) ? checked(hand_made) : Tracer(drawing.root).document();
        // The fingerprint covers the finished document, so an edit to the SVG that leaves the
        // points alone leaves it alone too. Raise `version` when the same document should count as
        // new.
        plan.add({name, source, Fingerprint("trace", version).add(document),
                  [name, document](const Workshop& workshop) { write_file(workshop.output(name), document); }});
    }
}

}  // namespace

void plan_traces(Plan& plan) {
    const Kit kit(plan);
    plan.for_each(plan.files("trace", ".svg"), [&](const fs::path& source) { plan_trace(plan, kit, source); });
}

}  // namespace tt::bake
