/*
 * Keeps the bubble layouts as text and converts between that text and strokes of places, in both
 * directions. Reading cuts the text at its number headings and parses what lies between them as
 * JSON, throwing std::invalid_argument when the shape is wrong. The built-in table is read once,
 * on first use, and lookups then return references into that result. The writer uses the same
 * form, so its output can be pasted into the table.
 */
#include "levels/numbers/popit_iron/layouts.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <stdexcept>

namespace tt {
namespace {

using nlohmann::json;

// The writer breaks the line before index 4, 8 and so on.
constexpr int places_a_line = 4;

// Each number's lines are as the bubble editor writes them out: its strokes, each a list of [[x, y], [neighbours]].
constexpr std::string_view table = R"(
0 : [
  [[[508, 72], [7, 1]], [[404, 143], [0, 2]], [[385, 257], [3, 1]], [[412, 367], [2, 4]],
   [[514, 434], [3, 5]], [[611, 377], [6, 4]], [[641, 262], [5, 7]], [[618, 138], [0, 6]]]
]
1 : [
  [[[447, 135], [1]], [[541, 70], [0, 2]], [[541, 163], [1, 3]], [[542, 258], [2, 4]],
   [[542, 351], [3, 5]], [[543, 440], [4]]]
]
2 : [
  [[[417, 161], [1]], [[480, 82], [0, 2]], [[578, 100], [1, 3]], [[598, 190], [2, 4]],
   [[543, 273], [3, 5]], [[478, 345], [4, 6]], [[416, 425], [5, 7]], [[517, 428], [6, 8]],
   [[608, 427], [7]]]
]
3 : [
  [[[425, 115], [1]], [[517, 72], [0, 2]], [[592, 144], [1, 3]], [[532, 237], [2, 4]],
   [[609, 312], [3, 5]], [[577, 409], [4, 6]], [[486, 430], [5, 7]], [[409, 368], [6]]]
]
4 : [
  [[[396, 76], [1]], [[396, 180], [0, 2]], [[399, 283], [1, 3]], [[506, 284], [2, 4, 6, 7]],
   [[610, 283], [6, 3, 7, 5]], [[579, 75], [6, 4]], [[579, 181], [5, 4, 3, 7]], [[576, 413], [4, 3, 6]]]
]
5 : [
  [[[450, 146], [7, 1]], [[449, 228], [0, 2]], [[541, 220], [1, 3]], [[606, 286], [2, 4]],
   [[587, 382], [3, 5]], [[508, 429], [4, 6]], [[413, 398], [5, 7]], [[504, 78], [8, 0, 6]],
   [[600, 79], [7]]]
]
6 : [
  [[[543, 83], [1]], [[473, 165], [0, 2, 7]], [[423, 250], [1, 3, 7]], [[411, 351], [2, 4]],
   [[481, 428], [3, 5]], [[585, 401], [4, 6]], [[613, 306], [5, 7]], [[544, 232], [6, 2, 1]]]
]
7 : [
  [[[414, 81], [1]], [[508, 81], [0, 2]], [[607, 88], [1, 3]], [[571, 175], [2, 4]],
   [[530, 260], [3, 5]], [[492, 343], [4, 6]], [[454, 425], [5]]]
]
8 : [
  [[[467, 81], [1, 11]], [[425, 156], [0, 2]], [[467, 232], [1, 3, 9]], [[558, 231], [2, 10, 4]],
   [[610, 297], [3, 5]], [[611, 377], [4, 6]], [[550, 430], [5, 7]], [[471, 429], [6, 8]],
   [[414, 376], [7, 9]], [[416, 298], [2, 8]], [[601, 156], [11, 3]], [[559, 81], [0, 10]]]
]
9 : [
  [[[592, 254], [1, 5, 6]], [[615, 155], [0, 2]], [[550, 79], [1, 3]], [[449, 94], [2, 4]],
   [[410, 187], [3, 5]], [[469, 270], [0, 4, 6]], [[548, 345], [0, 7, 5]], [[482, 421], [6]]]
]
10 : [
  [[[294, 135], [1]], [[387, 74], [0, 2]], [[389, 162], [1, 3]], [[389, 254], [2, 4]],
   [[390, 346], [3, 5]], [[389, 437], [4]]],
  [[[659, 73], [1, 7]], [[554, 145], [0, 2]], [[535, 261], [1, 3]], [[559, 369], [2, 4]],
   [[657, 433], [3, 5]], [[762, 369], [4, 6]], [[788, 256], [5, 7]], [[767, 143], [0, 6]]]
]
)";

Vec2 position_of(const json& place) {
    const json& at = place.at(0);
    // Whole and decimal numbers both pass here, while neighbours must be whole.
    if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number())
        throw std::invalid_argument("no place");
    return {at[0].get<double>(), at[1].get<double>()};
}

std::vector<int> nodes_of(const json& place) {
    if (!place.at(1).is_array()) throw std::invalid_argument("no list of neighbours");
    std::vector<int> nodes;
    for (const json& node : place.at(1)) {
        // Only the type is checked: 2 passes, 2.0 does not. The table itself has to keep each
        // index within its stroke.
        if (!node.is_number_integer()) throw std::invalid_argument("a neighbour is no index");
        nodes.push_back(node.get<int>());
    }
    return nodes;
}

std::vector<BubbleStroke> layout_of(std::string_view text) {
    // With exceptions turned off, malformed text yields a discarded value, which is no array. It
    // therefore fails the next test with the same exception type as the other errors.
    const json strokes = json::parse(text, nullptr, false);
    if (!strokes.is_array() || strokes.empty()) throw std::invalid_argument("no strokes");
    std::vector<BubbleStroke> layout;
    for (const json& stroke : strokes) {
        if (!stroke.is_array()) throw std::invalid_argument("a stroke is no list");
        BubbleStroke& places = layout.emplace_back();
        for (const json& place : stroke) {
            if (!place.is_array() || place.size() != 2) throw std::invalid_argument("a bubble is no [[x, y], [...]]");
            places.push_back({position_of(place), nodes_of(place)});
        }
    }
    return layout;
}

const std::map<int, std::vector<BubbleStroke>>& layouts() {
    // Kept for the rest of the program, so the references bubble_layout hands out stay valid. If
    // reading throws, nothing is kept and the next call tries again.
    static const auto read = read_layouts(table);
    return read;
}

}  // namespace

std::map<int, std::vector<BubbleStroke>> read_layouts(std::string_view text) {
    // A heading counts only at the start of the text or right after a newline, so the numbers
    // inside the lists are not taken for one.
    static const std::regex heading(R"((^|\n)(\d+) : )");
    std::map<int, std::vector<BubbleStroke>> found;
    // The matches hold iterators into this string, and the slices below view it, so it has to
    // outlive both.
    const std::string whole(text);
    std::vector<std::smatch> headings;
    for (auto at = std::sregex_iterator(whole.begin(), whole.end(), heading); at != std::sregex_iterator(); ++at)
        headings.push_back(*at);
    if (headings.empty()) throw std::invalid_argument("no number");
    for (std::size_t i = 0; i < headings.size(); ++i) {
        // The match includes the newline before the number: for number 1 it is five characters
        // long, and the slice begins at the opening bracket. The slice ends before the newline of
        // the next heading, or at the end of the text for the last number.
        const auto begin = headings[i].position(0) + headings[i].length(0);
        const auto end = i + 1 < headings.size() ? headings[i + 1].position(0) : whole.size();
        // A number that appears twice keeps its later layout, and one too large for an int makes
        // std::stoi throw std::out_of_range.
        found[std::stoi(headings[i][2])] = layout_of(std::string_view(whole).substr(begin, end - begin));
    }
    return found;
}

std::string layout_text(int number, const std::vector<BubbleStroke>& layout) {
    std::string text = fmt::format("{} : [\n", number);
    for (std::size_t stroke = 0; stroke < layout.size(); ++stroke) {
        text += "  [";
        for (std::size_t index = 0; index < layout[stroke].size(); ++index) {
            // The three spaces line up with the first bubble after the stroke's opening bracket.
            if (index > 0) text += index % places_a_line == 0 ? ",\n   " : ", ";
            const BubblePlace& place = layout[stroke][index];
            // Dragging can leave fractions, which are rounded here: 407.6 is written as 408.
            // Reading the text back therefore gives the rounded place.
            text += fmt::format("[[{}, {}], [{}]]", std::lround(place.position.x), std::lround(place.position.y),
                                fmt::join(place.nodes, ", "));
        }
        text += stroke + 1 < layout.size() ? "],\n" : "]\n";
    }
    // No newline follows the last bracket, so a heading pasted after this text needs one before it
    // to be found.
    return text + "]";
}

// Throws std::out_of_range for a number without a layout, so callers check the range first or pass
// a number they know is listed.
const std::vector<BubbleStroke>& bubble_layout(int number) { return layouts().at(number); }

}  // namespace tt
