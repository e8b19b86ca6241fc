/*
 * Spawns, ages and draws particles. A burst makes them from a shared copy of their kind; each
 * update moves them, then renews or removes those whose life is over; drawing changes nothing. All
 * chance comes from the system's own generator, so the order of its draws decides what a seed
 * produces.
 */
#include "engine/graphics/particles.h"

#include <algorithm>

#include "engine/graphics/canvas.h"

namespace tt {
namespace {

constexpr double sway_period = 32;  // frames

// Two straight lines that meet at mid-life: with stops 0, 1, 0, progress 0.25 gives 0.5 and so
// does 0.75.
double alpha_at(const std::array<double, 3>& stops, double progress) {
    return progress < 0.5 ? lerp(stops[0], stops[1], progress * 2) : lerp(stops[1], stops[2], progress * 2 - 1);
}

}  // namespace

ParticleSystem::ParticleSystem(Random& random) : random_(random.between(0, 1'000'000'000)) {}

void ParticleSystem::burst(const ParticleKind& kind, const Rect& area, int count) {
    // One copy for the whole burst, so the caller's kind may change or go away while the particles
    // live.
    const auto shared = std::make_shared<const ParticleKind>(kind);
    for (int i = 0; i < count; ++i) {
        particles_.push_back(make(shared, {random_.real(area.left, area.right), random_.real(area.top, area.bottom)}));
    }
}

ParticleSystem::Particle ParticleSystem::make(const std::shared_ptr<const ParticleKind>& kind, Vec2 position) {
    const auto draw = [this](const ParticleKind::Value& value) { return random_.real(value.low, value.high); };
    // The fields are drawn in this order, so moving one changes the outcome of a seed. Life is at
    // least 1, because the frame and the alpha are found by dividing by it.
    return {.kind = kind,
            .position = position,
            .size = draw(kind->size),
            .speed = draw(kind->speed),
            .direction = draw(kind->direction),
            .angle = draw(kind->angle),
            .frame = kind->frames == ParticleKind::Frames::random ? random_.real(0, 1) : 0,
            .sway_offset = random_.real(0, sway_period),
            .life = std::max(1, static_cast<int>(std::lround(draw(kind->life))))};
}

void ParticleSystem::update() {
    for (Particle& particle : particles_) {
        particle.move();
        // Above means a smaller y. The renewed particle has age 0 and so survives the removal
        // below.
        const bool renews = particle.age >= particle.life && particle.position.y < particle.kind->renewed_above;
        if (renews) particle = make(particle.kind, particle.position);
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::draw(Canvas& canvas) const {
    for (const Particle& particle : particles_) {
        const ParticleKind& kind = *particle.kind;
        if (!kind.sprite) continue;
        const double heading = kind.faces_motion ? particle.direction : 0;
        const auto blended = canvas.with(kind.blend);
        canvas.draw(kind.sprite, particle.position,
                    {.frame = particle.frame * kind.sprite->frames(),
                     .scale = uniform(particle.swayed(particle.size, kind.size)),
                     .angle = heading + particle.swayed(particle.angle, kind.angle),
                     .alpha = alpha_at(kind.alpha, 1.0 * particle.age / particle.life)});
    }
}

double ParticleSystem::Particle::swayed(double value, const ParticleKind::Value& rule) const {
    // The sway is added to a value as it is used and never stored, so it cannot build up. With
    // offset 0 and a wiggle of 2, age 8 is a quarter period and adds 2.
    return rule.wiggle == 0 ? value : value + rule.wiggle * std::sin(2 * pi * (age + sway_offset) / sway_period);
}

void ParticleSystem::Particle::move() {
    ++age;
    // The share reaches 1 only at the end of life, when update renews or removes the particle, so
    // a drawn one stays within the sprite's frames.
    if (kind->frames == ParticleKind::Frames::once_over_life) frame = 1.0 * age / life;
    size = std::max(0.0, size + kind->size.change);
    speed = std::max(0.0, speed + kind->speed.change);
    direction += kind->direction.change;
    angle += kind->angle.change;
    // Gravity adds to the velocity, which is then turned back into speed and direction. Without it
    // this is skipped, so a particle at rest keeps its direction.
    if (kind->gravity != Vec2{}) {
        const Vec2 velocity = polar(speed, direction) + kind->gravity;
        speed = length(velocity);
        direction = direction_to({}, velocity);
    }
    position += polar(swayed(speed, kind->speed), swayed(direction, kind->direction));
}

}  // namespace tt
