/*
 * Handles an instance's end, its movement and its access to the game. move follows either the path
 * or the free motion, never both in one call, and its result says whether a path has just ended.
 */
#include "engine/world/instance.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/game.h"

namespace tt {

const ObjectType Instance::object_type{"Instance", nullptr, &make_default<Instance>};

Game& Instance::game() const {
    if (game_ == nullptr) throw std::logic_error("an instance has no game before on_create");
    return *game_;
}

Random& Instance::random() const { return game().random; }

void Instance::destroy() {
    if (!alive()) return;
    // Marked first, so a destroy from within on_destroy returns at once.
    discard();
    game().world.run(*this, Event::ordinary, [this] { on_destroy(); });
}

void Instance::start_path(Path path, double speed) {
    // A negative speed runs the path backwards, so it starts at the far end, share 1.
    path_run = PathRun{std::move(path), speed, speed < 0 ? 1.0 : 0.0};
    position = path_run->path.at(path_run->share).position;
    path_started_on_ = game().frame();
}

// True when a path has ended.
bool Instance::move() {
    if (!path_run) {
        position += motion.advance();
        return false;
    }
    // A path without length waits for a later frame than the one it started on before it can end.
    if (equal(path_run->path.length(), 0) && path_started_on_ == game().frame()) return false;
    const Vec2 before = position;
    const bool ended = path_run->advance();
    position = path_run->path.at(path_run->share).position;
    // Standing still gives no direction, so the old one is kept.
    if (position != before) motion.direction = direction_to(before, position);
    if (ended) path_run.reset();
    return ended;
}

// The pointers lead into this instance, so edits take effect directly and must not outlive it.
std::vector<Field> Instance::fields() {
    return {{"x", &position.x},         {"y", &position.y},    {"xscale", &scale.x},
            {"yscale", &scale.y},       {"angle", &angle},     {"alpha", &alpha},
            {"depth", &depth},          {"visible", &visible}, {"animation_speed", &animation_speed},
            {"persistent", &persistent}};
}

void Instance::report_missing(std::string_view what, std::string_view name) const {
    game().log.fault(fmt::format("the skeleton of {} has no {} \"{}\"", type().name(), what, name));
}

}  // namespace tt
