#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/world/instance.h"

namespace tt {

// The kinds of handler, numbered as log lines show them.
enum class Event {
    ordinary = 0,  // creation, update, timers, drawing
    begin_update = 1,
    end_update = 2,
    room_start = 4,
    room_end = 5,
    animation_end = 7,
    callback = 10,
    draw_over = 64,
};

// Owns every instance, oldest first, and runs their handlers.
class World {
public:
    struct Running {
        Instance* instance = nullptr;  // none between handlers
        Event event = Event::ordinary;
    };

    explicit World(Game& game) : game_(game) {}
    ~World();

    // Adopts the instance and runs its creation; with no depth given it keeps its type's own.
    void add(std::unique_ptr<Instance> instance, Vec2 position, std::optional<double> depth = {});

    template <class T, class... Args>
    Ref<T> create(Vec2 position, std::optional<double> depth, Args&&... args) {
        return adopt(T::object_type, position, depth, std::make_unique<T>(std::forward<Args>(args)...));
    }
    // Known by `name` instead of its class's name.
    template <class T, class... Args>
    Ref<T> create(const TypeName<T>& name, Vec2 position, std::optional<double> depth, Args&&... args) {
        return adopt(name, position, depth, std::make_unique<T>(std::forward<Args>(args)...));
    }

    // Visits the living instances of a type and its descendants, but none made during the visit.
    template <class Visit>
    void each(const ObjectType& type, Visit&& visit) {
        for (std::size_t i = 0, count = instances_.size(); i < count; ++i) {
            Instance& instance = *instances_[i];
            if (instance.alive() && instance.type().is_a(type)) visit(instance);
        }
    }

    Instance* first(const ObjectType& type) const;
    // The living instances whose boxes meet the circle, oldest first.
    std::vector<Instance*> meeting_circle(Vec2 centre, double radius) const;
    int count(const ObjectType& type) const;
    // Kept rooms' instances included.
    std::size_t size() const { return instances_.size(); }

    // Runs a handler. If it throws, that is reported once for the instance and the game goes on.
    template <class Handler>
    void run(Instance& instance, Event event, Handler&& handler) {
        const Running outer = std::exchange(running_, {&instance, event});
        try {
            handler();
        } catch (const std::exception& error) {
            report(instance, error);
        }
        running_ = outer;
    }

    const Running& running() const { return running_; }

    // Instances that are not persistent wait for that room to be entered again.
    void keep_for(int room);
    // False when nothing was kept for the room.
    bool resume(int room);
    // The kept rooms will be built anew.
    void discard_kept();

    // Frees the destroyed instances; only between frames, when no handler can still be reading one.
    void sweep();

private:
    template <class T>
    Ref<T> adopt(const ObjectType& name, Vec2 position, std::optional<double> depth, std::unique_ptr<T> instance) {
        static_assert(std::is_same_v<typename T::Self, T>, "the class lacks its OBJECT_TYPE line");
        instance->registered_as_ = &name;
        Ref<T> made(instance.get());
        add(std::move(instance), position, depth);
        return made;
    }

    void report(Instance& instance, const std::exception& error);

    Game& game_;
    std::vector<std::unique_ptr<Instance>> instances_;
    std::vector<int> kept_rooms_;
    Running running_;
    int last_id_ = 0;
};

}  // namespace tt
