#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/actor.h"
#include "levels/numbers/common/tracing/reveal_mask.h"

namespace tt {

class TracedNumber;

// Where one skin of a traced number is seen.
enum class Shown { nowhere, everywhere, where_traced, where_untraced };

// A skin that lies over the number, such as its mud or its face. It has a depth of its own and the number's pose.
class NumberLayer : public Actor {
    OBJECT_TYPE(NumberLayer, Actor);

    NumberLayer(Ref<TracedNumber> number, std::string skin) : number_(std::move(number)), skin_(std::move(skin)) {}
    void on_draw(Canvas& canvas) override;

    Shown shown = Shown::everywhere;

private:
    Ref<TracedNumber> number_;
    std::string skin_;
};

// The number that a tool works on. Its own skin is the clean one.
class TracedNumber : public Actor {
    OBJECT_TYPE(TracedNumber, Actor);

    static constexpr Vec2 home{512, 256};  // where it lies under its trace

    TracedNumber() { depth = -1; }
    void on_create() override { mask_.emplace(game()); }
    void on_draw(Canvas& canvas) override { draw_skin(canvas, "1", shown); }
    void on_animation_end() override;
    void on_update() override;
    void on_destroy() override;

    // Plays an animation once.
    void perform(std::string_view name, Callback on_end);
    // Takes the pose that its trace fits, with nothing traced yet. Its arms and eyes go on living.
    void hold_still();
    // Its own laugh.
    void laugh() const;
    // Its own skin alone, with no layer over it.
    void strip_layers();

    RevealMask& traced() { return *mask_; }
    void draw_skin(Canvas& canvas, std::string_view skin, Shown where);

    Shown shown = Shown::everywhere;

protected:
    Ref<NumberLayer> add_layer(const TypeName<NumberLayer>& name, std::string skin, double in_front_by) {
        const Ref<NumberLayer> layer = create(name, position, depth - in_front_by, this, std::move(skin));
        layers_.push_back(layer);
        return layer;
    }

private:
    std::optional<RevealMask> mask_;
    std::vector<Ref<NumberLayer>> layers_;
    Callback on_performed_;
};

}  // namespace tt
