#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/graphics/image.h"

namespace tt {

class Font;
class FontShelf;
class LineBreaker;
class Log;

enum class TextWeight { regular, bold };
// `start` and `end` follow each paragraph's reading direction.
enum class TextAlign { start, centre, end };

struct TextFormat {
    double size = 20;  // of the em, in room units
    TextWeight weight = TextWeight::regular;
    TextAlign align = TextAlign::centre;
    double wrap_width = 0;  // 0 never wraps
    bool underlined = false;
};

// A text set in lines, in room units from its top left corner. It refers to its typesetter's fonts.
struct TextLayout {
    struct Glyph {
        Font* font;
        unsigned index;
        std::size_t character;  // counted from the start of its paragraph
        Vec2 origin;
    };
    struct Line {
        std::u32string text;        // in reading order
        std::vector<Glyph> glyphs;  // from left to right
        double left = 0;
        double width = 0;
        double baseline = 0;
    };

    TextFormat format;
    Vec2 size;
    std::vector<Line> lines;
    std::u32string missing;    // characters that no font has
    bool splits_word = false;  // a word was wider than the wrap width and had to be cut
};

// White letters on a clear ground. Accents and tails may reach out of the layout, so `covers` says where the pixels
// lie.
struct TextImage {
    Image image;
    Rect covers;
};

// Shapes, wraps and paints UTF-8 text in every script of the game. "\n" starts a new paragraph.
class Typesetter {
public:
    Typesetter(const std::filesystem::path& font_folder, Log& log);
    ~Typesetter();

    TextLayout layout(std::string_view text, const TextFormat& format);
    TextImage render(const TextLayout& layout, double pixels_per_unit) const;

private:
    std::unique_ptr<FontShelf> fonts_;
    std::unique_ptr<LineBreaker> breaker_;
};

}  // namespace tt
