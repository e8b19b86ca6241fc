#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace tt {

// The points of a labyrinth's trace are numbered so: its main route from the entrance to the exit, then its branches.
// A branch is a dead end, run out from its junction and back beside itself to the main route.
struct Junction {
    int at = 0;
    Vec2 main_way;    // the main route leaves the junction this way
    Vec2 branch_way;  // and the branch this way
    int branch = 0;   // the branch's first point, which lies on the junction
};

// A way back that ends beside a main-route point, and goes on from there.
struct Rejoining {
    int way_back_end = 0;
    int main_point = 0;
};

// A walk that uncovers a stretch of the labyrinth, started when the vehicle reaches one of its trigger points.
struct RevealBrush {
    std::vector<int> triggers;
    int at = 0;
    std::vector<int> through;
    double radius = 50;
    double growth = 0;
    double speed = 2.5;        // units a frame
    double first_speed = 2.5;  // at its start, easing to `speed`
    bool half_discs = false;   // heading from its second-last point to its last
};

// While the vehicle is on a branch, its hint hand leads back to the main route.
struct BranchHint {
    int first = 0;
    int last = 0;
    int aim = 0;
};

struct LabyrinthPlan {
    int number = 1;
    std::string trace_name;
    int last_main_point = 0;
    std::optional<int> second_exit;  // the end of a branch that leads out too
    Vec2 maze_place;
    std::vector<Vec2> tokens;  // 1 to 9, or 11 to 19 on the river
    std::vector<Junction> junctions;
    std::vector<Rejoining> rejoinings;
    std::map<int, int> turn_backs;
    std::vector<RevealBrush> brushes;
    std::vector<BranchHint> hints;

    bool ends_part(int point) const { return point == last_main_point || point == second_exit; }
    // Where the vehicle goes on from `point`: into a branch if the finger points into it, or back to the main
    // route at the end of a way back.
    int next_after(int point, Vec2 point_place, Vec2 finger) const;
    // The main-route point after the end of a way back; any other point stays.
    int route_after(int point) const;
    // A quick move on a branch turns the vehicle back from this point, if it has an entry.
    std::optional<int> turned_back(int point) const { return find(turn_backs, point); }
    std::optional<int> hint_aim(int point) const;
    // Every point that the tables name.
    std::vector<int> named_points() const;

private:
    static std::optional<int> find(const std::map<int, int>& table, int key);
};

// 1 and 2 are number 10's, 3 is number 20's.
const LabyrinthPlan& labyrinth_plan(int labyrinth);

// The brush that uncovers the last stretch when a part ends.
constexpr double part_end_brush_radius = 70;
constexpr double part_end_brush_growth = 1.3;
constexpr double part_end_brush_speed = 1.5;

}  // namespace tt
