#pragma once

#include <optional>

#include "core/touch/touch.h"
#include "engine/graphics/surface.h"
#include "levels/numbers/fog/wipe_grid.h"

namespace tt {

// The fog over the water, which any finger wipes away. It takes no press, so everything under it stays touchable.
class FogLayer : public Touchable {
    OBJECT_TYPE(FogLayer, Touchable, "g0_tuman_lodka");

    struct Listeners {
        Callback touched;  // any finger, in any stage
        Callback lifted;
        Callback cleared;  // once
    };

    explicit FogLayer(Listeners listeners) : listeners_(std::move(listeners)) {}
    void on_create() override;
    void on_global_press() override;
    void on_global_release() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    bool is_hit(Vec2 /*point*/) const override { return false; }
    bool awaits_touch() const override { return false; }

    bool is_shown() const { return !cleared_; }
    const std::optional<WipeGrid>& grid() const { return grid_; }

    static constexpr double stamp_radius = 80;
    static constexpr double clear_percent = 65;

private:
    void wipe_towards(Vec2 target);
    void stamp(Vec2 at);
    void check_coverage();

    Listeners listeners_;
    Surface surface_;
    std::optional<WipeGrid> grid_;
    int finger_ = 0;
    bool wiping_ = false;
    Vec2 last_stamp_;
    std::optional<Vec2> last_painted_;
    int frames_since_check_ = 0;
    bool cleared_ = false;
};

}  // namespace tt
