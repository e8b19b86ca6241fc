#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/world/figure.h"

namespace tt {

// Acts at given frames of one animation, once each time that animation is started: a sound where a foot lands.
class FrameMarks {
public:
    struct Mark {
        double frame;
        std::function<void()> action;
    };

    FrameMarks(std::string animation, std::vector<Mark> marks)
        : animation_(std::move(animation)), marks_(std::move(marks)) {}

    // When the figure starts the animation.
    void arm() { next_ = 0; }
    // In every update after the animation has advanced.
    void check(const Figure& figure);
    bool armed() const { return next_ < marks_.size(); }

private:
    std::string animation_;
    std::vector<Mark> marks_;
    std::size_t next_ = std::size_t(-1);
};

}  // namespace tt
