/*
 * Gives the quest's things their shared behaviour, driven by timers. An object measures its
 * distance to the camera to decide whether it shows or sounds, and an armed trigger repeats its
 * test until the squirrel has come, then runs its reaction once. The collision switcher makes that
 * reaction a change of the collision cells, followed by a rebuild of the path search.
 */
#include "levels/quest/common/world_object.h"

#include "core/pictures.h"
#include "core/view/camera.h"
#include "levels/quest/common/collision_grid.h"
#include "levels/quest/common/navigator.h"
#include "levels/quest/common/quest_cast.h"
#include "levels/quest/common/quest_control.h"

namespace tt {

Vec2 camera_centre(Game& game) {
    if (const Ref<Camera> camera = game.find<Camera>()) return camera->position;
    return game.view.centre();
}

void WorldObject::on_create() { ind = count<WorldObject>() % frames_per_second; }

void WorldObject::take_depth_from_height() {
    const double height = game().rooms.size().y;
    // At a quarter of the room's height the depth is 75. A position outside the room is held to
    // the range from 0 to 100.
    depth = 100 - 100 * clamp(position.y / height, 0.0, 1.0);
}

void WorldObject::start_visibility_test(double offset) { visibility_timer_.start(visibility_period + offset); }

void WorldObject::update_visibility() { visible = distance(camera_centre(game()), position) < visible_distance; }

void WorldObject::start_periodic_sound(const SoundSource& sound, double first_test) {
    periodic_sound_ = sound;
    sound_timer_.start(first_test);
}

void WorldObject::play_periodic_sound() {
    constexpr double hearing_distance = 400;
    constexpr double retry_until_heard = seconds(2);
    constexpr double period = seconds(10);
    if (visible && distance(camera_centre(game()), position) < hearing_distance) {
        play_sound(*periodic_sound_, {.use_session = true});
        played_once_ = true;
    }
    // Until it has played once it tries again after 2 seconds. From then on it waits 10, even when
    // the camera was too far off this time.
    sound_timer_.start(played_once_ ? period : retry_until_heard);
}

void Trigger::on_create() {
    WorldObject::on_create();
    ind = count<Trigger>() % frames_per_second;
}

void Trigger::arm() { activity_timer_.start(check_period + ind % frames_per_second); }

void Trigger::test_activity() {
    if (triggered_) return;
    // Started again before the reach is tested, because reaching cancels this timer. The other way
    // round, the tests would go on afterwards.
    activity_timer_.start(check_period);
    const Ref<Camera> camera = find<Camera>();
    const double near = camera ? camera->current_width : game().view.width();
    active_ = distance(camera_centre(game()), position) < near;
    if (active_) test_reach();
}

std::optional<Vec2> Trigger::squirrel_position() const {
    if (const Ref<QuestSquirrel> squirrel = find<QuestSquirrel>()) return squirrel->position;
    return std::nullopt;
}

bool Trigger::squirrel_has_come() const {
    const auto at = squirrel_position();
    return at && distance(*at, position) <= rules_.distance;
}

void Trigger::test_reach() {
    if (triggered_ || !squirrel_has_come()) return;
    activity_timer_.cancel();
    active_ = false;
    // Set before the reaction runs, so that a test made from inside it ends at once.
    triggered_ = true;
    on_reached();
    if (rules_.hides_arrow) {
        if (const Ref<QuestControl> control = find<QuestControl>()) control->guide_arrow_off(type().name());
    }
    if (!rules_.stays) destroy();
}

void CollisionSwitcher::on_placed(const PlacedThing& thing) {
    cells_to_switch_ = thing.opens;
    cell_value_ = 0;
}

void CollisionSwitcher::on_create() {
    Trigger::on_create();
    mask = picture(Picture::square_mask);
}

std::optional<Rect> CollisionSwitcher::box() const {
    constexpr double side = 64;
    // A mirrored object has a negative scale; the absolute value keeps the box's sides positive.
    return Rect::around(position, absolute(scale) * side);
}

bool CollisionSwitcher::squirrel_has_come() const {
    const auto at = squirrel_position();
    return at && box()->contains(*at);
}

void CollisionSwitcher::on_draw(Canvas& canvas) {
    WorldObject::on_draw(canvas);
    if (game().developer_aids() && &type() == &object_type) draw_outline_box(canvas, Colour::hex(0xff8000));
}

void CollisionSwitcher::switch_cells() {
    // The cells are all written first, so that a single rebuild sees them together.
    for (const Cell cell : cells_to_switch_) set_collision(game(), cell, cell_value_);
    if (const Ref<Navigator> navigator = find<Navigator>()) navigator->rebuild();
}

}  // namespace tt
