/*
 * Converts a ride's track between JSON text and RideTrack, and works out where the road and the
 * things on it stand. load_track reads the bytes for read_track, which checks shapes, then sizes,
 * and only then converts, because the converting helpers index and cast without checks of their
 * own. write_track puts each value at the position read_track expects, and save_track stores that
 * text by way of a temporary file. The geometry rests on the heights in road:
 * raise_road_from_anchors rewrites them, height_at samples them, and slope_at and stand_on_road
 * build on height_at, so things must be stood again once the road changes.
 */
#include "levels/ride/common/track_file.h"

#include <fmt/core.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/base/numbers.h"

namespace tt {
namespace {

using Json = nlohmann::json;

constexpr double most_parts = 6;

struct TypeFooting {
    std::string_view type;
    Footing footing;
};

// Offsets are added to the road's y, which grows downwards: -80 lifts a thing 80 units above the
// road and 30 sinks it by 30. No row sets follows_slope, so these types keep its default and lean
// with the road.
constexpr std::array obstacle_footings{
    TypeFooting{"start", {30}},     TypeFooting{"conus", {30}},          TypeFooting{"luja", {35}},
    TypeFooting{"yashik", {10}},    TypeFooting{"petlia_part_1", {-80}}, TypeFooting{"tramplin_0", {-30}},
    TypeFooting{"tramplin_1", {0}}, TypeFooting{"grib_samokat", {20}},   TypeFooting{"hvorost", {30}},
    TypeFooting{"speed", {27}},     TypeFooting{"finish", {-10}},
};

// Exactly one character may follow the prefix. With a range of 1 to 4, "tree_4" passes, "tree_10"
// fails on its length and "tree_x" on its value; the length test also guarantees that back() has
// something to read.
bool has_numbered_type(std::string_view type, std::string_view prefix, int first, int last) {
    if (!type.starts_with(prefix) || type.size() != prefix.size() + 1) return false;
    const int digit = type.back() - '0';
    return digit >= first && digit <= last;
}

std::optional<Footing> obstacle_footing(std::string_view type) {
    for (const TypeFooting& row : obstacle_footings)
        if (row.type == type) return row.footing;
    return std::nullopt;
}

std::optional<Footing> tree_footing(std::string_view type) {
    if (has_numbered_type(type, "bush_", 1, 3)) return Footing{-10, true};
    if (has_numbered_type(type, "tree_", 1, 4)) return Footing{-10, false};
    return std::nullopt;
}

// A member that is an array of entries, each an array of at least `least` elements; shorter ones are left out.
std::vector<Json> entries(const Json& track, std::string_view key, std::size_t least) {
    std::vector<Json> kept;
    const auto member = track.find(key);
    if (member == track.end() || !member->is_array()) return kept;
    // The size test must come before the indexing, because reading a const JSON array past its end
    // is undefined. The callers pass 4, which covers positions 0 to 3.
    for (const Json& entry : *member)
        if (entry.is_array() && entry.size() >= least && entry[0].is_number() && entry[1].is_number() &&
            entry[2].is_number() && entry[3].is_string())
            kept.push_back(entry);
    return kept;
}

RoadThing thing_from(const Json& entry) {
    return {entry[0].get<double>(), entry[1].get<double>(), entry[2].get<double>(), entry[3].get<std::string>()};
}

std::string text_or(const Json& entry, std::size_t index, std::string fallback) {
    return entry.size() > index && entry[index].is_string() ? entry[index].get<std::string>() : fallback;
}

Tree tree_from(const Json& entry) {
    Tree tree{thing_from(entry)};
    // Clamped before the cast, since a double beyond int's range has no defined conversion. The
    // fraction is cut off, so 5.9 becomes 5.
    if (entry.size() > 4 && entry[4].is_number()) tree.depth_modifier = int(clamp(entry[4].get<double>(), 0, 6));
    // A bird is x, y, angle, skin and horizontal scale, of which only the scale's sign is kept. A
    // malformed bird is left out while its tree stays.
    if (entry.size() > 5 && entry[5].is_array())
        for (const Json& bird : entry[5])
            if (bird.is_array() && bird.size() >= 5 && bird[0].is_number() && bird[1].is_number() &&
                bird[2].is_number() && bird[4].is_number())
                tree.birds.push_back({{bird[0].get<double>(), bird[1].get<double>()},
                                      bird[2].get<double>(),
                                      text_or(bird, 3, "red"),
                                      bird[4].get<double>() < 0});
    return tree;
}

std::vector<std::vector<double>> road_from(const Json& road) {
    std::vector<std::vector<double>> pieces;
    for (const Json& piece : road) pieces.push_back(piece.get<std::vector<double>>());
    return pieces;
}

bool is_array_of_arrays(const Json& member) {
    return member.is_array() && std::ranges::all_of(member, [](const Json& entry) { return entry.is_array(); });
}

// An empty piece fails, so later code may call front() and back() on a piece that was read. A road
// of no pieces passes, as all_of holds for an empty list, and read_track refuses it afterwards.
bool is_road(const Json& road) {
    return is_array_of_arrays(road) && std::ranges::all_of(road, [](const Json& piece) {
               return !piece.empty() &&
                      std::ranges::all_of(piece, [](const Json& height) { return height.is_number(); });
           });
}

// What is wrong with the members' shapes, if anything: a track with one misshapen member is refused whole, as one
// that lacks it is.
std::optional<std::string> shape_fault(const Json& json, TrackUse use) {
    std::vector<const char*> lists{"obstacle_pos", "numbers_pos", "signs_pos", "trees_pos"};
    std::vector<const char*> needed{"road_x",         "road_y",      "obstacle_pos", "road_pos",
                                    "max_road_parts", "numbers_pos", "signs_pos",    "trees_pos"};
    if (use == TrackUse::editing) needed.push_back("anchor_pos");
    for (const char* key : needed)
        if (!json.contains(key)) return std::string("it has no ") + key;
    for (const char* key : {"road_x", "road_y", "max_road_parts"})
        if (!json[key].is_number()) return std::string(key) + " is not a number";
    if (!is_road(json["road_pos"])) return "road_pos is not pieces of heights";
    for (const char* optional : {"creatures_pos", "anchor_pos"})
        if (json.contains(optional)) lists.push_back(optional);
    for (const char* key : lists)
        if (!is_array_of_arrays(json[key])) return std::string(key) + " is not a list of entries";
    return std::nullopt;
}

// Counted before anything is made of them, so that a huge file costs no more than its reading.
std::optional<std::string> size_fault(const Json& json) {
    // The limits work out at 499 pieces (99999 / 200, cut off) and 4990 things, so a road of 500
    // pieces is refused.
    if (json["road_pos"].size() > most_road_pieces)
        return fmt::format("its road has more than {} pieces", most_road_pieces);
    std::size_t things = 0;
    // Malformed entries count too, even though entries() would leave them out later. Taking sizes
    // without a type test relies on shape_fault having passed.
    for (const char* key : {"obstacle_pos", "numbers_pos", "signs_pos", "trees_pos", "creatures_pos", "anchor_pos"}) {
        if (json.contains(key)) things += json[key].size();
    }
    for (const Json& tree : json["trees_pos"]) {
        if (tree.size() > 5 && tree[5].is_array()) things += tree[5].size();
    }
    if (things > most_things) return fmt::format("it holds {} things, more than a track's {}", things, most_things);
    return std::nullopt;
}

Json thing_json(const RoadThing& thing) { return Json::array({thing.x, thing.y, thing.angle, thing.type}); }

template <class Thing>
Json things_json(const std::vector<Thing>& things) {
    Json all = Json::array();
    for (const Thing& thing : things) all.push_back(thing_json(thing));
    return all;
}

}  // namespace

// Types are matched within their kind: "sign_2" has a footing as a sign but none as an obstacle.
std::optional<Footing> footing_of(ThingKind kind, std::string_view type) {
    switch (kind) {
        case ThingKind::obstacle: return obstacle_footing(type);
        case ThingKind::number:
            if (has_numbered_type(type, "number_", 0, 9)) return Footing{-100, false};
            break;
        case ThingKind::sign:
            if (has_numbered_type(type, "sign_", 0, 3)) return Footing{0, true};
            break;
        case ThingKind::tree: return tree_footing(type);
        case ThingKind::creature:
            if (type == "bear_samokat" || type == "bobri_samokat") return Footing{-15, true};
            break;
    }
    return std::nullopt;
}

// Finds the piece, then the part in it, then blends that part's two end heights. With road_x 200
// and two parts, x = 550 lies 350 along, in piece 1, which starts at 400; it is 150 into that, in
// part 1, which starts at 500, so the result is halfway between heights[1] and heights[2].
double RideTrack::height_at(double x) const {
    if (road.empty()) return road_y;
    const double along = clamp(x - road_x, 0, road_piece_width * double(road.size()));
    // At the road's very end the division gives the number of pieces, one past the last index,
    // hence the upper bound.
    const auto piece = std::size_t(clamp(std::floor(along / road_piece_width), 0, double(road.size() - 1)));
    const std::vector<double>& heights = road[piece];
    if (heights.size() < 2) return heights.empty() ? road_y : heights.front();
    const double piece_left = road_x + road_piece_width * double(piece);
    const double into = x - piece_left;
    // A part needs the height after it as well, so the last usable index is two below the count.
    // The count is the piece's own, because a file may hold fewer heights than parts + 1.
    const int last_part = int(heights.size()) - 2;
    const int part =
        into > 0 && into < road_piece_width ? int(clamp(std::floor(into / part_width()), 0, last_part)) : 0;
    // Beyond the right end, part has fallen back to 0, so the answer must be given before it is
    // used. Left of the road, part 0 is correct and the clamp below holds the blend at its first
    // height.
    if (x >= road_end()) return road.back().back();
    const double part_left = piece_left + part_width() * part;
    return lerp(heights[part], heights[part + 1], clamp((x - part_left) / part_width(), 0, 1));
}

// Measures over 100 units, 50 to either side, which softens bends. The minus accounts for y
// growing downwards: 400 on the left and 300 on the right make a rise of -100, which gives 45
// degrees.
double RideTrack::slope_at(double x) const {
    const double rise = height_at(x + footing_half_width) - height_at(x - footing_half_width);
    return -degrees(std::atan(rise / (2 * footing_half_width)));
}

// Goes from left to right with one running height, so each piece starts where the one before it
// ended. parts must be at least 1, because the part width and the step limit are divided by it.
void RideTrack::raise_road_from_anchors() {
    std::vector<Vec2> ahead = anchors;
    ahead.push_back({road_end() + 500, road_y});  // the road comes home after the last anchor
    // Stable, so that of several anchors at one x the first in the list is aimed at; the loop
    // below skips the others once x has passed them.
    std::stable_sort(ahead.begin(), ahead.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    const double step_limit = steepest_rise_per_piece / parts;
    double height = road_y;
    std::size_t next = 0;
    std::optional<Vec2> aim;
    for (std::vector<double>& heights : road) {
        const double piece_left = road_x + road_piece_width * double(&heights - road.data());
        heights.assign(1, height);
        for (int part = 0; part < parts; ++part) {
            const double x = piece_left + part_width() * part;
            while ((!aim || aim->x < x) && next < ahead.size()) aim = ahead[next++];
            if (aim && aim->x > x) {
                const Vec2 towards{aim->x - x, aim->y - height};
                // The vertical share of a move one part long, straight at the aim. With two parts,
                // height 400 and an aim 300 ahead at y 0, the distance is 500 and the step 100 *
                // -400 / 500 = -80, which the limit of 120 / 2 cuts to -60.
                const double step = part_width() * towards.y / std::hypot(towards.x, towards.y);
                height += clamp(step, -step_limit, step_limit);
            }
            heights.push_back(height);
        }
    }
}

void RideTrack::stand_on_road(RoadThing& thing, ThingKind kind) const {
    const Footing footing = footing_of(kind, thing.type).value_or(Footing{});
    const double left = height_at(thing.x - footing_half_width);
    const double right = height_at(thing.x + footing_half_width);
    // The mean of the two samples bridges a bump or dip under the thing. A conus between heights
    // 400 and 380 gets 390 + 30 = 420.
    thing.y = (left + right) / 2 + footing.offset;
    thing.angle = footing.follows_slope ? slope_at(thing.x) : 0;
}

std::optional<RideTrack> read_track(std::string_view text, std::string& problem, TrackUse use) {
    // The last argument turns exceptions off, so broken text yields a discarded value, tested
    // next, instead of a throw.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        problem = "it is not a JSON object";
        return std::nullopt;
    }
    std::optional<std::string> fault = shape_fault(json, use);
    if (!fault) fault = size_fault(json);
    if (fault) {
        problem = *fault;
        return std::nullopt;
    }
    RideTrack track;
    track.parts = int(clamp(json["max_road_parts"].get<double>(), 1, most_parts));
    track.road_x = json["road_x"].get<double>();
    track.road_y = json["road_y"].get<double>();
    track.road = road_from(json["road_pos"]);
    if (track.road.empty()) {
        problem = "it has no road";
        return std::nullopt;
    }
    // A malformed anchor is skipped and the track still accepted, as with the entries below;
    // writing the track again then drops them for good.
    if (json.contains("anchor_pos"))
        for (const Json& anchor : json["anchor_pos"])
            if (anchor.size() >= 2 && anchor[0].is_number() && anchor[1].is_number())
                track.anchors.push_back({anchor[0].get<double>(), anchor[1].get<double>()});
    for (const Json& entry : entries(json, "obstacle_pos", 4))
        track.obstacles.push_back({thing_from(entry), text_or(entry, 4, "")});
    for (const Json& entry : entries(json, "numbers_pos", 4)) track.numbers.push_back(thing_from(entry));
    for (const Json& entry : entries(json, "signs_pos", 4)) track.signs.push_back(thing_from(entry));
    for (const Json& entry : entries(json, "trees_pos", 4)) track.trees.push_back(tree_from(entry));
    for (const Json& entry : entries(json, "creatures_pos", 4)) track.creatures.push_back(thing_from(entry));
    return track;
}

std::string write_track(const RideTrack& track) {
    Json anchors = Json::array();
    for (const Vec2 anchor : track.anchors) anchors.push_back({anchor.x, anchor.y});
    Json obstacles = Json::array();
    for (const Obstacle& obstacle : track.obstacles)
        obstacles.push_back(Json::array({obstacle.x, obstacle.y, obstacle.angle, obstacle.type, obstacle.skin}));
    Json trees = Json::array();
    for (const Tree& tree : track.trees) {
        Json birds = Json::array();
        for (const Bird& bird : tree.birds)
            birds.push_back({bird.at.x, bird.at.y, bird.angle, bird.skin, bird.faces_away ? -0.7 : 0.7});
        trees.push_back(Json::array({tree.x, tree.y, tree.angle, tree.type, tree.depth_modifier, birds}));
    }
    Json json = Json::object();
    json["max_road_parts"] = track.parts;
    json["road_x"] = track.road_x;
    json["road_y"] = track.road_y;
    json["anchor_pos"] = anchors;
    json["road_pos"] = track.road;
    json["obstacle_pos"] = obstacles;
    json["numbers_pos"] = things_json(track.numbers);
    json["signs_pos"] = things_json(track.signs);
    json["trees_pos"] = trees;
    json["creatures_pos"] = things_json(track.creatures);
    return json.dump();
}

std::optional<RideTrack> load_track(const std::filesystem::path& file, std::string& problem, TrackUse use) {
    std::error_code error;
    std::ifstream in;
    if (std::filesystem::is_regular_file(file, error)) in.open(file, std::ios::binary);
    std::string text;
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A stream that was never opened still tests true above and yields an empty text. is_open is
    // what tells a missing file or a directory from an empty file, which read_track refuses for
    // its own reason.
    if (!in.is_open() || in.bad()) {
        problem = "it cannot be read";
        return std::nullopt;
    }
    return read_track(text, problem, use);
}

bool save_track(const std::filesystem::path& file, const RideTrack& track) {
    std::filesystem::path temporary = file;
    // A name in the same directory stays on the same file system, where a rename can replace the
    // target without copying.
    temporary += ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << write_track(track);
        // Closing flushes what is still buffered, so a full disk shows in the stream's state
        // before the test below and the old file is not replaced by a cut-off one.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) std::filesystem::remove(temporary, error);
    return !error;
}

}  // namespace tt
