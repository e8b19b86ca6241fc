#pragma once

#include "core/actor.h"

namespace tt {

// What a rescue lays out its pieces on, drawn in the scene's own style at the right edge: it slides in from there.
class SideBar : public Actor {
    OBJECT_TYPE(SideBar, Actor, "g2_bar");

    explicit SideBar(SpriteRef picture, Callback when_shown = {})
        : picture_(std::move(picture)), when_shown_(std::move(when_shown)) {}
    void on_create() override;
    void on_update() override;

    // Slides out and is gone.
    void hide() { hiding_ = true; }

private:
    void place();

    SpriteRef picture_;
    Callback when_shown_;
    double shown_ = 0;
    bool hiding_ = false;
};

}  // namespace tt
