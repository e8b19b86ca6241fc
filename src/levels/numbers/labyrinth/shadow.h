#pragma once

#include <optional>

#include "core/actor.h"
#include "levels/numbers/common/tracing/reveal_mask.h"

namespace tt {

// The lit labyrinth over the dark one, seen only where the vehicle and the brushes have uncovered it.
class LabyrinthShadow : public Actor {
    OBJECT_TYPE(LabyrinthShadow, Actor, "lab_shadow");

    // The first labyrinth also draws its dark maze where nothing is uncovered yet.
    LabyrinthShadow(SpriteRef lit, SpriteRef dark) : lit_(std::move(lit)), dark_(std::move(dark)) {}
    void on_create() override { mask_.emplace(game()); }
    void on_draw(Canvas& canvas) override;

    RevealMask& mask() { return *mask_; }

private:
    SpriteRef lit_;
    SpriteRef dark_;
    std::optional<RevealMask> mask_;
};

// Walks a stretch of the labyrinth and uncovers it as it goes, then vanishes.
class RevealWalk : public Actor {
    OBJECT_TYPE(RevealWalk, Actor, "lab_shadow_maker");

    struct Stroke {
        double radius = 50;
        double growth = 0;                        // of the radius at each print
        std::optional<double> half_disc_heading;  // whole discs without one
    };

    RevealWalk(Ref<LabyrinthShadow> shadow, Stroke stroke, Path way, double speed)
        : shadow_(std::move(shadow)), stroke_(stroke), way_(std::move(way)), speed_(speed) {}
    void on_create() override;
    void on_path_end() override { destroy(); }

private:
    void print();

    Ref<LabyrinthShadow> shadow_;
    Stroke stroke_;
    Path way_;
    double speed_;
    Timer print_timer_{this, &RevealWalk::print};
};

}  // namespace tt
