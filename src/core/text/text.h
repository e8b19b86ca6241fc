#pragma once

#include <string_view>

#include "engine/graphics/canvas.h"

namespace tt {

class Game;

enum class TextStyle {
    button = 4,
    title = 5,
    plain = 6,
    question = 13,
    caption = 14,
    link = 22,  // underlined
};

// The text in centred lines no wider than `wrap_width`, as a white picture with its origin in the middle. `size` is
// that of the em. A character that no font has is reported as a fault.
OwnedSprite text_to_sprite(Game& game, std::string_view text, double size, TextStyle style, double wrap_width);

// The same at the largest size, up to `size`, at which it fits the box with every word whole.
OwnedSprite fitted_text(Game& game, std::string_view text, double size, TextStyle style, double max_width,
                        double max_height);
constexpr double smallest_text_size = 6;

// The size of the game's own lettering, for counters, prices and numerals.
constexpr double default_font = 36;

// How `draw_text` sets and draws a text.
struct Lettering {
    Colour colour = white;
    double size = default_font;
    double scale = 1;  // may change every frame at no cost, unlike the size
    double angle = 0;
    double alpha = 1;
    Vec2 anchor{0.5, 0.5};  // the point of the text that goes to the position: (0, 0) is its top left corner
    double wrap_width = 0;  // before scaling; 0 never wraps
};

// For draw handlers: a text that was drawn lately is not set again, so a changing number costs next to nothing.
//
//     draw_text(game(), canvas, position, to_text(nuts), {.colour = text_brown});
void draw_text(Game& game, Canvas& canvas, Vec2 position, std::string_view text, const Lettering& lettering = {});

// The same with an outline. A "#" breaks the line.
void draw_outlined_text(Game& game, Canvas& canvas, Vec2 position, std::string_view text, Colour outline_colour,
                        const Lettering& lettering = {});

// A text picture over four copies of itself, each one unit off diagonally.
void draw_outlined(Canvas& canvas, const SpriteRef& text, Vec2 position, Colour outline_colour, const Look& look = {});

constexpr Colour text_brown{131, 51, 0};

}  // namespace tt
