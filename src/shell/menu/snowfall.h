#pragma once

#include "core/actor.h"
#include "engine/graphics/particles.h"

namespace tt {

// The new year's snow, just in front of the menu's backdrop. It goes on falling through the daily reward.
class Snowfall : public Actor {
    OBJECT_TYPE(Snowfall, Actor, "snowfall");

    void on_create() override;
    void on_update() override { flakes_->update(); }
    void on_draw(Canvas& canvas) override { flakes_->draw(canvas); }
    void on_room_end() override;

    int flake_count() const { return flakes_->count(); }

private:
    void add_flakes();

    std::optional<ParticleSystem> flakes_;
    std::vector<ParticleKind> kinds_;
    Rect top_line_;
    Timer add_timer_{this, &Snowfall::add_flakes};
};

}  // namespace tt
