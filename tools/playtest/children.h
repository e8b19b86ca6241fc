#pragma once

#include <array>
#include <vector>

#include "core/actor.h"
#include "playtest/playtest.h"

// Stand-ins for the children who play the game. They have nothing but eyes and fingers.
namespace tt {

// Down on the first point, on through the others at `speed` units a frame, and up.
void drag_finger(Playtest& playtest, const std::vector<Vec2>& points, double speed = 20, int finger = 0);

// Does what the hint hands show, and nothing else: presses where they press, moves as they move and holds as long
// as they hold.
class ObedientChild {
public:
    explicit ObedientChild(Playtest& playtest) : playtest_(playtest) {}

    // One frame, or one whole gesture if a hand is showing it.
    void play();

private:
    void imitate_hand();
    void press_as_shown(const std::vector<Vec2>& frames);

    Playtest& playtest_;
    Ref<Actor> imitated_;
};

// Taps, drags and mashes with five fingers, presses the back key, and switches to another app and back.
class Toddler {
public:
    Toddler(Playtest& playtest, std::uint64_t seed) : playtest_(playtest), random_(seed) {}

    // One frame.
    void play();
    void let_go();

private:
    enum class Mood { watching, tapping, dragging, mashing };

    struct Touch {
        int frames_left = 0;  // 0: the finger is up
        Vec2 at;
        Vec2 towards;
    };

    bool chance(double share) { return random_.real(0, 1) < share; }
    Vec2 somewhere();
    void use_finger(int finger);

    Playtest& playtest_;
    Random random_;
    Mood mood_ = Mood::tapping;
    std::array<Touch, finger_count> touches_;
};

}  // namespace tt
