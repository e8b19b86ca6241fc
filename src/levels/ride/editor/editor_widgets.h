#pragma once

#include <string>

#include "core/touch/touch.h"

namespace tt {

class RoadEditor;

// A mark that the road climbs or falls towards: dragged freely, and removed by a press with Shift held.
class HeightAnchor : public Touchable {
    OBJECT_TYPE(HeightAnchor, Touchable, "platformer_debug_anchor");

    static constexpr double radius = 16;

    void on_create() override;
    void on_destroy() override;
    void on_press() override;
    void on_update() override;
    void on_global_release() override;
    bool is_hit(Vec2 point) const override;
    bool awaits_touch() const override { return false; }
    void on_draw(Canvas& canvas) override;

private:
    RoadEditor* editor() const;

    bool dragged_ = false;
    Vec2 offset_;
    // While it is dragged the road follows twice a second, not every frame.
    Timer recompute_timer_{this, &HeightAnchor::recompute_while_dragged};
    void recompute_while_dragged();
};

// Behind everything: a click on the empty screen with Ctrl held puts an anchor there.
class AnchorCatcher : public Touchable {
    OBJECT_TYPE(AnchorCatcher, Touchable, "platformer_debug_ancor_factory");

    void on_create() override { held_on_screen = true; }
    bool is_hit(Vec2) const override { return true; }
    bool awaits_touch() const override { return false; }
    void on_release() override;
    void on_draw(Canvas&) override {}
};

// A plus or a minus for the road's length or its pieces' parts; the plus tells the number. Made under the names
// below.
class StepButton : public Touchable {
    OBJECT_TYPE(StepButton, Touchable);

    enum class Changes { length, parts };

    StepButton(Changes changes, int by) : changes_(changes), by_(by) {}
    void on_create() override;
    void on_press() override;
    bool awaits_touch() const override { return false; }
    void on_draw(Canvas& canvas) override;

private:
    Changes changes_;
    int by_;
};

extern const TypeName<StepButton> road_length_button;
extern const TypeName<StepButton> road_parts_button;

// A strip at the top with the road's profile as far as the view has come; a finger on it takes the view there.
class RoadMiniMap : public Touchable {
    OBJECT_TYPE(RoadMiniMap, Touchable, "platformer_debug_road_progress");

    static constexpr Vec2 panel{200, 30};

    void on_create() override;
    void on_update() override;
    bool is_hit(Vec2 point) const override;
    bool awaits_touch() const override { return false; }
    void on_draw(Canvas& canvas) override;

    Rect area() const;  // its top left corner at its position
};

class EditorSky : public Actor {
    OBJECT_TYPE(EditorSky, Actor, "platformer_debug_sky");

    void on_draw(Canvas& canvas) override;
};

}  // namespace tt
