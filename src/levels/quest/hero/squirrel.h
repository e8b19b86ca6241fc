#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "levels/quest/common/quest_cast.h"

namespace tt {

// A stretch of the world where being stopped by a wall tells the analytics something, once.
struct BlockedPathCheck {
    Rect area;
    std::function<void()> report;
};

// The squirrel of the quest, walked by the joystick (or WASD for developers) over the "collision" cells. Only her
// feet collide, and the front view shows while she walks down.
class RouteSquirrel : public QuestSquirrel {
    OBJECT_TYPE(RouteSquirrel, QuestSquirrel, "rogalik_squirrel");

public:
    enum class State { idle = 0, left = -1, right = 1, up = 2, down = 4 };

    static constexpr double move_speed = 10;  // units a frame at full deflection
    static constexpr double start_scale = 0.5;
    // Her step in one frame at that deflection, -1 to 1 on each axis, before any wall: whole units toward zero.
    static Vec2 step_for(Vec2 deflection);

    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    void on_destroy() override { stop_walk_sound(); }

    State state() const { return state_; }
    // This frame's wanted direction on each axis, -1 to 1, with an axis stopped by a wall at 0.
    Vec2 steering() const { return steering_; }
    std::optional<Streamed> walk_sound() const { return walk_sound_; }

    // The first wall that she touches after walking freely.
    Signal<> touched_wall;
    // Whether the checks below are made; it goes off when one list runs empty.
    bool reports_blocked_paths = false;
    // Walked from the last to the first; each that holds her when a wall stops her reports and goes.
    std::vector<BlockedPathCheck> sideways_checks;
    std::vector<BlockedPathCheck> upright_checks;

protected:
    struct Looks {
        std::string side_move, side_idle, front_move, front_idle;
    };
    struct Box {
        double left, right, top, bottom;
    };
    struct WalkArea {
        Rect area;
        Streamed sound;
    };

    virtual const Looks& looks() const;
    virtual const Box& box_of_feet() const;
    virtual Streamed default_walk_sound() const;
    virtual const std::vector<WalkArea>& walk_areas() const;
    virtual bool faces_left_at_start() const { return false; }

private:
    static constexpr int frames_to_change_state = 5;
    static constexpr double anim_speed_per_unit = 1 / 4.5;  // her walks cover 4.5 units an animation frame
    static constexpr double view_blend = seconds(0.2);
    static constexpr double sound_volume_ms = 100;

    Vec2 wanted_direction() const;
    void collide_sideways(Vec2 start, double& h, double& hs);
    void collide_upright(Vec2 start, double& v, double& vs);
    void check_blocked(std::vector<BlockedPathCheck>& checks);
    void settle_state(State wanted, double multiplier);
    void enter_state(State state);
    void show_view(bool front);
    void update_walk_sound();
    void stop_walk_sound();
    void report_walls(bool touched_sideways, bool touched_upright);

    State state_ = State::idle;
    int differing_frames_ = 0;
    bool front_view_ = false;
    Vec2 steering_;
    std::optional<Streamed> walk_sound_;
    SoundHandle walk_sound_handle_;
    bool near_side_wall_ = false;
    bool near_upright_wall_ = false;
};

// The same squirrel in the dungeon's low tunnels, with her own walks and one walking sound.
class DungeonSquirrel : public RouteSquirrel {
    OBJECT_TYPE(DungeonSquirrel, RouteSquirrel, "rogalik_dungeon_squirrel");

protected:
    const Looks& looks() const override;
    const Box& box_of_feet() const override;
    Streamed default_walk_sound() const override;
    const std::vector<WalkArea>& walk_areas() const override;
    bool faces_left_at_start() const override { return true; }
};

}  // namespace tt
