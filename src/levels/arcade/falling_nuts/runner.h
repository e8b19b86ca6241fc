#pragma once

#include "core/scenery/two_tracks.h"

namespace tt {

// The number that runs along the pads to catch the nuts. Track 0 is its body, track 1 the streak of its speed.
class RunningNumber : public TwoTrackActor {
    OBJECT_TYPE(RunningNumber, TwoTrackActor, "nuts_fall_number");

    static constexpr double speed = 16;
    static constexpr double hurried_speed = 24;

    // Calls back when it shows a new number, after a fade if there was one.
    explicit RunningNumber(Callback when_changed);
    void on_create() override;
    void on_update() override;
    void on_path_end() override;
    void on_destroy() override;
    void on_key(std::string_view key) override;

    // To a pad's x. Asked again on the way, it hurries.
    void run_to(double x);
    // Shows the number at once; `change_to` fades out first and back in.
    void show(int number);
    void change_to(int number);

    void catch_nut();
    double target_x() const { return target_x_; }
    double path_speed() const { return path_run ? path_run->speed : 0; }

private:
    bool hand_over(int track) override;
    void run();
    void hurry();
    void stop_steps();
    void change_stop_mix(double by);
    std::string heading() const { return right_ ? "right" : "left"; }

    Callback when_changed_;
    double target_x_ = 0;
    double speed_ = speed;
    bool right_ = true;
    bool fading_out_ = false;
    bool fading_in_ = false;
    int next_number_ = 0;
    SoundHandle steps_;
    double stop_mix_ = 1;  // seconds from a stop to a catch, which developers tune with the arrow keys
};

}  // namespace tt
