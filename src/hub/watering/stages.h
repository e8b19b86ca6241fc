#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/geometry.h"

namespace tt {

constexpr int first_stage = 1;
constexpr int last_stage = 10;

enum class Decoration { flowers, clover, butterfly, bird, small_nest, big_nest, eyes, owl, swing };

// What a stage of the tree pays and holds. The waterings and the bonus grow by the remote factors instead.
struct Stage {
    int nuts_per_watering;
    std::optional<Decoration> brings;  // by the growth to this stage
    std::optional<Vec2> big_nest;
    std::optional<Vec2> owl;
};

// clang-format off
constexpr std::array<Stage, last_stage> stages{{
    {1, {},                      {},           {}},
    {1, Decoration::flowers,     {},           {}},
    {1, Decoration::clover,      {},           {}},
    {2, Decoration::butterfly,   {},           {}},
    {2, Decoration::bird,        {},           {}},
    {2, Decoration::small_nest,  {},           {}},
    {3, Decoration::big_nest,    Vec2{337, 124}, {}},
    {3, Decoration::eyes,        Vec2{312, 135}, {}},
    {3, Decoration::owl,         Vec2{286, 115}, Vec2{529, 197}},
    {4, Decoration::swing,       Vec2{230, 108}, Vec2{512, 197}},
}};
// clang-format on

const Stage& stage_at(int stage);

// Waterings on `stage` that make the tree grow: each stage asks `factor` times the one before, rounded up.
int waterings_to_grow(int stage, double factor);
// The nuts that the growth from `stage` adds.
int growth_bonus(int stage, double factor);

// Where the bird sits: off the screen until the big nest has come.
Vec2 bird_seat(int stage);

}  // namespace tt
