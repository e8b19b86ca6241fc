/*
 * Paints the sky and keeps three rows of background pictures in step with the camera. on_create
 * lays the rows out from the road's start; after that follow_camera turns each new camera position
 * into a movement and hands it to the rows. A row shifts its pictures by the part of the movement
 * that its lag leaves, then moves those that have dropped out of view by the row's width. That
 * width must therefore stay equal to the space the row covers.
 */
#include "levels/ride/ride/scenery.h"

#include "core/scenery/animations.h"
#include "levels/ride/common/road_objects.h"

namespace tt {
namespace {

constexpr Colour sky_blue{169, 255, 254};
// As the other rooms' skies do, it deepens upwards and pales towards the hills; between, it keeps its own colour.
constexpr Colour sky_top{108, 198, 245};
constexpr Colour haze{222, 250, 244};
constexpr double own_colour_line = 0.6;  // of the view's height, from its top
// A greater lag slides a row faster across the view, so it looks nearer: when the camera moves 100
// units, the mountains move 70 and fall 30 behind, the hills 10.
constexpr double mountains_lag = 0.3;
constexpr double hills_lag = 0.1;
constexpr double clouds_lag = 0.2;
// With as many hills as pictures, a wrap, which steps the index by hill_count, would land on the
// same picture again. The clouds follow the same rule.
constexpr int hill_count = 3;
constexpr int hill_pictures = 4;
constexpr int cloud_count = 2;
constexpr int cloud_pictures = 3;
constexpr double rows_below_road = 120;
constexpr double clouds_above_road = 250;
constexpr double cloud_drift = 1;      // units a frame to the left
constexpr int widest_cloud_turn = 10;  // degrees
constexpr double mountains_depth = 27;
constexpr double hills_depth = 29;
constexpr double clouds_depth = 28;

// The index `steps` on from `index` among `count`, wrapping round either way.
int wrapped(int index, int steps, int count) { return ((index + steps) % count + count) % count; }

std::vector<std::string> numbered_slots(std::string_view stem, int first, int count) {
    std::vector<std::string> slots;
    for (int i = 0; i < count; ++i) slots.push_back(road_slot(std::string(stem) + std::to_string(first + i)));
    return slots;
}

double width_of(const Ref<Actor>& picture) { return picture->sprite() ? picture->sprite()->size().x : 0; }

}  // namespace

void RideSky::on_draw(Canvas& canvas) {
    const Rect view = game().view;
    const double line = view.top + view.height() * own_colour_line;
    canvas.fill_gradient({view.left, view.top, view.right, line}, {sky_top, sky_top, sky_blue, sky_blue});
    canvas.fill_gradient({view.left, line, view.right, view.bottom}, {sky_blue, sky_blue, haze, haze});
}

void RideScenery::on_create() {
    // While the camera goes down by the dip, a row slides up the view by the dip times its lag, so
    // it starts lower by that much. With a dip of 400 the mountains start 120 lower, and at the
    // bottom they still stand rows_below_road and the margin beneath the road.
    const double dip = ground_.lowest - ground_.road_y;
    mountains_.lag = mountains_lag;
    lay_out(mountains_, numbered_slots("bg_2_hills_pattern_", 1, 2), 2,
            ground_.road_y + dip * mountains_lag + rows_below_road + ground_.margin, mountains_depth);
    hills_.lag = hills_lag;
    hill_slots_ = numbered_slots("bg_1_mountains_", 1, hill_pictures);
    lay_out(hills_, hill_slots_, hill_count, ground_.road_y + dip * hills_lag + rows_below_road + ground_.margin,
            hills_depth);
    clouds_.lag = clouds_lag;
    cloud_slots_ = numbered_slots("clouds_", 0, cloud_pictures);
    clouds_.width = ref_width * 2;
    for (int c = 0; c < cloud_count; ++c) {
        const Vec2 at{ground_.road_x + ref_width * c + ref_width / 2,
                      ground_.road_y - clouds_above_road + dip * clouds_lag - ground_.margin};
        clouds_.pictures.push_back(create<Backdrop>(at, clouds_depth, slot(cloud_slots_[c])));
        clouds_.pictures.back()->angle = random().between(-widest_cloud_turn, widest_cloud_turn);
        clouds_.picture_index.push_back(c);
    }
}

void RideScenery::lay_out(Row& row, const std::vector<std::string>& slots, int count, double y, double depth) {
    double x = ground_.road_x;
    for (int i = 0; i < count; ++i) {
        // Created at its left edge first, because the width is read from the sprite, then moved
        // right by half of it. Widths of 300 and 200 put the centres 150 and 400 from the road's
        // start.
        const Ref<Actor> picture = create<Backdrop>(Vec2{x, y}, depth, slot(slots[i]));
        x += width_of(picture) / 2;
        picture->position.x = x;
        x += width_of(picture) / 2;
        row.width += width_of(picture);
        row.pictures.push_back(picture);
        row.picture_index.push_back(i);
    }
}

void RideScenery::follow_camera(Vec2 camera) {
    // The first call has no earlier position, so the movement is zero and nothing shifts but the
    // drifting clouds.
    const Vec2 moved = camera - camera_before_.value_or(camera);
    camera_before_ = camera;
    const double left = camera.x - ref_width / 2;
    const double right = camera.x + ref_width / 2;
    move_mountains(moved, left, right);
    move_hills(moved, left, right);
    move_clouds(moved, left, right);
}

void RideScenery::move_mountains(Vec2 moved, double left, double right) {
    for (const Ref<Actor>& picture : mountains_.pictures) {
        picture->position += moved * (1 - mountains_.lag);
        const double half = width_of(picture) / 2;
        if (moved.x > 0 && picture->position.x + half < left) picture->position.x += mountains_.width;
        if (moved.x < 0 && picture->position.x - half > right) picture->position.x -= mountains_.width;
    }
}

// A hill that wraps takes another picture, so that the row does not repeat; its far edge lands where the row's
// width says, and the row's width takes in the change.
void RideScenery::move_hills(Vec2 moved, double left, double right) {
    for (std::size_t i = 0; i < hills_.pictures.size(); ++i) {
        const Ref<Actor>& picture = hills_.pictures[i];
        picture->position += moved * (1 - hills_.lag);
        const double old_width = width_of(picture);
        const bool behind_left = moved.x > 0 && picture->position.x + old_width / 2 < left;
        const bool behind_right = moved.x < 0 && picture->position.x - old_width / 2 > right;
        if (!behind_left && !behind_right) continue;
        // Stepping by the hill count carries on the cycle of pictures: in a row showing 0, 1, 2,
        // the first hill comes back after 2 as 3. Going left, the last one comes back before 0,
        // also as 3.
        const int steps = behind_left ? hill_count : -hill_count;
        show_picture(hills_, i, wrapped(hills_.picture_index[i], steps, hill_pictures), hill_slots_);
        const double shrink = old_width - width_of(picture);
        const double direction = behind_left ? 1 : -1;
        // Positions are centres, so half the change in width comes off the jump. In a row 1200
        // wide, a picture of 400 replaced by one of 300 moves 1150, which sets its near edge on
        // the row's old end, and the row becomes 1100 wide.
        picture->position.x += direction * (hills_.width - shrink / 2);
        hills_.width -= shrink;
    }
}

void RideScenery::move_clouds(Vec2 moved, double left, double right) {
    const double half = clouds_.width / cloud_count / 2;
    for (std::size_t i = 0; i < clouds_.pictures.size(); ++i) {
        const Ref<Actor>& cloud = clouds_.pictures[i];
        cloud->position += Vec2{moved.x * (1 - clouds_.lag) - cloud_drift, moved.y * (1 - clouds_.lag)};
        // Zero counts here, unlike in the other rows, because the drift carries clouds out on the
        // left even while the camera rests.
        if (moved.x >= 0 && cloud->position.x + half < left) {
            cloud->position.x += clouds_.width;
            show_picture(clouds_, i, wrapped(clouds_.picture_index[i], cloud_count, cloud_pictures), cloud_slots_);
        } else if (moved.x < 0 && cloud->position.x - half > right) {
            cloud->position.x -= clouds_.width;
            show_picture(clouds_, i, wrapped(clouds_.picture_index[i], -cloud_count, cloud_pictures), cloud_slots_);
        }
    }
}

void RideScenery::show_picture(Row& row, std::size_t which, int index, const std::vector<std::string>& slots) {
    row.picture_index[which] = index;
    row.pictures[which]->set_sprite(slot(slots[index]));
}

}  // namespace tt
