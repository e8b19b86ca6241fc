#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/random.h"
#include "engine/motion/motion.h"
#include "engine/motion/path.h"
#include "engine/world/callback.h"
#include "engine/world/figure.h"
#include "engine/world/object_type.h"
#include "engine/world/ref.h"
#include "engine/world/timer.h"

namespace tt {

class Game;
struct PlacedThing;

// A value that a developer may read and edit by name.
struct Field {
    std::string_view name;
    std::variant<double*, int*, bool*, std::string*> value;
};

// One object in a room. A constructor sets plain defaults, such as the type's own depth; the game can be reached
// from `on_create` on. The templates that talk to the game are defined in engine/game.h.
class Instance : public Figure {
public:
    using Self = Instance;
    static const ObjectType object_type;
    // What logs, tools and finds by name know it as: its class, or the `TypeName` that it was created under.
    const ObjectType& type() const { return registered_as_ != nullptr ? *registered_as_ : class_type(); }
    virtual const ObjectType& class_type() const { return object_type; }

    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    ~Instance() override { *life_ = Life::freed; }

    // What a room's map says of it beyond its place, before it is created there.
    virtual void on_placed(const PlacedThing& /*thing*/) {}
    // Handlers of its life, then those of a frame in their order. Timers and collisions are members instead.
    virtual void on_create() {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_destroy() {}

    virtual void on_animation_event(std::string_view /*name*/) {}
    virtual void on_animation_end() {}
    virtual void on_begin_update() {}
    virtual void on_key(std::string_view /*key*/) {}
    virtual void on_update() {}
    virtual void on_path_end() {}
    virtual void on_end_update() {}
    virtual void on_draw(Canvas& canvas) { safe_draw_self(canvas); }
    virtual void on_draw_over(Canvas& /*canvas*/) {}  // in the port's pixels, over everything

    double depth = 0;  // lower lies in front
    bool visible = true;
    bool persistent = false;  // outlives its room
    Vec2 start_position;
    Vec2 previous_position;  // at the start of this frame
    Motion motion;

    Game& game() const;
    int id() const { return id_; }
    bool alive() const { return *life_ == Life::alive; }
    std::shared_ptr<const Life> life() const { return life_; }

    // The running handler goes on afterwards, and may still use the instance.
    void destroy();
    // Like `destroy`, but without `on_destroy`.
    void discard() { *life_ = Life::destroyed; }

    // Moves to the path's start and along it, ending with `on_path_end`. Replacing or stopping a path raises nothing.
    void start_path(Path path, double speed);
    void stop_path() { path_run.reset(); }
    bool on_path() const { return path_run.has_value(); }
    std::optional<PathRun> path_run;

    // A callback on this instance: `then(&my_scene::praise)`, or `then([this] { ... })`.
    template <class Class, class Result>
    Callback then(Result (Class::*method)()) {
        return {this, [self = static_cast<Class*>(this), method] { (self->*method)(); }};
    }
    Callback then(std::function<void()> action) { return {this, std::move(action)}; }

    // From now on, runs `handler` every frame for each T whose box overlaps this one's.
    template <class T>
    void on_collision(std::function<void(T&)> handler) {
        collisions_.push_back({&T::object_type, [handler](Instance& other) { handler(static_cast<T&>(other)); }});
    }

    // Shorthand for the same calls on the game.
    template <class T, class... Args>
    Ref<T> create(Vec2 at = {}, std::optional<double> at_depth = {}, Args&&... args) const;
    template <class T, class... Args>
    Ref<T> create(const TypeName<T>& name, Vec2 at, std::optional<double> at_depth, Args&&... args) const;
    template <class T>
    Ref<T> find() const;
    template <class T>
    std::vector<Ref<T>> all() const;
    template <class T, class Visit>
    void each(Visit&& visit) const;
    template <class T>
    int count() const;
    template <class T>
    bool exists() const;
    template <class T>
    void destroy_all() const;
    template <class T>
    T& state() const;
    Random& random() const;

    // A type may add its own to those of its parent.
    virtual std::vector<Field> fields();

private:
    friend class Game;
    friend class Timer;
    friend class World;

    struct Collision {
        const ObjectType* with;
        std::function<void(Instance&)> handler;
    };

    void report_missing(std::string_view what, std::string_view name) const override;
    bool move();

    Game* game_ = nullptr;
    const ObjectType* registered_as_ = nullptr;
    std::shared_ptr<Life> life_ = std::make_shared<Life>(Life::alive);
    std::vector<Timer*> timers_;
    std::vector<Collision> collisions_;
    long path_started_on_ = 0;  // a frame's number
    int id_ = 0;
    int kept_room_ = 0;
    bool has_thrown_ = false;
};

}  // namespace tt
