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

// A torch on the labyrinth's wall: on the wall to its left or right, seen from the side, or on the wall behind it.
class DungeonTorch : public WorldObject {
    OBJECT_TYPE(DungeonTorch, WorldObject, "rogalik_dungeon_torch");

public:
    static constexpr double own_depth = 99;
    static constexpr double light_scale = 0.7;

    DungeonTorch() { depth = own_depth; }
    // The map says which wall it hangs on.
    void on_placed(const PlacedThing& thing) override;
    void on_create() override;
    // The map's things are made before the camera, which decides whether it burns.
    void on_room_start() override { update_visibility(); }

private:
    enum class Facing { side, front };

    Facing facing_ = Facing::side;
    double mirror_ = 1;  // its picture hangs on the wall to its right
};

}  // namespace tt
