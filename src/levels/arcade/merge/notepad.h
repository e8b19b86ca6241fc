#pragma once

#include <string>
#include <vector>

#include "core/actor.h"
#include "levels/arcade/merge/recipes.h"

namespace tt {

// The recipe on the right: each ingredient's picture, how many it needs, and a box ticked once it is done.
class Notepad : public Actor {
    OBJECT_TYPE(Notepad, Actor);

    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    // Slides in from beyond the right edge with a new recipe.
    void show(const Recipe& recipe);
    void slide_in() { target_x_ = shown_x(); }
    void hide() { target_x_ = hidden_x(); }
    void tick(const std::string& type);

    Vec2 line_place(const std::string& type) const;
    double x() const { return x_; }

    static constexpr double y = 268;

private:
    struct Line {
        Ingredient ingredient;
        bool ticked = false;
        Ref<Actor> picture;
    };

    double half_width() const;
    double shown_x() const;
    double hidden_x() const;

    std::vector<Line> lines_;
    double x_ = 0;
    double target_x_ = 0;
};

}  // namespace tt
