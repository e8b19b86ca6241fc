/*
 * Prepares a text once and then lays out any stretch of it as a line. The constructor gives each
 * character a direction level, a script and a font; line groups equal neighbours into runs, puts
 * these in the order they are seen and shapes them one after another. Positions count characters
 * of the whole text throughout.
 */
#include "engine/text/paragraph.h"

#include <algorithm>

#include "engine/text/line_breaker.h"

namespace tt {

Paragraph::Paragraph(std::u32string text, FontShelf& fonts, const TextFormat& format)
    : text_(std::move(text)), format_(format), settings_(text_.size()) {
    if (text_.empty()) return;
    find_directions();
    choose_fonts(fonts);
}

void Paragraph::find_directions() {
    const auto* characters = reinterpret_cast<const FriBidiChar*>(text_.data());
    const auto count = static_cast<FriBidiStrIndex>(text_.size());
    std::vector<FriBidiCharType> types(count);
    std::vector<FriBidiBracketType> brackets(count);
    std::vector<FriBidiLevel> levels(count);
    fribidi_get_bidi_types(characters, count, types.data());
    fribidi_get_bracket_types(characters, count, types.data(), brackets.data());
    // Zero means failure, and the levels then stay as they were. direction_ goes in as a wish and
    // comes back as the direction found.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction_, levels.data()) == 0) {
        return;
    }
    for (std::size_t i = 0; i < text_.size(); ++i) settings_[i].level = levels[i];
}

void Paragraph::choose_fonts(FontShelf& fonts) {
    for (std::size_t i = 0; i < text_.size(); ++i) {
        Setting& setting = settings_[i];
        const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), text_[i]);
        // A comma after a Hebrew word takes on the Hebrew script, and so does a space after that
        // comma. At the very start there is nothing to follow, so the character keeps its own
        // script.
        const bool follows = i > 0 && (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED);
        setting.script = follows ? settings_[i - 1].script : script;
        // Digits, spaces and punctuation look the same in every language; a mark must share its letter's font.
        setting.font = fonts.font_for(text_[i], is_mark(text_[i]) ? setting.script : script);
    }
}

std::u32string Paragraph::missing() const {
    std::u32string characters;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        if (!settings_[i].font) characters += text_[i];
    }
    return characters;
}

std::vector<Font::Run> Paragraph::runs_from_left(std::size_t begin, std::size_t end) const {
    std::vector<Font::Run> runs;
    int deepest = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const Setting& setting = settings_[i];
        // A run must not mix fonts, since line takes the font of its first character for all of
        // it. Odd levels read from right to left.
        if (i == begin || setting != settings_[i - 1]) runs.push_back({i, i, setting.script, setting.level % 2 == 1});
        runs.back().end = i + 1;
        deepest = std::max<int>(deepest, setting.level);
    }
    // Each level of embedding turns round whatever lies within it.
    for (int level = deepest; level > 0; --level) {
        // Runs A B C D E with levels 0 1 2 1 0: level 2 turns C alone, level 1 turns B C D, which
        // gives A D C B E. Going from the deepest level outwards is what keeps nested parts
        // readable.
        const auto within = [&](const Font::Run& run) { return settings_[run.begin].level >= level; };
        for (auto last = runs.begin(); last != runs.end();) {
            const auto first = std::find_if(last, runs.end(), within);
            last = std::find_if_not(first, runs.end(), within);
            std::reverse(first, last);
        }
    }
    return runs;
}

TextLayout::Line Paragraph::line(std::size_t begin, std::size_t end) const {
    while (end > begin && text_[end - 1] == U' ') --end;
    TextLayout::Line line{.text = text_.substr(begin, end - begin)};
    for (const Font::Run& run : runs_from_left(begin, end)) {
        Font* font = settings_[run.begin].font;
        // Characters without a font take up no room; missing() lists them.
        if (!font) continue;
        // The whole text is passed, so glyph.character is a position in text_, not in the trimmed
        // line.
        for (const auto& glyph : font->shape(text_, run, format_.weight)) {
            // The offset shifts this glyph only; the next one starts from the advance.
            const Vec2 origin = Vec2{line.width, 0} + glyph.offset * format_.size;
            line.glyphs.push_back({font, glyph.index, glyph.character, origin});
            line.width += glyph.advance * format_.size;
        }
    }
    return line;
}

}  // namespace tt
