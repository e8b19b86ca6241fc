#pragma once

#include "baker/rig/keys.h"
#include "baker/rig/rig.h"

namespace tt::bake {

// A movement known by name.
struct Motion {
    enum class Kind {
        swinging,  // repeats; within a range it eases in and out
        leaping,   // repeats, resting at the end of each turn
        dying,     // repeats ever more weakly
        lasting,   // runs once, and its two ends hold before and after
    };

    struct Effect {
        Channel channel;
        // An offset, or a factor for scale and alpha. `turn` runs from 0 to 1.
        double (*at)(double turn, double amount);
    };

    Kind kind;
    double usual_amount;
    double usual_period;  // in frames; 0 for once in its range
    std::vector<Effect> effects;
};

const Motion* find_motion(const std::string& name);

// How a line asks for a motion.
struct Performance {
    double amount = 0;
    Range range;
    bool throughout = false;
    double times = 1;
    double phase = 0;
    double delay = 0;
};

Wave perform(Motion::Kind kind, const Motion::Effect& effect, const Performance& performance);

// Whether offsets multiply this channel rather than add to it.
bool is_factor(Channel channel);

}  // namespace tt::bake
