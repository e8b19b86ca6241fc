#pragma once

#include <array>
#include <limits>
#include <vector>

#include "engine/base/random.h"
#include "engine/graphics/effects.h"
#include "engine/graphics/sprite.h"

namespace tt {

class Canvas;

// Speeds and changes are per frame, angles in degrees.
struct ParticleKind {
    // Starts anywhere from `low` to `high`, changes every frame, and sways by up to `wiggle` either way.
    struct Value {
        double low = 0;
        double high = low;
        double change = 0;
        double wiggle = 0;
    };
    enum class Frames { first, random, once_over_life };

    SpriteRef sprite;
    Frames frames = Frames::first;
    Value size{1};
    Value life{100};
    Value speed;
    Value direction;
    Value angle;
    bool faces_motion = false;  // the angle is measured from the direction
    Vec2 gravity;
    std::array<double, 3> alpha{1, 1, 1};  // at birth, mid-life and the end
    Blend blend = Blend::normal;
    // One that ends above this line starts a new life where it is.
    double renewed_above = -std::numeric_limits<double>::infinity();
};

// Many small pictures that move by themselves. Its owner updates and draws it once a frame.
class ParticleSystem {
public:
    // Takes one seed from `random`, so that the number of particles never sways the game's dice.
    explicit ParticleSystem(Random& random);

    // Evenly over `area`, which may be a level line or a point.
    void burst(const ParticleKind& kind, const Rect& area, int count);
    void update();
    void draw(Canvas& canvas) const;

    void clear() { particles_.clear(); }
    int count() const { return static_cast<int>(particles_.size()); }

private:
    struct Particle {
        std::shared_ptr<const ParticleKind> kind;
        Vec2 position;
        double size, speed, direction, angle;
        double frame;        // as a share of the sprite's frames
        double sway_offset;  // so that they do not sway in step
        int life;
        int age = 0;

        double swayed(double value, const ParticleKind::Value& rule) const;
        void move();
    };

    Particle make(const std::shared_ptr<const ParticleKind>& kind, Vec2 position);

    Random random_;
    std::vector<Particle> particles_;
};

}  // namespace tt
