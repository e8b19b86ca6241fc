#pragma once

#include <functional>

#include "support/player.h"

namespace tt {

// A child who has learnt the stick: a thumb held in the left area, pushed the way the guide arrow points. She sees
// only the screen: the arrow's turn, and whether the stick came up under her thumb; when it did not, she lifts her
// thumb and puts it down again.
class ArrowFollower {
public:
    explicit ArrowFollower(Player& player) : player_(player) {}

    // Answers false when the time runs out.
    [[nodiscard]] bool follow_until(const std::function<bool()>& done, int most_frames = Player::long_enough) {
        for (int frame = 0; frame < most_frames; ++frame) {
            if (done()) {
                lift();
                return true;
            }
            steer();
            player_.wait();
        }
        lift();
        return false;
    }

private:
    static constexpr Vec2 thumb{150, 330};  // on the screen, where the left area lies
    static constexpr double push = 60;      // past the stick's reach: full speed
    static constexpr int frames_to_come_up = 3;
    static constexpr double seen = 0.5;

    Vec2 on_screen(Vec2 at) const { return player_.game().view.top_left() + at; }

    void steer() {
        if (!down_) {
            player_.playtest().down(0, on_screen(thumb));
            down_ = true;
            frames_down_ = 0;
            return;
        }
        ++frames_down_;
        const auto sticks = player_.instances("rogalik_joystick");
        if (frames_down_ > frames_to_come_up && (sticks.empty() || sticks.front()->alpha <= 0)) {
            lift();
            return;
        }
        const auto arrows = player_.instances("rogalik_navigation_arrow");
        if (!arrows.empty() && arrows.front()->alpha >= seen) heading_ = polar(1, arrows.front()->angle);
        player_.playtest().move(0, on_screen(thumb + heading_ * push));
    }

    void lift() {
        if (!down_) return;
        player_.playtest().up(0);
        down_ = false;
    }

    Player& player_;
    bool down_ = false;
    int frames_down_ = 0;
    Vec2 heading_;
};

}  // namespace tt
