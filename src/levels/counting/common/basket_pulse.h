#pragma once

namespace tt {

// How a basket answers when something lands in it: it swells, shrinks and settles, in 11 frames.
class BasketPulse {
public:
    static constexpr double rest_scale = 0.45;

    // Has no effect while it shrinks.
    void start();
    void update();

    double scale() const { return scale_; }
    // Whether the next update shrinks it.
    bool is_shrinking() const { return stage_ == Stage::shrinking; }

private:
    enum class Stage { settling, swelling, shrinking };

    Stage stage_ = Stage::settling;
    double scale_ = rest_scale;
};

}  // namespace tt
