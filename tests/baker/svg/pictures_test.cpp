/*
 * Bakes small drawings through the Studio fixture and checks the stored rectangle, the colours,
 * the list of files, the counts of baked pictures and the wording of faults. Tests bake several
 * times into the same assets, so each count depends on what the bakes before it left there.
 */
#include "support/studio.h"

namespace tt::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using BakedPictures = Studio;

// The view box starts at (-20, -10), so the drawing's origin falls on (20, 10) of a picture that
// is 40 by 20.
std::string svg(const std::string& inside, const std::string& attributes = "") {
    return "<svg viewBox='-20 -10 40 20' " + attributes + ">" + inside + "</svg>";
}

TEST_F(BakedPictures, AStripIsTrimmedButKeepsItsSize) {
    write("sd/keys.svg", svg("<rect x='${frame * 5}' width='5' height='10' fill='#f00' data-frame='0'/>"
                             "<rect x='${frame * 5}' width='5' height='10' fill='#00f' data-if='frame > 0'/>",
                             "data-frames='2' data-density='4'"));
    ASSERT_THAT(bake_art().faults, IsEmpty());
    const fs::path file = assets / "sd/keys.png";
    const PictureInfo info = read_picture_info(file).value();
    EXPECT_EQ(info.frames, 2);
    EXPECT_EQ(info.size, (Vec2{40, 20}));
    // Over both frames the squares cover 0 to 10 each way, which is 20 to 30 and 10 to 20 in the
    // picture. A margin of one pixel, 1/4 at density 4, is added except at the bottom, where the
    // picture ends.
    EXPECT_EQ(info.stored, (Rect{19.75, 9.75, 30.25, 20}));
    // One frame is 10.5 * 4 = 42 pixels wide, and the two stand side by side.
    EXPECT_EQ(read_png(file)->width, 84);
    EXPECT_EQ(colour_in(file, {0.1, 0.5}), Colour::hex(0xff0000));
    EXPECT_EQ(colour_in(file, {0.9, 0.5}), Colour::hex(0x0000ff));
}

TEST_F(BakedPictures, ASeriesDrawsOnTheKitAndRebakesOnlyForWhatItUses) {
    const auto write_kit = [&](const std::string& dot_size, const std::string& star_size) {
        write("kit/shapes.svg", "<svg><circle id='round' r='" + dot_size + "'/><circle id='star' r='" + star_size +
                                    "'/><use id='dot' href='#round' fill='$paint' data-set='paint=#000'/></svg>");
    };
    write_kit("5", "5");
    write("kit/hues.palette", "# Colours\nred #ff0000\nleaf ${darker(#00ff00, 0.2)}\n");
    // The groups here repeat the kit's ids dot and round. The kit's dot must still be drawn with
    // the kit's own circle, not with the empty group.
    write("sd/a/dots.svg", svg("<g id='dot'><use href='#dot' data-set='paint=${var(hue)}'/></g><g id='round'/>",
                               "data-series='dot_$hue hue=red,leaf; builtin/dot hue=red'"));
    write("sd/a/_draft.svg", "not even XML");
    ASSERT_THAT(bake_art().faults, IsEmpty());
    // A plain series name lands beside its source, one with a folder counts from the assets, and
    // the draft with a leading underscore is passed over.
    EXPECT_THAT(files_below(assets), ElementsAre(".baked", "builtin/dot.png", "sd/a/dot_leaf.png", "sd/a/dot_red.png"));
    EXPECT_EQ(colour_in(assets / "sd/a/dot_leaf.png"), Colour::hex(0x00cc00));

    // Only the star grows, which no picture draws. After that a new leaf colour touches one
    // picture, and a larger round circle all three.
    write_kit("5", "6");
    EXPECT_EQ(bake_art().baked, 0);
    write("kit/hues.palette", "red #ff0000\nleaf #00aa00\n");
    EXPECT_EQ(bake_art().baked, 1);
    write_kit("6", "6");
    EXPECT_EQ(bake_art().baked, 3);
}

TEST_F(BakedPictures, AFaultNamesTheFileAndSparesEverythingElse) {
    write("sd/good.svg", svg("<circle r='5'/>"));
    // Marked as blank, the empty drawing is accepted, so bad.png exists before the faulty versions
    // arrive and must outlast each of them.
    write("sd/bad.svg", svg("", "data-blank='1'"));
    ASSERT_THAT(bake_art().faults, IsEmpty());
    const std::pair<std::string, std::string> cases[] = {
        {svg(""), "bad.png is empty"},
        {svg("\n<g>"), "bad.svg:2: "},
        {svg("\n\n<circle r='$radius'/>"), "bad.svg:3: unknown variable \"radius\""},
        {svg("<use href='#tree'/>"), "nothing has the id \"tree\""},
        {"<svg><circle r='5'/></svg>", "no viewBox"},
        {svg("<circle r='5'/>", "data-series='../../out'"), "outside the assets"},
    };
    for (const auto& [text, fault] : cases) {
        write("sd/bad.svg", text);
        const Report report = bake_art();
        EXPECT_THAT(report.faults, ElementsAre(AllOf(HasSubstr("sd/bad.svg"), HasSubstr(fault))));
        EXPECT_EQ(report.unchanged, 1);
        EXPECT_TRUE(fs::exists(assets / "sd/bad.png"));
    }
}

}  // namespace
}  // namespace tt::bake
