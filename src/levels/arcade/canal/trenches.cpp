/*
 * Holds the five trench layouts and sorts swipes into four headings, the same type that says where
 * a trench goes on from a corner.
 */
#include "levels/arcade/canal/trenches.h"

#include <cmath>

#include "engine/base/numbers.h"

namespace tt {

using enum Heading;

// The corners are where the trench's skeletons bend, so a plate lies on each.
const std::array<TrenchLayout, 5> trench_layouts = {{
    {1,
     {{{258, 317}, right},
      {{371, 317}, up},
      {{371, 210}, right},
      {{688, 210}, down},
      {{688, 426}, right},
      {{822, 426}, end}},
     PondOutlet::low,
     GardenInlet::middle},
    {2,
     {{{258, 421}, right},
      {{367, 421}, up},
      {{367, 311}, right},
      {{477, 311}, up},
      {{479, 200}, right},
      {{829, 200}, end}},
     PondOutlet::high,
     GardenInlet::low},
    {3,
     {{{258, 310}, right}, {{364, 310}, down}, {{369, 419}, right}, {{814, 419}, end}},
     PondOutlet::low,
     GardenInlet::middle},
    {4,
     {{{258, 206}, right},
      {{368, 206}, down},
      {{368, 318}, right},
      {{590, 318}, down},
      {{590, 428}, right},
      {{811, 428}, end}},
     PondOutlet::low,
     GardenInlet::high},
    {5,
     {{{258, 313}, right},
      {{371, 313}, up},
      {{371, 204}, right},
      {{587, 204}, down},
      {{592, 421}, right},
      {{813, 421}, end}},
     PondOutlet::low,
     GardenInlet::middle},
}};

Heading heading_of_swipe(Vec2 from, Vec2 to) {
    constexpr double degrees_per_radian = 180 / 3.14159265358979323846;
    // Screen y grows downwards, so it is subtracted the other way round.
    const double degrees = std::atan2(from.y - to.y, to.x - from.x) * degrees_per_radian;  // up the screen is 90
    // Adding 45 moves the start of the right quarter to 0, and adding 360 keeps fmod's argument
    // positive. A swipe at -45 degrees becomes 0 and is right, one at 45 becomes 90 and is up. A
    // swipe of no length has angle 0 and also counts as right.
    const double turned = std::fmod(degrees + 45 + 360, 360);
    if (less(turned, 90)) return right;
    if (less(turned, 180)) return up;
    if (less(turned, 270)) return left;
    return down;
}

}  // namespace tt
