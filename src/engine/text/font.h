#pragma once

#include <hb.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/typesetter.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace tt {

// How one font file is made to match the others. Lengths are in ems of the text.
struct FontRecipe {
    std::string_view file;
    hb_script_t script;  // the one it is chosen for first
    double scale;
    double line_height;
    double swell;  // outlines grow by this with a round pen, which gives square faces soft corners
};

// How much of each pixel a glyph covers, and where its top left pixel lies.
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

class Font {
public:
    struct ShapedGlyph {
        unsigned index;
        std::size_t character;
        Vec2 offset;
        double advance;
    };
    struct Run {
        std::size_t begin;
        std::size_t end;
        hb_script_t script;
        bool right_to_left;
    };

    // Nothing for a missing or damaged file.
    static std::unique_ptr<Font> open(FT_LibraryRec_* library, const std::filesystem::path& folder,
                                      const FontRecipe& recipe);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    bool has(char32_t character) const;
    double line_height() const { return recipe_.line_height; }
    // From left to right, in ems. The text around the run decides how its ends join.
    std::vector<ShapedGlyph> shape(std::u32string_view text, const Run& run, TextWeight weight) const;
    // `origin` and `em` are in pixels.
    GlyphBitmap paint(unsigned index, Vec2 origin, double em, TextWeight weight);

private:
    Font(const FontRecipe& recipe, FT_FaceRec_* face, hb_font_t* shaper)
        : recipe_(recipe), face_(face), shaper_(shaper) {}
    double swell(TextWeight weight) const;

    FontRecipe recipe_;
    FT_FaceRec_* face_;
    hb_font_t* shaper_;
};

// The game's fonts. Each is opened when a text first needs it.
class FontShelf {
public:
    FontShelf(std::filesystem::path folder, Log& log);
    FontShelf(const FontShelf&) = delete;
    FontShelf& operator=(const FontShelf&) = delete;
    ~FontShelf();

    // The script's own font where it has the character, else the first that does, else none.
    Font* font_for(char32_t character, hb_script_t script);

private:
    Font* opened(const FontRecipe& recipe);

    std::filesystem::path folder_;
    Log& log_;
    FT_LibraryRec_* library_ = nullptr;
    std::map<std::string_view, std::unique_ptr<Font>> fonts_;
};

}  // namespace tt
