/*
 * Holds the pond's waypoints and picks a way over them greedily, one step at a time and without
 * turning back. The result is a list of indices into the waypoints passed in.
 */
#include "levels/numbers/pond/route.h"

#include <optional>

namespace tt {

const std::vector<Vec2>& pond_trail() {
    static const std::vector<Vec2> waypoints{
        {538, 157}, {616, 167}, {657, 157}, {695, 149}, {739, 148}, {772, 177}, {797, 211}, {771, 242}, {734, 266},
        {719, 301}, {835, 229}, {865, 259}, {887, 290}, {910, 320}, {922, 356}, {935, 393}, {939, 432}, {501, 149},
        {462, 146}, {423, 155}, {424, 194}, {444, 232}, {470, 262}, {444, 296}, {428, 333}, {407, 366}, {386, 399},
        {347, 381}, {321, 355}, {290, 331}, {266, 300}, {244, 273}, {216, 251}, {181, 236}, {147, 249}, {121, 276},
        {107, 311}, {152, 533}, {173, 500}, {193, 471}, {216, 443}, {232, 412}, {250, 379}, {259, 357}, {513, 266},
        {550, 268}, {585, 272}, {623, 277}, {658, 286}, {683, 310}};
    return waypoints;
}

std::vector<int> route_over(const std::vector<Vec2>& waypoints, Vec2 from, Vec2 to, double reach) {
    std::vector<bool> used(waypoints.size());
    std::vector<int> route;
    Vec2 here = from;
    // A start already within reach gives an empty route. From (575, 190) to (945, 455) with reach
    // 50, waypoints 0 and 1 are 49.6 and 47.0 away; 1 lies nearer the goal and is taken first.
    while (!(distance(here, to) < reach)) {
        std::optional<int> best;
        for (int i = static_cast<int>(waypoints.size()) - 1; i >= 0; --i) {
            if (used[i] || !(distance(here, waypoints[i]) < reach)) continue;
            if (!best || distance(waypoints[i], to) < distance(waypoints[*best], to)) best = i;
        }
        // With no unused waypoint in reach the route ends short of the goal, and the caller gets
        // what was found.
        if (!best) break;
        used[*best] = true;
        route.push_back(*best);
        here = waypoints[*best];
    }
    return route;
}

}  // namespace tt
