/*
 * Holds the route tables of three labyrinths and the lookups that steer a vehicle by them. The
 * point numbers are indexes into a trace that is stored apart from them, so a table and its trace
 * have to be changed together. next_after() first asks the junctions, where the finger's position
 * picks main route or branch, and otherwise falls back on route_after(), which carries the vehicle
 * from the end of a branch to the main route. named_points() gathers indexes so that a caller can
 * check them against the trace.
 */
#include "levels/numbers/labyrinth/junctions.h"

#include <algorithm>
#include <stdexcept>

namespace tt {
namespace {

constexpr Vec2 right{1, 0};
constexpr Vec2 left{-1, 0};
// y grows downwards, so up is negative.
constexpr Vec2 up{0, -1};
constexpr Vec2 down{0, 1};
constexpr double probe_reach = 5;

// The space labyrinths of 10.
LabyrinthPlan first_labyrinth() {
    // The branch that starts at 156 has no rejoining, as it runs on to the second exit at 168; its
    // hint covers it only as far as point 160. In turn_backs a point on the way out is paired with
    // one on the way back, such as 92 with 97, and the first point of a branch with the main
    // route, such as 90 with 24. Points past the turn, such as 95, have no entry.
    return {
        .number = 1,
        .trace_name = "011",
        .last_main_point = 85,
        .second_exit = 168,
        .maze_place = {512, 256},
        .tokens =
            {{276, 416}, {288, 256}, {160, 192}, {384, 64}, {480, 256}, {640, 288}, {817, 112}, {820, 260}, {768, 384}},
        .junctions = {{24, right, up, 90},
                      {41, down, right, 103},
                      {45, right, left, 121},
                      {63, right, up, 135},
                      {69, down, right, 149},
                      {80, right, left, 156}},
        .rejoinings = {{102, 27}, {120, 44}, {134, 48}, {148, 65}, {155, 70}},
        .turn_backs = {{90, 24},   {91, 98},   {92, 97},   {93, 97},   {94, 96},   {103, 41},  {104, 117}, {105, 116},
                       {106, 115}, {107, 114}, {108, 113}, {109, 112}, {110, 111}, {121, 45},  {122, 131}, {123, 130},
                       {124, 129}, {125, 128}, {126, 127}, {135, 64},  {136, 146}, {137, 145}, {138, 144}, {139, 143},
                       {140, 142}, {149, 69},  {150, 153}, {151, 152}, {156, 80},  {157, 162}, {158, 161}, {159, 160}},
        .brushes = {{.triggers = {26, 91},
                     .at = 25,
                     .through = {92, 93, 94, 95},
                     .growth = 1.3,
                     .speed = 1.5,
                     .first_speed = 1.5,
                     .half_discs = true},
                    {.triggers = {41, 104}, .at = 43, .through = {106, 107, 108, 109, 110, 111}},
                    {.triggers = {45, 134}, .at = 46, .through = {123, 124, 125, 126, 127}, .first_speed = 5},
                    {.triggers = {63}, .at = 64, .through = {137, 138, 139, 140, 141}},
                    {.triggers = {69}, .at = 69, .through = {151, 152}},
                    {.triggers = {80, 166}, .at = 81, .through = {158, 159, 160}}},
        .hints = {{90, 99, 26},
                  {100, 102, 28},
                  {103, 120, 44},
                  {121, 134, 48},
                  {135, 148, 65},
                  {149, 155, 70},
                  {156, 160, 84}},
    };
}

// All eight branches here are dead ends, so there are as many rejoinings as junctions. The main
// route ends at 73; the first branch starts at 74, leaves from point 2 and ends at 82, which
// rejoins at 4. Several points may turn back to the same place, as 74, 75 and 76 do to 2, but a
// point can be a key only once, since the map keeps a single entry for it.
LabyrinthPlan second_labyrinth() {
    return {
        .number = 2,
        .trace_name = "012",
        .last_main_point = 73,
        .maze_place = {497, 266},
        .tokens = {{276, 384},
                   {448, 384},
                   {224, 256},
                   {320, 160},
                   {448, 224},
                   {608, 128},
                   {864, 150},
                   {780, 250},
                   {672, 416}},
        .junctions = {{2, right, up, 74},
                      {21, up, left, 83},
                      {25, right, up, 89},
                      {39, right, left, 96},
                      {42, right, up, 103},
                      {54, down, left, 115},
                      {57, left, down, 123},
                      {65, down, left, 133}},
        .rejoinings = {{82, 4}, {88, 22}, {95, 26}, {101, 41}, {114, 45}, {122, 57}, {132, 59}, {139, 67}},
        .turn_backs = {{74, 2},    {75, 2},    {76, 2},    {77, 78},  {83, 21},   {84, 85},   {89, 25},
                       {90, 93},   {91, 92},   {96, 39},   {97, 100}, {98, 99},   {103, 43},  {104, 43},
                       {105, 110}, {106, 109}, {107, 108}, {115, 55}, {116, 119}, {117, 118}, {123, 57},
                       {124, 129}, {125, 128}, {126, 127}, {133, 65}, {134, 137}, {135, 136}},
        .brushes = {{.triggers = {3, 75}, .at = 80, .through = {77, 78}},
                    {.triggers = {21, 84}, .at = 84, .through = {85}, .radius = 55},
                    {.triggers = {25, 90}, .at = 90, .through = {91, 92}},
                    {.triggers = {39, 96}, .at = 97, .through = {98, 99}, .first_speed = 3},
                    {.triggers = {43, 104}, .at = 104, .through = {105, 106, 107, 108}, .first_speed = 5},
                    {.triggers = {55, 116}, .at = 116, .through = {117, 118}},
                    {.triggers = {57, 124}, .at = 124, .through = {125, 126, 127}},
                    {.triggers = {65, 133}, .at = 134, .through = {135, 136}}},
        .hints = {{74, 81, 4},
                  {83, 87, 22},
                  {89, 94, 26},
                  {96, 101, 40},
                  {103, 113, 45},
                  {115, 121, 57},
                  {123, 131, 59},
                  {133, 138, 67}},
    };
}

// The river of 20. Its branch hints follow the default rule.
LabyrinthPlan third_labyrinth() {
    // Each brush lists one main-route point and one branch point as triggers, such as 3 and 65, so
    // it starts whether the vehicle passes the branch or turns into it. With no hints listed,
    // hint_aim() gives nothing for any point.
    return {
        .number = 3,
        .trace_name = "013",
        .last_main_point = 63,
        .maze_place = {512, 256},
        .tokens = {{297, 425},
                   {256, 256},
                   {288, 128},
                   {373, 212},
                   {512, 288},
                   {584, 401},
                   {727, 275},
                   {827, 138},
                   {756, 475}},
        .junctions = {{2, up, right, 64},
                      {6, left, right, 71},
                      {17, right, up, 88},
                      {26, down, right, 97},
                      {32, down, right, 108},
                      {46, right, up, 121},
                      {51, right, up, 128}},
        .rejoinings = {{70, 4}, {87, 8}, {96, 20}, {107, 27}, {120, 33}, {127, 47}, {134, 52}},
        .turn_backs = {{64, 2},    {65, 68},   {66, 67},   {71, 6},    {72, 85},  {73, 84},   {74, 83},   {75, 82},
                       {76, 81},   {77, 80},   {78, 79},   {88, 17},   {89, 94},  {90, 93},   {91, 92},   {97, 26},
                       {98, 105},  {99, 104},  {100, 103}, {101, 102}, {108, 32}, {109, 118}, {110, 117}, {111, 116},
                       {112, 115}, {113, 114}, {121, 46},  {122, 123}, {128, 51}, {129, 132}, {130, 131}},
        .brushes = {{.triggers = {3, 65}, .at = 65, .through = {66, 67}},
                    {.triggers = {7, 72}, .at = 73, .through = {74, 75, 76, 77, 78, 79}, .radius = 45},
                    {.triggers = {18, 89}, .at = 89, .through = {90, 91, 92}},
                    {.triggers = {26, 98}, .at = 99, .through = {100, 101, 102}, .first_speed = 3},
                    {.triggers = {32, 109}, .at = 109, .through = {110, 111, 112, 113, 114}},
                    {.triggers = {46, 122}, .at = 122, .through = {123}, .radius = 55},
                    {.triggers = {51, 129}, .at = 129, .through = {130, 131}}},
    };
}

}  // namespace

// At a junction, measures the finger against two probes five units out, one along each way. With
// the junction at (100, 100), the main way right and the branch up, a finger at (100, 50) is 45
// from the upper probe and about 50.2 from the right one, so the branch's first point is returned.
// A tie keeps the main route. A point that is no junction goes to route_after().
int LabyrinthPlan::next_after(int point, Vec2 point_place, Vec2 finger) const {
    for (const Junction& junction : junctions) {
        if (junction.at != point) continue;
        const double to_main = distance(finger, point_place + junction.main_way * probe_reach);
        const double to_branch = distance(finger, point_place + junction.branch_way * probe_reach);
        return to_main > to_branch ? junction.branch : point;
    }
    return route_after(point);
}

// In the first labyrinth 102 gives 27, while 101 stays 101.
int LabyrinthPlan::route_after(int point) const {
    for (const Rejoining& rejoining : rejoinings) {
        if (rejoining.way_back_end == point) return rejoining.main_point;
    }
    return point;
}

std::optional<int> LabyrinthPlan::hint_aim(int point) const {
    // Both ends of a range count, and the first match wins, so overlapping ranges would be settled
    // by table order. In the first labyrinth point 99 aims at 26 and point 100 at 28.
    const auto hint =
        std::ranges::find_if(hints, [&](const BranchHint& h) { return h.first <= point && point <= h.last; });
    if (hint == hints.end()) return {};
    return hint->aim;
}

// The list is unsorted and may hold a point more than once, which does not matter to a check of
// upper bounds. A hint's first point is left out, since its last is never lower in these tables
// and so covers it.
std::vector<int> LabyrinthPlan::named_points() const {
    std::vector<int> named{last_main_point};
    if (second_exit) named.push_back(*second_exit);
    for (const Junction& junction : junctions) named.insert(named.end(), {junction.at, junction.branch});
    for (const Rejoining& rejoining : rejoinings)
        named.insert(named.end(), {rejoining.way_back_end, rejoining.main_point});
    for (const auto& [from, to] : turn_backs) named.insert(named.end(), {from, to});
    for (const RevealBrush& brush : brushes) {
        named.insert(named.end(), brush.triggers.begin(), brush.triggers.end());
        named.push_back(brush.at);
        named.insert(named.end(), brush.through.begin(), brush.through.end());
    }
    for (const BranchHint& hint : hints) named.insert(named.end(), {hint.last, hint.aim});
    return named;
}

std::optional<int> LabyrinthPlan::find(const std::map<int, int>& table, int key) {
    const auto found = table.find(key);
    if (found == table.end()) return {};
    return found->second;
}

const LabyrinthPlan& labyrinth_plan(int labyrinth) {
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the returned reference.
    static const std::vector<LabyrinthPlan> plans{first_labyrinth(), second_labyrinth(), third_labyrinth()};
    if (labyrinth < 1 || labyrinth > 3) throw std::out_of_range("no such labyrinth");
    return plans[labyrinth - 1];
}

}  // namespace tt
