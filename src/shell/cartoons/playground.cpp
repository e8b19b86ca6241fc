/*
 * Drives the playground's figures, shared by the freeze and the thaw, by moving each from one
 * animation to the next with whichever names its skeleton has.
 */
#include "shell/cartoons/playground.h"

#include <algorithm>

namespace tt {
namespace {

constexpr Vec2 plants_place{512, 572};
constexpr double plants_depth = -20;

}  // namespace

void PlaygroundFigure::create_all(Game& game, std::initializer_list<const char*> slot_names, Start start) {
    double depth = 0;
    for (const char* name : slot_names) {
        // Each figure stands one step in front of the one before: five names get the depths 0 to
        // -4.
        game.create<PlaygroundFigure>(screen_centre, depth--, game.state<Sprites>().slot(name), start);
    }
}

void PlaygroundFigure::on_create() {
    set_sprite(character_);
    if (!skeleton().data()) {
        game().log.warning("A character of the playground has no skeleton and is left out");
        destroy();
    } else if (start_ == Start::playing) {
        play_any({"beforefreez", "freez"});
    } else {
        // The order is one of preference: the first animation that the skeleton has is played.
        play_any({"freez_2", "freez_1", "freez"});
    }
}

void PlaygroundFigure::on_animation_end() {
    if (animation() == "beforefreez") {
        play_any({"freez_1", "freez_2"});
    } else if (animation() == "unfreez") {
        // A thawed figure with no "loop" animation has nothing more to show and is removed.
        has_animation("loop") ? play("loop") : destroy();
    }
}

void PlaygroundFigure::play_any(std::initializer_list<const char*> names) {
    const auto known = std::ranges::find_if(names, [this](const char* name) { return has_animation(name); });
    // If none of the names is known, the figure keeps the animation it has.
    if (known != names.end()) play(*known);
}

void PlaygroundPlants::on_create() {
    position = plants_place;
    depth = plants_depth;
    set_sprite(slot("spr_frz_plant"));
}

}  // namespace tt
