/*
 * Turns runs of text into placed glyphs with HarfBuzz, and single glyphs into coverage bitmaps
 * with FreeType. FontShelf finds a font for a character, opens it at its first use and owns it.
 * The caller passes a run to shape, which answers in ems, and then hands the glyph indices to
 * paint, which works in pixels. Both apply the recipe's scale and swell, so the room between
 * letters grows along with their outlines.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>

#include "engine/base/log.h"

namespace tt {
namespace {

// In the order of fallback; cmake/fonts.cmake copies the files.
constexpr std::array<FontRecipe, 7> recipes{{
    {"Quicksand-Bold.ttf", HB_SCRIPT_LATIN, 1.0, 1.22, 0},
    {"Comfortaa-Bold.ttf", HB_SCRIPT_CYRILLIC, 0.94, 1.22, 0.012},
    {"Harmattan-Bold.ttf", HB_SCRIPT_ARABIC, 1.4, 1.55, 0.006},
    {"Lohit-Devanagari.ttf", HB_SCRIPT_DEVANAGARI, 1.05, 1.45, 0.017},
    {"Loma.otf", HB_SCRIPT_THAI, 1.05, 1.5, 0.008},
    {"wqy-microhei.ttc", HB_SCRIPT_HAN, 1.0, 1.3, 0.005},
    {"DejaVuSans.ttf", HB_SCRIPT_HEBREW, 0.95, 1.25, 0.010},
}};

constexpr double bold_swell = 0.011;
constexpr double subpixels = 64;  // FreeType counts in 64ths of a pixel

// Rounds to the nearest step: 1.5 pixels become 96.
FT_Pos to_subpixels(double pixels) { return std::lround(pixels * subpixels); }

void swell_outline(FT_Library library, FT_Glyph& glyph, double radius) {
    FT_Stroker pen = nullptr;
    if (FT_Stroker_New(library, &pen) != 0) return;
    FT_Stroker_Set(pen, to_subpixels(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border only, so letters grow outwards. The old glyph is freed and `glyph`
    // points to the new one; without a pen it stays as it was and is drawn thin.
    FT_Glyph_StrokeBorder(&glyph, pen, /*inside=*/0, /*destroy=*/1);
    FT_Stroker_Done(pen);
}

GlyphBitmap copy_bitmap(const FT_BitmapGlyphRec& glyph) {
    // FreeType measures the top upwards from the baseline, while here y grows downwards.
    GlyphBitmap copy{glyph.left, -glyph.top, static_cast<int>(glyph.bitmap.width), static_cast<int>(glyph.bitmap.rows)};
    for (int row = 0; row < copy.height; ++row) {
        // Rows in the source may be padded, so they are stepped by pitch. The copy is packed, with
        // exactly width times height bytes.
        const std::uint8_t* first = glyph.bitmap.buffer + std::ptrdiff_t{row} * glyph.bitmap.pitch;
        copy.coverage.insert(copy.coverage.end(), first, first + copy.width);
    }
    return copy;
}

}  // namespace

std::unique_ptr<Font> Font::open(FT_Library library, const std::filesystem::path& folder, const FontRecipe& recipe) {
    const std::string file = (folder / recipe.file).string();
    FT_Face face = nullptr;
    // Face 0 is opened here and again for HarfBuzz below. The two must agree, because paint uses
    // glyph indices that shape got from the other library.
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) return nullptr;

    // Both libraries map the file, so only the glyphs in use take memory.
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* tables = hb_face_create(blob, 0);
    hb_font_t* shaper = hb_font_create(tables);
    // HarfBuzz counts references: the font holds the face and the face holds the file, so only
    // shaper_ needs to be released later.
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
    return std::unique_ptr<Font>(new Font(recipe, face, shaper));
}

Font::~Font() {
    hb_font_destroy(shaper_);
    FT_Done_Face(face_);
}

bool Font::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper_, character, &glyph) != 0;
}

// A recipe with 0.012 gives 0.012 + 0.011 = 0.023 ems in bold, which is 2.3 pixels at 100 pixels
// an em.
double Font::swell(TextWeight weight) const { return recipe_.swell + (weight == TextWeight::bold ? bold_swell : 0); }

std::vector<Font::ShapedGlyph> Font::shape(std::u32string_view text, const Run& run, TextWeight weight) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), run.begin, static_cast<int>(run.end - run.begin));
    hb_buffer_set_script(buffer.get(), run.script);
    hb_buffer_set_direction(buffer.get(), run.right_to_left ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Young readers should see an f and an i, not one sign for both.
    const hb_feature_t no_ligatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    // Only Latin gets the feature; other scripts may need their ligatures to be written correctly.
    hb_shape(shaper_, buffer.get(), &no_ligatures, run.script == HB_SCRIPT_LATIN ? 1 : 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // With 1000 font units to the em and a scale of 1.4, an advance of 500 units becomes 0.7 ems.
    const double to_ems = recipe_.scale / face_->units_per_EM;
    // Swollen letters need more room, unless they are meant to touch.
    const bool joined = run.script == HB_SCRIPT_ARABIC || run.script == HB_SCRIPT_DEVANAGARI;
    const double spacing = joined ? 0 : swell(weight);

    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        const double advance = places[i].x_advance * to_ems;
        // The cluster is a position in the whole text, not in the run. Glyphs without an advance,
        // such as accents, get no spacing, or they would push the next letter away.
        glyphs.push_back({infos[i].codepoint,
                          infos[i].cluster,
                          {places[i].x_offset * to_ems, -places[i].y_offset * to_ems},
                          advance > 0 ? advance + spacing : advance});
    }
    return glyphs;
}

GlyphBitmap Font::paint(unsigned index, Vec2 origin, double em, TextWeight weight) {
    FT_Glyph glyph = nullptr;
    // With both resolutions 0 FreeType assumes 72 dots per inch, so a point is a pixel. Hinting is
    // off to keep the widths that shape reported, and embedded bitmaps are off because only
    // outlines can swell.
    if (FT_Set_Char_Size(face_, 0, to_subpixels(em * recipe_.scale), 0, 0) != 0 ||
        FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face_->glyph, &glyph) != 0) {
        return {};
    }
    if (swell(weight) > 0) swell_outline(face_->glyph->library, glyph, swell(weight) * em);

    // The fraction of the origin is kept, so a glyph can sit between pixels, and the bitmap's left
    // and top already include the origin.
    FT_Vector place{to_subpixels(origin.x), -to_subpixels(origin.y)};
    GlyphBitmap bitmap;
    // On success the outline is freed and `glyph` becomes the bitmap; on failure it is still the
    // outline. The release below fits either case, the cast only the first.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &place, /*destroy=*/1) == 0) {
        bitmap = copy_bitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

FontShelf::FontShelf(std::filesystem::path folder, Log& log) : folder_(std::move(folder)), log_(log) {}

FontShelf::~FontShelf() {
    // Fonts must go before the library, which frees any faces still open; their destructors would
    // then release them a second time.
    fonts_.clear();
    if (library_) FT_Done_FreeType(library_);
}

Font* FontShelf::font_for(char32_t character, hb_script_t script) {
    const auto having_it = [&](const FontRecipe& recipe) {
        Font* font = opened(recipe);
        return font && font->has(character) ? font : nullptr;
    };
    // A script without a recipe, such as that of digits and spaces, goes straight to the order of
    // fallback.
    if (const auto own = std::ranges::find(recipes, script, &FontRecipe::script); own != recipes.end()) {
        if (Font* font = having_it(*own)) return font;
    }
    for (const FontRecipe& recipe : recipes) {
        if (Font* font = having_it(recipe)) return font;
    }
    return nullptr;
}

Font* FontShelf::opened(const FontRecipe& recipe) {
    // The empty entry stays when opening fails, so a bad file is reported once and not tried again
    // for every character.
    const auto [place, first_use] = fonts_.try_emplace(recipe.file);
    if (first_use) {
        if (library_ || FT_Init_FreeType(&library_) == 0) place->second = Font::open(library_, folder_, recipe);
        if (!place->second) log_.fault("missing or damaged font " + std::string(recipe.file));
    }
    return place->second.get();
}

}  // namespace tt
