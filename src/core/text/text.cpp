/*
 * Turns strings into sprites and draws them. A text is first laid out at an em size and wrap
 * width, and only then rendered, so the fitting loop can measure many sizes and make one picture.
 * Sprites for a caller to keep are made anew at each call, while texts for draw handlers go
 * through a cache in the game-wide state. Colour, scale, angle and alpha are applied when drawing,
 * so changing them needs no new picture.
 */
#include "core/text/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "core/logging.h"
#include "engine/game.h"
#include "engine/text/typesetter.h"

namespace tt {
namespace {

// Enough to stay sharp when a camera zooms in or the window grows.
constexpr double least_pixels_per_unit = 2;
// The count at which old entries start to be dropped. It is no hard cap: texts drawn in this frame
// or the last one stay, however many they are.
constexpr std::size_t texts_kept = 128;

TextFormat format_of(TextStyle style, double size, double wrap_width) {
    const bool light = style == TextStyle::plain || style == TextStyle::link;
    return {.size = size,
            .weight = light ? TextWeight::regular : TextWeight::bold,
            .wrap_width = wrap_width,
            .underlined = style == TextStyle::link};
}

// The game's fonts, and the texts that were drawn lately.
class Texts {
public:
    explicit Texts(Game& game) : game_(game), typesetter_(game.assets / "fonts", game.log) {
        // A room starts with an empty cache. The handler captures `this`, so the object must keep
        // its address while the signal can fire.
        game.rooms.entering.connect([this](int /*room*/) { recent_.clear(); });
    }

    TextLayout layout(std::string_view text, const TextFormat& format) { return typesetter_.layout(text, format); }

    OwnedSprite sprite_of(std::string_view text, const TextLayout& layout) const {
        // The text is still rendered after the report. For a cached text the report comes when its
        // entry is made, not at every draw.
        if (!layout.missing.empty()) game_.log.fault(fmt::format("no font has all the letters of \"{}\"", text));
        const double density = std::max(least_pixels_per_unit, game_.graphics.pixels_per_unit());
        const auto [image, covers] = typesetter_.render(layout, density);
        // The sprite takes its size from the layout and not from the image, so the density changes
        // the sharpness and not the size of the text.
        return game_.graphics.make_sprite(image, layout.size, covers);
    }

    SpriteRef lettered(std::string_view text, const Lettering& lettering) {
        const TextAlign align = lettering.anchor.x == 0 ? TextAlign::start : TextAlign::centre;
        // The anchor is not in the key, only the alignment that follows from it. Anchors (0.5,
        // 0.5) and (1, 0) both centre the lines and so share an entry, which is why the origin is
        // set again at each call below.
        const Key key{text, lettering.size, lettering.wrap_width, align};
        if (!recent_.contains(key)) {
            // This must come before the insertion: a new entry has `drawn_on` 0 until it is
            // stamped below, and would be dropped at once.
            forget_the_unused();
            const TextFormat format{lettering.size, TextWeight::bold, align, lettering.wrap_width};
            // The right side is evaluated first, so if the rendering throws, no entry without a
            // sprite is left behind.
            recent_[key].sprite = sprite_of(text, layout(text, format));
        }
        Recent& recent = recent_.at(key);
        recent.drawn_on = game_.frame();
        recent.sprite->set_origin(recent.sprite->size() * lettering.anchor);
        return recent.sprite;
    }

private:
    using Key = std::tuple<std::string, double, double, TextAlign>;
    struct Recent {
        OwnedSprite sprite;
        long drawn_on = 0;
    };

    void forget_the_unused() {
        if (recent_.size() < texts_kept) return;
        // Texts not yet reached in this frame's drawing still carry the last frame's number, hence
        // the margin of one. In frame 100, an entry from 99 stays and one from 98 goes.
        std::erase_if(recent_, [this](const auto& entry) { return entry.second.drawn_on < game_.frame() - 1; });
    }

    Game& game_;
    Typesetter typesetter_;
    std::map<Key, Recent> recent_;
};

// Size and wrap width are already in the picture, and the anchor is in its origin, so none of them
// appears here.
Look look_of(const Lettering& lettering) {
    return {0, uniform(lettering.scale), lettering.angle, lettering.colour, lettering.alpha};
}

}  // namespace

OwnedSprite text_to_sprite(Game& game, std::string_view text, double size, TextStyle style, double wrap_width) {
    Texts& texts = game.state<Texts>();
    return texts.sprite_of(text, texts.layout(text, format_of(style, size, wrap_width)));
}

// Tries one size after another: 20, 19, 18 and so on. At the smallest size the text is accepted
// even if it does not fit, which is what ends the loop.
OwnedSprite fitted_text(Game& game, std::string_view text, double size, TextStyle style, double max_width,
                        double max_height) {
    Texts& texts = game.state<Texts>();
    while (true) {
        const TextLayout layout = texts.layout(text, format_of(style, size, max_width));
        // The width needs no comparison, as the layout already wraps at `max_width`; a word too
        // long for a line shows up as a split word.
        const bool fits = !layout.splits_word && layout.size.y <= max_height;
        if (fits || size <= smallest_text_size) return texts.sprite_of(text, layout);
        size -= 1;
        log_debug(game, fmt::format("text size {}: {:.0f} x {:.0f} did not fit {} x {}", size, layout.size.x,
                                    layout.size.y, max_width, max_height));
    }
}

void draw_text(Game& game, Canvas& canvas, Vec2 position, std::string_view text, const Lettering& lettering) {
    canvas.draw(game.state<Texts>().lettered(text, lettering), position, look_of(lettering));
}

void draw_outlined_text(Game& game, Canvas& canvas, Vec2 position, std::string_view text, Colour outline_colour,
                        const Lettering& lettering) {
    std::string lines(text);
    std::ranges::replace(lines, '#', '\n');
    draw_outlined(canvas, game.state<Texts>().lettered(lines, lettering), position, outline_colour, look_of(lettering));
}

void draw_outlined(Canvas& canvas, const SpriteRef& text, Vec2 position, Colour outline_colour, const Look& look) {
    Look outline = look;
    outline.colour = outline_colour;
    // The offsets are added to the position, so the outline stays one unit out whatever the scale
    // of the text. The text itself must be drawn last to lie on top.
    for (const Vec2 offset : Rect{-1, -1, 1, 1}.corners()) canvas.draw(text, position + offset, outline);
    canvas.draw(text, position, look);
}

}  // namespace tt
