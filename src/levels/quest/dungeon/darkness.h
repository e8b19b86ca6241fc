#pragma once

#include "engine/graphics/surface.h"
#include "levels/quest/common/world_object.h"

namespace tt {

// The dungeon's dark, over the tiles and under the squirrel, with soft holes of light around her and every torch
// that burns near the camera.
class DungeonDarkness : public Actor {
    OBJECT_TYPE(DungeonDarkness, Actor, "rogalik_dungeon_darkness");

public:
    static constexpr double own_depth = 99;

    DungeonDarkness() { depth = own_depth; }
    void on_create() override;
    void on_draw(Canvas& canvas) override;

private:
    static constexpr double squirrel_light_scale = 1.3;
    static constexpr double opacity = 0.9;

    void cut_light(Canvas& canvas, Vec2 at, double light_scale) const;

    Surface surface_;
    SpriteRef light_;
};

// A torch on the labyrinth's wall: from the side (mirrored by the sign of its side) or from the front.
class DungeonTorch : public WorldObject {
    OBJECT_TYPE(DungeonTorch, WorldObject, "rogalik_dungeon_torch");

public:
    enum class Facing { side, front };

    static constexpr double own_depth = 99;
    static constexpr double light_scale = 0.7;

    DungeonTorch(Facing facing, double mirror) : facing_(facing), mirror_(mirror) { depth = own_depth; }
    void on_create() override;

private:
    Facing facing_;
    double mirror_;
};

}  // namespace tt
