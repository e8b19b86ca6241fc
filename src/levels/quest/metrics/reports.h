#pragma once

#include <array>
#include <vector>

#include "levels/quest/common/quest_cast.h"

namespace tt {

// How children find their way through the quest, told to analytics. One lives from the route into the dungeon and
// back, and goes when the child leaves the quest's rooms.
class QuestAnalytics : public QuestReports {
    OBJECT_TYPE(QuestAnalytics, QuestReports, "rogalik_metrics");

public:
    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_end_update() override;

    void joystick_demonstrated() override;
    void key_collected() override;
    void lock_opened() override;
    void chest_found() override {}
    void objective_hint_given(int objective) override;
    void route_ended() override { end_of_route = true; }
    // The dungeon's way out has been reached.
    void labyrinth_left();

    bool end_of_route = false;

protected:
    // A line that, crossed in the wanted direction, tells of a turn in the labyrinth.
    struct TurnLine {
        bool across_x;  // the line is at an x, crossed moving sideways
        double at;
        double from, to;  // its span on the other axis
        int wanted;
        int number;
        int first;
    };
    enum Objective { lever, key, lock };

    // Every report ends with the launch count.
    void send(EventWords words) const;
    int hints_for(Objective objective) const { return objective_helps_[objective]; }
    bool in_route() const;
    bool in_dungeon() const;
    bool key_reported() const { return key_reported_; }
    // The room's squirrel, stick and areas tell this object of their steps.
    virtual void listen_to_room();
    virtual void on_first_move();
    virtual void on_wall_touched() {}
    virtual void on_key_collected() {}

    std::vector<TurnLine> turn_lines;

private:
    void first_move();
    void tapped_locked_area() const;
    void check_turns();

    std::array<int, 5> objective_helps_{};
    int demonstrations_ = 0;
    bool first_move_ = true;
    bool key_reported_ = false;
    bool checking_turns_ = false;
};

// What route 1's layout tells besides: the way to the lever, the bridge, the key, the labyrinth's turns and the
// chest's area.
class RouteOneAnalytics : public QuestAnalytics {
    OBJECT_TYPE(RouteOneAnalytics, QuestAnalytics, "rogalik_metrics_route_1");

public:
    void on_create() override;
    void on_room_start() override;
    void on_update() override;

    void chest_found() override;
    void route_ended() override;
    void first_prompt_done() override;
    void lever_pulled() override;

private:
    void on_first_move() override;
    void on_wall_touched() override;
    void on_key_collected() override;
    void check_half_of_road();
    void check_lever_in_view();
    void check_bridge();
    void check_key_passes();
    void check_chest_area();
    double squirrel_x() const;
    // Her being stopped by a wall inside `area`, moving sideways or upright, is reported once.
    void report_when_blocked(bool sideways, const Rect& area, std::function<void()> report);

    double half_way_to_lever_x_ = 0;
    bool lever_seen_ = false;
    bool on_bridge_ = false;
    bool back_from_bridge_sent_ = false;
    bool key_1_passed_ = false;
    bool key_2_passed_ = false;
    std::string stage_ = "before_bridge";
    Timer half_road_timer_{this, &RouteOneAnalytics::check_half_of_road};
    Timer lever_view_timer_{this, &RouteOneAnalytics::check_lever_in_view};
    Timer bridge_timer_{this, &RouteOneAnalytics::check_bridge};
    Timer key_passes_timer_{this, &RouteOneAnalytics::check_key_passes};
    Timer chest_area_timer_{this, &RouteOneAnalytics::check_chest_area};
};

// An unseen spot of the world that reports the taps on it.
class MetricsTapArea : public Touchable {
    OBJECT_TYPE(MetricsTapArea, Touchable, "rogalik_metrics_tap_area");

public:
    explicit MetricsTapArea(Callback tapped) : tapped_(std::move(tapped)) {}
    void on_create() override;
    void on_press() override { tapped_(); }
    void on_draw(Canvas& canvas) override;
    bool awaits_touch() const override { return false; }

private:
    Callback tapped_;
};

}  // namespace tt
