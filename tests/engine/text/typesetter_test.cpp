/*
 * Lays out short texts in several scripts with the fonts from the assets folder and checks line
 * breaks, glyph order, missing characters and rendered pixels. The fixture's helpers cut a layout
 * down to the lines or glyphs that a test compares. The expected breaks depend on the glyph widths
 * of those fonts, so another font can call for other wrap widths.
 */
#include "engine/text/typesetter.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/base/log.h"

namespace tt {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::u32string>;

struct TypesetterTest : testing::Test {
    Lines lines_of(std::string_view text, double wrap_width) {
        Lines lines;
        const TextLayout layout = typesetter.layout(text, {.size = 20, .wrap_width = wrap_width});
        for (const auto& line : layout.lines) lines.push_back(line.text);
        // Every wrapping test also checks here that the layout keeps within its width.
        EXPECT_LE(layout.size.x, wrap_width) << text;
        return lines;
    }
    std::vector<TextLayout::Glyph> glyphs_of(std::string_view text) {
        return typesetter.layout(text, {}).lines.at(0).glyphs;
    }

    // The log comes first because members are built in order and the typesetter is handed it.
    Log log;
    Typesetter typesetter{TALLYTAIL_ASSETS "/fonts", log};
};

TEST_F(TypesetterTest, BreaksLinesWhereEachScriptAllows) {
    EXPECT_EQ(lines_of("one two three\n\nfour", 90), (Lines{U"one two", U"three", U"", U"four"}));
    EXPECT_EQ(lines_of("notre jeu ?", 92), (Lines{U"notre", U"jeu ?"}));
    EXPECT_EQ(lines_of("ขอบคุณที่อยู่กับเรา", 80), (Lines{U"ขอบคุณ", U"ที่อยู่กับ", U"เรา"}));
    // A break may fall between two characters but not before the closing question mark, so the
    // last two stay together.
    EXPECT_EQ(lines_of("你确定吗？", 85), (Lines{U"你确定", U"吗？"}));
}

TEST_F(TypesetterTest, CentredLinesComeOutEven) {
    EXPECT_THAT(lines_of("one one one one", 130), ElementsAre(U"one one", U"one one"));
    // Filled greedily, the first line takes three words and leaves one; the default alignment
    // above shares them two and two.
    const TextFormat flush{.size = 20, .align = TextAlign::start, .wrap_width = 130};
    EXPECT_EQ(typesetter.layout("one one one one", flush).lines.at(1).text, U"one");
}

TEST_F(TypesetterTest, CutsOnlyAWordThatFitsNoLineAndSaysSo) {
    EXPECT_THAT(lines_of("mmmm", 45), ElementsAre(U"mm", U"mm"));
    EXPECT_TRUE(typesetter.layout("mmmm", {.wrap_width = 45}).splits_word);
    EXPECT_FALSE(typesetter.layout("mm mm", {.wrap_width = 45}).splits_word);
    // Six code points make two letters with two marks each, hence two lines and not six.
    EXPECT_EQ(typesetter.layout("ที่ที่", {.wrap_width = 1}).lines.size(), 2u) << "marks stay on their letter";
}

TEST_F(TypesetterTest, ArabicIsJoinedAndRunsFromTheRightAroundItsNumbers) {
    std::vector<std::size_t> from_left;
    for (const auto& glyph : glyphs_of("نعم 20!")) from_left.push_back(glyph.character);
    // Positions in the text, read from the left of the line: the mark at 6 comes first, the digits
    // 4 and 5 keep their own order, and the letters run backwards.
    EXPECT_THAT(from_left, ElementsAre(6, 4, 5, 3, 2, 1, 0));
    EXPECT_NE(glyphs_of("نعم")[1].index, glyphs_of("ع")[0].index);

    // The third line is the widest, so the short ones have room to show which side they start
    // from.
    const TextLayout layout = typesetter.layout("نعم\nyes\na much longer line", {.align = TextAlign::start});
    EXPECT_DOUBLE_EQ(layout.lines[0].left + layout.lines[0].width, layout.size.x);
    EXPECT_EQ(layout.lines[1].left, 0);
}

TEST_F(TypesetterTest, TheDevanagariShortIStandsBeforeItsConsonant) {
    EXPECT_EQ(glyphs_of("कि").at(1).index, glyphs_of("क").at(0).index);
}

TEST_F(TypesetterTest, ReportsWhatItCannotShow) {
    EXPECT_EQ(typesetter.layout("Ềя ع हाँ ที่ 好\U00013000", {}).missing, U"\U00013000");
    EXPECT_EQ(typesetter.layout("a\xff", {}).lines.at(0).text, U"a\ufffd");

    std::vector<std::string> faults;
    // Connected before the typesetter is built, so that faults from its constructor are caught
    // too.
    log.fault.connect([&](std::string_view fault) { faults.emplace_back(fault); });
    Typesetter without_fonts("/nowhere", log);
    EXPECT_EQ(without_fonts.layout("aa", {}).missing, U"aa");
    EXPECT_EQ(std::ranges::count(faults, "missing or damaged font Quicksand-Bold.ttf"), 1);
}

TEST_F(TypesetterTest, PaintsWhiteAtTheAskedDensityAndClipsNoAccent) {
    const TextLayout layout = typesetter.layout("jẪ", {.size = 40, .weight = TextWeight::bold});
    const auto [image, covers] = typesetter.render(layout, 3);
    EXPECT_NEAR(image.width, covers.width() * 3, 0.01);
    EXPECT_LT(covers.top, -1) << "the stacked accents rise above the line's box";

    int solid = 0;
    for (int i = 0; i < image.width * image.height; ++i) {
        const int x = i % image.width, y = i / image.width, alpha = image.pixels[i * 4 + 3];
        ASSERT_EQ(image.pixels[i * 4], 255);
        // A clear border one pixel wide shows that no glyph was cut off at the image's edge.
        ASSERT_TRUE(alpha == 0 || (x > 0 && y > 0 && x < image.width - 1 && y < image.height - 1));
        solid += alpha == 255;
    }
    EXPECT_GT(solid, image.width * image.height / 8);
}

}  // namespace
}  // namespace tt
