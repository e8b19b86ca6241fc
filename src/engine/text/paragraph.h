#pragma once

#include <fribidi.h>

#include <string>
#include <vector>

#include "engine/text/font.h"

namespace tt {

// One paragraph with each character's direction, script and font worked out, from which lines are cut.
class Paragraph {
public:
    Paragraph(std::u32string text, FontShelf& fonts, const TextFormat& format);

    const std::u32string& text() const { return text_; }
    bool right_to_left() const { return FRIBIDI_IS_RTL(direction_); }
    std::u32string missing() const;

    // The characters from `begin` up to `end`, less trailing spaces, with the baseline starting at (0, 0).
    TextLayout::Line line(std::size_t begin, std::size_t end) const;

private:
    // Characters that agree in all of this are shaped together.
    struct Setting {
        FriBidiLevel level = 0;
        hb_script_t script = HB_SCRIPT_COMMON;
        Font* font = nullptr;
        bool operator==(const Setting&) const = default;
    };

    void find_directions();
    void choose_fonts(FontShelf& fonts);
    std::vector<Font::Run> runs_from_left(std::size_t begin, std::size_t end) const;

    std::u32string text_;
    TextFormat format_;
    std::vector<Setting> settings_;
    FriBidiParType direction_ = FRIBIDI_PAR_ON;
};

}  // namespace tt
