/*
 * Owns the instances and moves them through their lives. Living, kept and destroyed ones share one
 * list in the order they were added, so the searches test alive() first. Keeping and resuming a
 * room only change marks in that list; sweep is what takes the destroyed out and deletes them.
 */
#include "engine/world/world.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/game.h"

namespace tt {

void throw_dead_reference() { throw std::logic_error("followed a reference to an instance that is gone"); }

World::~World() {
    // Each is discarded while all the others still exist; only then does deletion begin.
    for (auto& instance : instances_) instance->discard();
    for (auto& instance : instances_) instance.reset();
}

void World::add(std::unique_ptr<Instance> instance, Vec2 position, std::optional<double> depth) {
    // Refers to the instance and not to its slot in the list, so it stays valid when on_create
    // adds more and the list grows.
    Instance& added = *instances_.emplace_back(std::move(instance));
    added.game_ = &game_;
    added.id_ = ++last_id_;
    added.position = added.start_position = added.previous_position = position;
    // Without a depth given, the one set by the instance's constructor stands.
    added.depth = depth.value_or(added.depth);
    run(added, Event::ordinary, [&] { added.on_create(); });
}

Instance* World::first(const ObjectType& type) const {
    for (const auto& instance : instances_) {
        if (instance->alive() && instance->type().is_a(type)) return instance.get();
    }
    return nullptr;
}

std::vector<Instance*> World::meeting_circle(Vec2 centre, double radius) const {
    std::vector<Instance*> found;
    for (const auto& instance : instances_) {
        if (!instance->alive()) continue;
        const std::optional<Rect> box = instance->box();
        // Measures to the nearest point of the box: from (0, 0) to a box whose near corner is (3,
        // 4) it is 5. A centre inside the box gives 0.
        if (box && at_most(distance(centre, clamp(centre, *box)), radius)) found.push_back(instance.get());
    }
    return found;
}

int World::count(const ObjectType& type) const {
    int found = 0;
    for (const auto& instance : instances_) found += instance->alive() && instance->type().is_a(type) ? 1 : 0;
    return found;
}

void World::keep_for(int room) {
    kept_rooms_.push_back(room);
    for (auto& instance : instances_) {
        // Persistent instances stay alive and go along to the next room.
        if (!instance->alive() || instance->persistent) continue;
        *instance->life_ = Life::kept;
        instance->kept_room_ = room;
    }
}

bool World::resume(int room) {
    for (auto& instance : instances_) {
        if (*instance->life_ == Life::kept && instance->kept_room_ == room) *instance->life_ = Life::alive;
    }
    // The room was noted even if no instance was kept, so a room left empty still counts as
    // resumed and is not built again.
    return std::erase(kept_rooms_, room) > 0;
}

void World::discard_kept() {
    for (auto& instance : instances_) {
        if (*instance->life_ == Life::kept) instance->discard();
    }
    kept_rooms_.clear();
}

void World::sweep() {
    // Moved out first, so that a destructor finds the list in order.
    std::vector<std::unique_ptr<Instance>> destroyed;
    for (auto& instance : instances_) {
        if (*instance->life_ == Life::destroyed) destroyed.push_back(std::move(instance));
    }
    std::erase(instances_, nullptr);
    for (auto& instance : destroyed) instance.reset();
}

void World::report(Instance& instance, const std::exception& error) {
    // Only an instance's first exception is logged, so one that throws in every frame does not
    // flood the log.
    if (std::exchange(instance.has_thrown_, true)) return;
    game_.log.fault(fmt::format("{} threw: {}", instance.type().name(), error.what()));
}

}  // namespace tt
