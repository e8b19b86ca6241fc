/*
 * Lays out and draws text in an empty room and checks the outcome by measured sprite sizes, by the
 * fault list, by the number of live pictures and by pixels read back from a surface. Each test
 * builds its own Player, so no text, picture or fault carries over to the next.
 */
#include "core/text/text.h"

#include <gmock/gmock.h>

#include "core/text/text_drawer.h"
#include "support/player.h"

namespace tt {
namespace {

TEST(Text, ALabelShrinksOnlyWhenItHasABoxAndKeepsItsWordsWhole) {
    Player player(Room::empty_template);
    const auto label = player.game().create<TextDrawer>();
    // Sets all four inputs before it renders, so the one label can be reused without a leftover
    // from the previous call. A box height of 0 means no height to fit into.
    const auto size_in = [&](const char* text, Vec2 box) {
        label->text = text;
        label->font_size = 27;
        label->width = box.x;
        label->height = box.y;
        label->render();
        return label->text_sprite->size();
    };
    const double one_line = size_in("Yes", {117, 0}).y;
    EXPECT_EQ(size_in("Yes", {117, 87}).y, one_line);
    // Without a height the text wraps but keeps its font size: four words, four full lines.
    EXPECT_DOUBLE_EQ(size_in("many small words here", {100, 0}).y, 4 * one_line);

    const Vec2 fitted = size_in("many small words here", {100, 87});
    EXPECT_LE(fitted.x, 100);
    // The lower bound catches a label that shrinks much further than the box demands.
    EXPECT_THAT(fitted.y, testing::AllOf(testing::Gt(60), testing::Le(87)));
    EXPECT_LT(size_in("Datenschutz", {117, 87}).y, one_line) << "one smaller line, not the word cut in two";
    EXPECT_GT(size_in("never fits", {1, 1}).y, smallest_text_size);
}

TEST(Text, ALetterThatNoFontHasIsAFault) {
    Player player(Room::empty_template);
    // The "a" has a glyph, so exactly one fault may come from the two letters.
    text_to_sprite(player.game(), "a\U00013000", 20, TextStyle::plain, 100);
    EXPECT_THAT(player.take_faults(), testing::ElementsAre(testing::HasSubstr("no font")));
}

TEST(Text, ACounterDoesNotPileUpPictures) {
    Player player(Room::empty_template);
    Game& game = player.game();
    const int before = game.graphics.live_pictures();
    for (int count = 0; count < 400; ++count) {
        // 400 different strings may leave fewer than 200 new pictures, so old ones have to be
        // released while the loop runs.
        draw_text(game, game.graphics.canvas(), {}, to_text(count));
        player.wait();
    }
    EXPECT_LT(game.graphics.live_pictures() - before, 200);
}

TEST(Text, IsDrawnInItsColourAtItsAnchorWithAnOutlineRoundEachLine) {
    Player player(Room::empty_template, {}, {.options = {.pictures = true}});
    Graphics& graphics = player.game().graphics;
    Surface sheet = graphics.make_surface(Vec2{100, 100}, 1);
    constexpr Colour red{255, 0, 0};
    constexpr Colour blue{0, 0, 255};
    {
        const auto painting = graphics.canvas().onto(sheet);
        draw_outlined_text(player.game(), graphics.canvas(), {50, 0}, "I#I", blue, {.colour = red, .anchor = {0, 0}});
    }
    const Image image = graphics.read(sheet);
    const auto count = [&](Colour colour, const Rect& area) {
        int found = 0;
        for (int i = 0; i < 100 * 100; ++i) {
            const std::uint8_t* pixel = &image.pixels[i * 4];
            // Channels are compared as lower bounds: for red, pixel[0] must exceed 175 while the
            // blue test passes for any value, and the reverse for blue.
            found += area.contains(Vec2(i % 100, i / 100)) && pixel[0] + 80 > colour.red && pixel[2] + 80 > colour.blue;
        }
        return found;
    };
    for (const Colour colour : {red, blue}) {
        // The "#" breaks the line, so each 44-pixel band holds one "I" with its outline.
        EXPECT_GT(count(colour, {50, 0, 70, 44}), 10);
        EXPECT_GT(count(colour, {50, 44, 70, 88}), 10);
        EXPECT_EQ(count(colour, {0, 0, 48, 100}), 0);
    }
}

}  // namespace
}  // namespace tt
