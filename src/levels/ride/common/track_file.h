#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace tt {

// A ride's track: the road's height profile and what stands on and beside it. The ride, the road editor and the
// baker read and write it alike. Room units, y down; angles in degrees, positive where the road rises to the right.

// The road picture's width. Wider, the culling opens holes at the left edge; much narrower, slopes pass 36 degrees,
// which no rider can climb.
constexpr double road_piece_width = 200;
// The editor's steepest change of height across one piece.
constexpr double steepest_rise_per_piece = 120;
// A thing on the road takes its height and slope from the road this far to either side of it.
constexpr double footing_half_width = 50;
// The editor's camera goes no further, so no road is longer.
constexpr double longest_road = 99'999;
constexpr int most_road_pieces = static_cast<int>(longest_road / road_piece_width);
// Ten for each piece of the longest road, birds and anchors counted: far more than any ride can show, and still a
// moment's loading.
constexpr int most_things = 10 * most_road_pieces;

struct RoadThing {
    double x = 0;
    double y = 0;
    double angle = 0;
    std::string type;
};

struct Obstacle : RoadThing {
    std::string skin;  // carries something only for the mushroom and the speed pad
};

struct Bird {
    Vec2 at;
    double angle = 0;
    std::string skin = "red";
    bool faces_away = false;  // written as a negative horizontal scale
};

struct Tree : RoadThing {
    int depth_modifier = 0;  // 0, 2, 4 or 6 depths nearer
    std::vector<Bird> birds;
};

enum class ThingKind { obstacle, number, sign, tree, creature };

// How high a type stands above the road (negative is higher), and whether it leans with the slope. Empty for a type
// that no track knows.
struct Footing {
    double offset = 0;
    bool follows_slope = true;
};
std::optional<Footing> footing_of(ThingKind kind, std::string_view type);

struct RideTrack {
    int parts = 2;  // straight parts of each road piece
    double road_x = 200;
    double road_y = 400;
    std::vector<Vec2> anchors;              // what the editor shapes the road by
    std::vector<std::vector<double>> road;  // a piece's parts + 1 heights
    std::vector<Obstacle> obstacles;
    std::vector<RoadThing> numbers;
    std::vector<RoadThing> signs;
    std::vector<Tree> trees;
    std::vector<RoadThing> creatures;

    double part_width() const { return road_piece_width / parts; }
    double road_end() const { return road_x + road_piece_width * double(road.size()); }
    // The height where the road is at x: left of the road its first, right of it its last.
    double height_at(double x) const;
    double slope_at(double x) const;  // degrees

    // Recomputes every height from the anchors, keeping the number of pieces: each part climbs or falls toward the
    // next anchor to its right by at most the steepest rise, and after the last one heads back to `road_y`.
    void raise_road_from_anchors();
    // Stands a thing on the road at its x, as its kind and type stand.
    void stand_on_road(RoadThing& thing, ThingKind kind) const;
};

// The editor shapes the road by its anchors, so it refuses a track without them; the ride does not need them.
enum class TrackUse { riding, editing };

// Empty, with the reason, for a text that is no track: not JSON, not an object, without one of the members its use
// needs, with a member of the wrong shape, or holding more than a track can. Entries of unknown types are kept; the
// ride skips them.
std::optional<RideTrack> read_track(std::string_view text, std::string& problem, TrackUse use = TrackUse::riding);
std::string write_track(const RideTrack& track);

std::optional<RideTrack> load_track(const std::filesystem::path& file, std::string& problem,
                                    TrackUse use = TrackUse::riding);
// Whole or not at all: the text goes to a temporary file beside it, which then replaces it.
bool save_track(const std::filesystem::path& file, const RideTrack& track);

}  // namespace tt
