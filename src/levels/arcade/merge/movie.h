#pragma once

#include "core/actor.h"

namespace tt {

// The squirrel bakes the recipe and then eats it, over the whole screen.
class KitchenMovie : public Actor {
    OBJECT_TYPE(KitchenMovie, Actor, "merge_back");

    KitchenMovie(int recipe, bool last, Callback on_end) : recipe_(recipe), last_(last), on_end_(std::move(on_end)) {}
    void on_create() override;
    void on_update() override;
    void on_animation_end() override;

private:
    void hear_baking();
    void hear_eating();
    void end();

    int recipe_;
    bool last_;
    Callback on_end_;
    bool eating_ = false;
    bool ended_ = false;
    SoundHandle oven_;
    SoundHandle chewing_;
};

}  // namespace tt
