/*
 * Turns UTF-8 text into placed glyphs, and those into a white image whose alpha holds the letters.
 * layout() cuts the decoded text into paragraphs and wraps them by measuring candidate lines,
 * whose baselines start at (0, 0). Lines get their final places in one later pass, because
 * alignment needs the width of the widest. render() paints the glyphs of a finished layout at the
 * given scale and adds their coverage together.
 */
#include "engine/text/typesetter.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/text/line_breaker.h"
#include "engine/text/paragraph.h"

namespace tt {
namespace {

// In ems.
constexpr double least_line_height = 1.22;
constexpr double baseline_below_middle = 0.35;  // half a digit's height, so that digits come out centred
constexpr double underline_below_baseline = 0.2;
constexpr double underline_thickness = 0.06;

// Bytes that are not UTF-8 become replacement characters.
std::u32string decode(std::string_view text) {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    std::u32string characters;
    // Until a buffer is shaped, HarfBuzz keeps the Unicode character in codepoint, not a glyph
    // index.
    for (unsigned i = 0; i < count; ++i) characters += static_cast<char32_t>(infos[i].codepoint);
    return characters;
}

// The last of `ends` that leaves the line within `width`; `begin` when not even the first does.
std::size_t furthest_fit(const Paragraph& paragraph, std::size_t begin, const std::vector<std::size_t>& ends,
                         double width) {
    std::size_t fit = begin;
    // The ends must ascend, as the search stops at the first line that is too wide. Each try
    // measures the whole line from begin without its trailing spaces, so a space at a break does
    // not push the word before it down.
    for (const std::size_t end : ends) {
        if (end <= begin) continue;
        if (paragraph.line(begin, end).width > width) break;
        fit = end;
    }
    return fit;
}

// Cuts without parting a mark from its letter: for a letter, a mark and a letter the ends are 2
// and 3, not 1. The first end is taken even when it is too wide, so that wrap() always moves on.
// begin must lie before the end of the text.
std::size_t cut_word(const Paragraph& paragraph, std::size_t begin, double width) {
    const std::u32string& text = paragraph.text();
    std::vector<std::size_t> letter_ends;
    for (std::size_t end = begin + 1; end <= text.size(); ++end) {
        if (end == text.size() || !is_mark(text[end])) letter_ends.push_back(end);
    }
    return std::max(letter_ends.front(), furthest_fit(paragraph, begin, letter_ends, width));
}

struct Wrapping {
    std::vector<std::size_t> line_ends;
    bool splits_word = false;
};

Wrapping wrap(const Paragraph& paragraph, const std::vector<std::size_t>& breaks, double width) {
    Wrapping wrapping;
    for (std::size_t begin = 0; begin < paragraph.text().size(); begin = wrapping.line_ends.back()) {
        const std::size_t end = furthest_fit(paragraph, begin, breaks, width);
        wrapping.splits_word |= end == begin;
        wrapping.line_ends.push_back(end == begin ? cut_word(paragraph, begin, width) : end);
    }
    return wrapping;
}

// As narrow as it gets without another line, so that no lone word hangs under a full one.
Wrapping wrap_evenly(const Paragraph& paragraph, const std::vector<std::size_t>& breaks, double width) {
    Wrapping best = wrap(paragraph, breaks, width);
    if (best.splits_word) return best;
    // A step that works narrows the width for the next, half as long. From 400 the steps are 100,
    // 50, 25 and 12.5; 6.25 follows only if an earlier one worked, since the limit of width / 64
    // shrinks along.
    for (double step = width / 4; step > width / 64; step /= 2) {
        Wrapping narrower = wrap(paragraph, breaks, width - step);
        if (narrower.splits_word || narrower.line_ends.size() > best.line_ends.size()) continue;
        best = std::move(narrower);
        width -= step;
    }
    return best;
}

void add_lines(TextLayout& layout, const Paragraph& paragraph, LineBreaker& breaker) {
    const double width = layout.format.wrap_width;
    TextLayout::Line whole = paragraph.line(0, paragraph.text().size());
    if (width <= 0 || whole.width <= width) {
        layout.lines.push_back(std::move(whole));
        return;
    }
    const auto wrapper = layout.format.align == TextAlign::centre ? wrap_evenly : wrap;
    const Wrapping wrapping = wrapper(paragraph, breaker.breaks(paragraph.text()), width);
    layout.splits_word |= wrapping.splits_word;
    std::size_t begin = 0;
    for (const std::size_t end : wrapping.line_ends)
        layout.lines.push_back(paragraph.line(std::exchange(begin, end), end));
}

// The share of a line's spare room that goes to its left.
double share_on_left(TextAlign align, bool right_to_left) {
    if (align == TextAlign::centre) return 0.5;
    // The end of a left-to-right line and the start of a right-to-left one both lie on the right,
    // so there all the spare room goes to the left.
    return (align == TextAlign::end) != right_to_left ? 1 : 0;
}

void stack_lines(TextLayout& layout, const std::vector<double>& shares_on_left) {
    double line_height = least_line_height;
    for (const auto& line : layout.lines) {
        layout.size.x = std::max(layout.size.x, line.width);
        for (const auto& glyph : line.glyphs) line_height = std::max(line_height, glyph.font->line_height());
    }
    const double em = layout.format.size;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        TextLayout::Line& line = layout.lines[i];
        line.left = (layout.size.x - line.width) * shares_on_left[i];
        // At size 20 and the least height of 1.22, the first baseline lies at (0.61 + 0.35) * 20 =
        // 19.2 and the next one 24.4 lower.
        line.baseline = layout.size.y + (line_height / 2 + baseline_below_middle) * em;
        for (auto& glyph : line.glyphs) glyph.origin += {line.left, line.baseline};
        layout.size.y += line_height * em;
    }
}

GlyphBitmap underline(const TextLayout::Line& line, double em, double pixels_per_unit) {
    const auto pixels = [&](double units) { return static_cast<int>(std::lround(units * pixels_per_unit)); };
    // Small text keeps a visible line: size 20 at a scale of 0.25 gives 0.3 pixels, which rounds
    // to 0 and is raised to 1.
    GlyphBitmap bar{pixels(line.left), pixels(line.baseline + underline_below_baseline * em), pixels(line.width),
                    std::max(1, pixels(underline_thickness * em))};
    bar.coverage.assign(static_cast<std::size_t>(bar.width) * bar.height, 255);
    return bar;
}

void stamp(Image& image, const GlyphBitmap& bitmap, int left, int top) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            std::uint8_t& alpha = image.pixels[(static_cast<std::size_t>(top + y) * image.width + left + x) * 4 + 3];
            // Adding leaves no seam where joined letters share a pixel.
            alpha = std::min(255, alpha + bitmap.coverage[y * bitmap.width + x]);
        }
    }
}

}  // namespace

Typesetter::Typesetter(const std::filesystem::path& font_folder, Log& log)
    : fonts_(std::make_unique<FontShelf>(font_folder, log)),
      breaker_(std::make_unique<LineBreaker>(font_folder / "thbrk.tri", log)) {}

// Defined here because the header only declares FontShelf and LineBreaker, and unique_ptr needs
// the whole types to delete them.
Typesetter::~Typesetter() = default;

TextLayout Typesetter::layout(std::string_view text, const TextFormat& format) {
    TextLayout layout{.format = format};
    std::vector<double> shares_on_left;
    const std::u32string characters = decode(text);
    for (const auto piece : std::views::split(characters, U'\n')) {
        const Paragraph paragraph({piece.begin(), piece.end()}, *fonts_, format);
        layout.missing += paragraph.missing();
        add_lines(layout, paragraph, *breaker_);
        // resize() fills only the entries of the lines just added, so earlier paragraphs keep the
        // share of their own direction.
        shares_on_left.resize(layout.lines.size(), share_on_left(format.align, paragraph.right_to_left()));
    }
    stack_lines(layout, shares_on_left);
    return layout;
}

TextImage Typesetter::render(const TextLayout& layout, double pixels_per_unit) const {
    const TextFormat& format = layout.format;
    std::vector<GlyphBitmap> bitmaps;
    for (const auto& line : layout.lines) {
        for (const auto& glyph : line.glyphs) {
            bitmaps.push_back(glyph.font->paint(glyph.index, glyph.origin * pixels_per_unit,
                                                format.size * pixels_per_unit, format.weight));
        }
        if (format.underlined) bitmaps.push_back(underline(line, format.size, pixels_per_unit));
    }

    Rect area{0, 0, std::ceil(layout.size.x * pixels_per_unit), std::ceil(layout.size.y * pixels_per_unit)};
    for (const GlyphBitmap& bitmap : bitmaps) {
        const Vec2 corner(bitmap.left, bitmap.top);
        area = area.with(corner).with(corner + Vec2(bitmap.width, bitmap.height));
    }
    area = area.inset({-1, -1});  // a clear border keeps the edges smooth when scaled

    Image image{static_cast<int>(area.width()), static_cast<int>(area.height())};
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height * 4, 255);
    // Clear pixels stay white, so that smoothing between them and the letters brings in no dark
    // fringe.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 0;
    for (const GlyphBitmap& bitmap : bitmaps) {
        // Bitmaps count from the layout's corner and the image from the area's: with the area's
        // left at -4, a bitmap at -3 lands in column 1.
        stamp(image, bitmap, bitmap.left - static_cast<int>(area.left), bitmap.top - static_cast<int>(area.top));
    }
    return {std::move(image), Rect::at(area.top_left() / pixels_per_unit, area.size() / pixels_per_unit)};
}

}  // namespace tt
