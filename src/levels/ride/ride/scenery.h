#pragma once

#include <vector>

#include "core/actor.h"

namespace tt {

// The sky, which fills the view wherever it looks.
class RideSky : public Actor {
    OBJECT_TYPE(RideSky, Actor, "platformer_sky");

    void on_draw(Canvas& canvas) override;
};

// Where the background rows stand: the road's start and height, and how far below them the road dips.
struct SceneryGround {
    double road_x = 0;
    double road_y = 0;
    double lowest = 0;  // the lowest height that a road piece starts at
    double margin = 0;  // the view's extra height above the room, as much again below
};

// The mountains, hills and clouds behind the road. A handful of pictures that move slower than the camera, each
// jumping ahead to the far side of its row once the view has left it behind.
class RideScenery : public Actor {
    OBJECT_TYPE(RideScenery, Actor, "platformer_scenery");

    explicit RideScenery(const SceneryGround& ground) : ground_(ground) {}
    void on_create() override;
    // After the camera has moved this frame.
    void follow_camera(Vec2 camera);

private:
    struct Row {
        std::vector<Ref<Actor>> pictures;
        std::vector<int> picture_index;
        double lag = 0;  // the share of the camera's movement that it does not follow
        double width = 0;
    };

    void lay_out(Row& row, const std::vector<std::string>& slots, int count, double y, double depth);
    void move_mountains(Vec2 moved, double left, double right);
    void move_hills(Vec2 moved, double left, double right);
    void move_clouds(Vec2 moved, double left, double right);
    void show_picture(Row& row, std::size_t which, int index, const std::vector<std::string>& slots);

    SceneryGround ground_;
    Row mountains_;
    Row hills_;
    Row clouds_;
    std::vector<std::string> hill_slots_;
    std::vector<std::string> cloud_slots_;
    std::optional<Vec2> camera_before_;
};

}  // namespace tt
