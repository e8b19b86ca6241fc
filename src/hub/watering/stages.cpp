/*
 * Turns a stage number into its table row, watering count, bonus and bird's seat; the last stage
 * counts as its own successor.
 */
#include "hub/watering/stages.h"

#include <algorithm>
#include <cmath>

namespace tt {
namespace {

constexpr int first_waterings = 2;
constexpr Vec2 bird_away{-150, 75};
constexpr Vec2 seat_from_nest{-23, -38};

int next_stage(int stage) { return std::min(stage + 1, last_stage); }

}  // namespace

const Stage& stage_at(int stage) { return stages.at(std::clamp(stage, first_stage, last_stage) - 1); }

int waterings_to_grow(int stage, double factor) {
    int waterings = first_waterings;
    // With a factor of 1.5 stage 1 asks 2 waterings, stage 2 asks 3, stage 3 asks 5 (4.5 rounded
    // up) and stage 4 asks 8. Stage 10 gives the same as stage 9.
    for (int i = 2; i < next_stage(stage); ++i) waterings = static_cast<int>(std::ceil(waterings * factor));
    return waterings;
}

int growth_bonus(int stage, double factor) { return static_cast<int>(std::floor(next_stage(stage) * factor)); }

Vec2 bird_seat(int stage) {
    const auto nest = stage_at(stage).big_nest;
    return nest ? *nest + seat_from_nest : bird_away;
}

}  // namespace tt
