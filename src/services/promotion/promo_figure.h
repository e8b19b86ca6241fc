#pragma once

#include "core/touch/touch.h"

namespace tt {

// Where the menu shows another of our games: above its bottom row, a little left of the middle.
constexpr double promo_x = 500;
constexpr double promo_rise = 137;  // above the view's bottom

// Another of our games in the menu, in the tile that pops up ("show"), waits ("idle") and goes ("hide"). The library's
// icon and the promo server's button differ only in where the game comes from.
class PromoFigure : public Touchable {
    OBJECT_TYPE(PromoFigure, Touchable);

    void on_create() override;
    void on_animation_end() override;
    void on_press() override { on_tapped(); }
    void on_draw(Canvas& canvas) override;

protected:
    // False when the menu's skeleton is missing.
    bool has_skeleton() const { return bool(sprite()); }
    // Puts the game's picture in the tile, 280 wide in the skeleton. Null leaves the tile as it is.
    void set_icon(OwnedSprite picture);
    void show();
    void hide_now();
    // At the end of the present lap of "idle".
    void hide_after_lap() { hide_due_ = true; }

    virtual void on_tapped() = 0;
    // "hide" has ended.
    virtual void on_hidden() = 0;

private:
    static constexpr double icon_width = 280;
    static constexpr std::string_view icon_slot = "icon_2";

    OwnedSprite icon_;
    bool hide_due_ = false;
};

}  // namespace tt
