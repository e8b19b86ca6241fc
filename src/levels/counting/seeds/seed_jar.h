#pragma once

#include <optional>
#include <vector>

#include "core/touch/touch.h"

namespace tt {

// Fades by the steps that the seed levels use: out in 20 frames, in over 40.
class Fade {
public:
    void in(double& alpha) {
        alpha = 0;
        target_ = 1;
    }
    void out() { target_ = 0; }
    // True on the frame on which it has gone.
    bool update(double& alpha);
    bool fading_in(double alpha) const { return target_ == 1 && alpha < 1; }

private:
    std::optional<double> target_;
};

// Where a level's seeds settle: a layer 10 units higher each task, spread across the jar.
struct SeedLayers {
    double middle_x;
    // Offsets from `middle_x` that keep a seed clear of the glass's walls, wide enough for a task's ten seeds to lie
    // side by side and be counted.
    int spread_left;
    int spread_right;
    double base_y;
    bool fade = false;  // with the jar, to let the finished sum be read
};

// Glass that holds the seeds. It takes touches but does nothing with them, so that nothing behind it is tapped.
class SeedJar : public Touchable {
    OBJECT_TYPE(SeedJar, Touchable);

    struct Seed {
        Vec2 at;
        double angle;
    };

    // `kept` are seeds that lie in it from the start; it draws them under its glass.
    explicit SeedJar(double size, std::vector<Seed> kept = {}) : size_(size), kept_(std::move(kept)) {}
    void on_create() override;
    void on_update() override { fade_.update(alpha); }
    void on_draw(Canvas& canvas) override;

    void fade_in() { fade_.in(alpha); }
    void fade_out() { fade_.out(); }
    // The first of its own seeds is taken out.
    void give_seed();
    int kept_seeds() const { return static_cast<int>(kept_.size()); }

private:
    double size_;
    std::vector<Seed> kept_;
    Fade fade_;
};

// A seed poured from a sack. It drops straight to its place in the jar and stays there.
class FallingSeed : public Touchable {
    OBJECT_TYPE(FallingSeed, Touchable);

    explicit FallingSeed(Vec2 target) : target_(target) {}
    void on_create() override;
    void on_update() override { fade_.update(alpha); }

    void fade_in() { fade_.in(alpha); }
    void fade_out() { fade_.out(); }

private:
    Vec2 target_;
    Fade fade_;
};

}  // namespace tt
