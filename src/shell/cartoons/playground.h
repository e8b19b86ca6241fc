#pragma once

#include <initializer_list>

#include "core/actor.h"

namespace tt {

// The playground freezes at the end of the intro and thaws in the outro.
constexpr double playground_depth = 10;

// A child or an animal of the playground.
class PlaygroundFigure : public Actor {
    OBJECT_TYPE(PlaygroundFigure, Actor, "frz_ch");

    enum class Start { playing, frozen };

    // The later ones stand in front.
    static void create_all(Game& game, std::initializer_list<const char*> slot_names, Start start);

    PlaygroundFigure(SpriteRef character, Start start) : character_(std::move(character)), start_(start) {}
    void on_create() override;
    void on_animation_end() override;

    void thaw() { play("unfreez"); }

private:
    // Plays the first of these that the skeleton has.
    void play_any(std::initializer_list<const char*> names);

    SpriteRef character_;
    Start start_;
};

// The plants along the playground's near edge.
class PlaygroundPlants : public Actor {
    OBJECT_TYPE(PlaygroundPlants, Actor, "frz_fg");

    void on_create() override;
};

}  // namespace tt
