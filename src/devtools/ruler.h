#pragma once

#include "core/actor.h"

namespace tt {

// The pointer's room coordinates in a box beside it, for placing things by eye. F2 or the menu key shows and hides it.
class CoordinateRuler : public Actor {
    OBJECT_TYPE(CoordinateRuler, Actor, "rulers");

    CoordinateRuler() { persistent = true; }
    void on_key(std::string_view key) override;
    void on_draw(Canvas& canvas) override;
    std::vector<Field> fields() override;

    // Where the box goes for a pointer there: beside it, or to its left or above it at the view's edges.
    Rect box_for(Vec2 pointer, const Rect& view) const;

    double width = 180;
    double height = 100;
    double border = 4;
    bool shows = false;
};

}  // namespace tt
