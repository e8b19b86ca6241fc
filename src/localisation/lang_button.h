#pragma once

#include <string>

#include "core/buttons/buttons.h"

namespace tt {

constexpr double flag_scale = 0.8;

// The slot of a language's flag. The pressed one's name ends in "_p".
inline std::string flag_slot(std::string_view code) { return "spr_btn_lang_" + std::string(code); }

// One flag of the grid, with a badge that shows how its pack stands.
class FlagButton : public PictureButton {
    OBJECT_TYPE(FlagButton, PictureButton, "lang_button");

    explicit FlagButton(std::string code) : locale(std::move(code)) { snap_to_view_edge = false; }
    void on_create() override;
    void on_press() override;
    void on_draw(Canvas& canvas) override;

    const std::string locale;
    bool selected = false;
    bool loaded = false;
    bool online = false;
    bool blink = false;

private:
    void draw_halo(Canvas& canvas);
    void draw_badge(Canvas& canvas, Picture badge, double badge_scale) const;

    double blink_pos_ = 0;
};

}  // namespace tt
