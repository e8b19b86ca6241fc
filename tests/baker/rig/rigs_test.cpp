/*
 * Writes art and rig texts into a temporary studio, bakes them and checks the skeletons, pictures
 * or faults that come out. Nearly all the rigs extend or cast the same doll, whose numbers the
 * expected positions are worked out from. A baked rig is loaded into a player, which is set to a
 * frame and then asked where a bone stands or what colours its pieces have. Stills and previews
 * are read as pictures instead.
 */
#include <cmath>
#include <cstdint>

#include "baker/preview/preview.h"
#include "engine/skeleton/skeleton_player.h"
#include "support/studio.h"

namespace tt::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Pure colours, so that a piece can be recognised by a single pixel from its atlas.
constexpr Colour red = Colour::hex(0xff0000);
constexpr Colour green = Colour::hex(0x00ff00);
constexpr Colour blue = Colour::hex(0x0000ff);
constexpr Colour yellow = Colour::hex(0xffff00);

// Curves are baked to about a twentieth of a unit.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    // Multiplying by 1.0 turns whole-number arguments into doubles, which a Vec2 in braces would
    // otherwise refuse as narrowing. The limit is twice the error that baking may leave.
    return distance(arg, Vec2{1.0 * x, 1.0 * y}) < 0.1;
}

// Sets up the doll before each test and offers helpers to bake a rig and look at the result. The
// helpers take the player by value, so setting a frame in them leaves the test's own player where
// it was.
class Rigs : public Studio {
protected:
    // The body is painted both below and above its arm.
    Rigs() {
        // The arm stands between two shapes of the body, so the body has to become more than one
        // piece to keep the order of painting. The coat is a variable that skins can change, the
        // mouth has two looks, and the yellow circle belongs to the party skin alone.
        write("cast/doll.svg", R"svg(<svg viewBox="-50 -100 100 100">
            <g id="body" fill="$coat">
              <rect x="-10" y="-60" width="20" height="60"/>
              <g id="arm" transform="translate(10 -40)"><rect y="-2" width="30" height="4" fill="#0f0"/></g>
              <rect x="-10" y="-30" width="20" height="6"/>
              <g id="mouth" fill="#000"><circle id="mouth_shut" cy="-50" r="3"/><circle id="mouth_open" cy="-50" r="5" fill="#fff"/></g>
              <circle cy="-70" r="8" fill="#ff0" data-skin="party"/>
            </g></svg>)svg");
        // The arm's pivot is at 10 -40 and the hand at 40 -40, so the hand is 30 units out.
        // Lowered by 90 degrees it ends at 10 -10. The numbers in the tests below follow from
        // these.
        write("cast/doll.rig", R"(
            default coat #f00
            skin plain
            skin party coat=#00f
            part body at 0 0
            part arm
            bone hand at 40 -40 on arm
            looks mouth
            animation idle 20
                bob body 4
            animation lower 10   # a comment
                rotate arm 0:0 end:90:linear
                event low 8
            )");
    }

    SkeletonPlayer baked(const std::string& rig) {
        write("sd/test.rig", rig);
        // A fault is reported here with its text, before loading the skeleton can fail for lack of
        // the file.
        EXPECT_THAT(bake_art().faults, IsEmpty());
        return SkeletonPlayer(load_skeleton(assets / "sd/test.json").data);
    }

    static Vec2 where(SkeletonPlayer player, const std::string& bone, double frame = 0) {
        player.set_frame(frame);
        return player.bone_in_room(bone, {}).value().position;
    }

    // Of each piece drawn, in order.
    // The pixels of a piece's place in its atlas, row by row.
    static std::vector<std::uint8_t> texels(const Image& atlas, const Rect& uv) {
        // Rounds because a fraction times the size of the atlas may fall just beside the whole
        // pixel that was meant.
        const int left = static_cast<int>(std::lround(uv.left * atlas.width));
        const int right = static_cast<int>(std::lround(uv.right * atlas.width));
        std::vector<std::uint8_t> found;
        for (int y = static_cast<int>(std::lround(uv.top * atlas.height));
             y < static_cast<int>(std::lround(uv.bottom * atlas.height)); ++y) {
            const auto row = atlas.row(y).subspan(bytes_per_pixel * left, bytes_per_pixel * (right - left));
            found.insert(found.end(), row.begin(), row.end());
        }
        return found;
    }

    static std::vector<Colour> colours(SkeletonPlayer player, double frame = 0) {
        player.set_frame(frame);
        std::vector<Colour> found;
        // Reads the atlas at the centre of the piece's place, so the order of the colours is the
        // order of drawing.
        player.for_each_part([&](auto& part) { found.push_back(colour_in(player.data()->atlas, part.uv.centre())); });
        return found;
    }
};

TEST_F(Rigs, PartsTakeOrderParentsAndPivotsFromTheArt) {
    SkeletonPlayer player = baked("extends cast/doll\norigin 0 -50\nbox 30 -50 20 20 on hand");
    EXPECT_EQ(player.data()->size, (Vec2{100, 100}));
    // The origin is counted from the top left corner of the view box: 0 - -50 is 50 across and -50
    // - -100 is 50 down.
    EXPECT_EQ(player.data()->origin, (Vec2{50, 50}));
    EXPECT_THAT(colours(player), ElementsAre(red, green, red, black));
    EXPECT_THAT(where(player, "mouth"), IsAt(0, 0));
    // The hand rests 10 below the new origin, and at frame 5, a quarter of the idle animation, the
    // bob has lifted it by its full 4.
    EXPECT_THAT(where(player, "hand", 5), IsAt(40, 6));

    std::vector<Rect> areas;
    player.for_each_part([&](auto& part) { areas.push_back(Rect::enclosing(part.corners)); });
    const Vec2 transparent_rim = uniform(0.5);
    // The arm's shape is baked with a rim of half a unit around it, which is taken off before
    // comparing with the rectangle in the art.
    EXPECT_EQ(areas.at(1).inset(transparent_rim), (Rect{10, 8, 40, 12}));

    player.set_animation("lower");
    player.advance(10);
    // The box is centred on the hand and must follow it: once lowered, the hand is 30 below the
    // arm's pivot at 10, 10.
    EXPECT_THAT(Rect::enclosing(player.touch_box({}).value()).centre(), IsAt(10, 40));
    player.set_skin("party");
    // The skin changes the coat on both body pieces, leaves the arm's fixed green alone and adds
    // the yellow circle on top.
    EXPECT_THAT(colours(player), ElementsAre(blue, green, blue, black, yellow));
}

TEST_F(Rigs, EachKindOfLineMovesTheHandWhereItSays) {
    // Before its first key a value holds that key. Plain keys are joined by a curve: half way to
    // 10 it is at 3.75, not 5. A stagger of 4 makes the arm start later than the body, so at frame
    // 6 they have moved 6 and 2, together 8. Two turns of 45 add up to 90, and with a scale of 2
    // the hand is 60 below the pivot, at 20. Lowering is half done at frame 15 after a start at
    // 10: 10 + 30 cos 45 is 31.21.
    const struct {
        const char* lines;
        double frame;
        Vec2 hand;  // it rests at 40, -40
    } cases[] = {
        {"move arm 10:5,0 20:15,0", 0, {45, -40}},
        {"move arm 0:0,0 10:10,0 20:20,0", 5, {43.75, -40}},
        {"move arm 0:0,0 10..20:10,0 end:50,0", 15, {50, -40}},
        {"move arm 0:0,0 50%:20,0:arc=30", 10, {50, -70}},
        {"move arm 0:0,0 10:20,0:step", 9.5, {40, -40}},
        {"move arm 0:0,0 10:20,0:step", 10, {60, -40}},
        {"move arm 0:0,0 10:10,0 ease=linear repeat delay=1", 24, {43, -40}},
        {"move body,arm 0:0,0 10:10,0:linear stagger=4", 6, {48, -40}},
        {"place arm 100,7\nbob arm 3", 10, {130, 4}},
        {"rotate arm 45\nrotate arm 45\nscale arm 2", 0, {10, 20}},
        {"skew body 45", 0, {80, -40}},
        {"hop hand 30 20..40", 10, {40, -40}},
        {"hop hand 30 20..40", 30, {40, -70}},
        {"spin arm 180 0..10", 30, {-20, -40}},
        {"pop arm 10..20", 5, {10, -40}},
        {"move body 3,4\nmirror body arm", 0, {40, -32}},
        {"play lower 10", 15, {31.21, -18.79}},
        {"play lower 10", 30, {40, -40}},
        {"play lower 10 hold", 30, {10, -10}},
        {"play lower reverse", 0, {10, -10}},
        {"move arm 1,0\nplay idle\nplay idle speed=2", 5, {41, -40}},
        {"pose lower frame=end", 20, {10, -10}},
        {"from lower", 0, {10, -10}},
        {"from lower", 6, {40, -40}},
        {"move arm 10,0\nto later over=10", 35, {45, -37}},
        {"for i=1..3\n if i != 2\n  move arm $i,0\n else\n  move arm 0,$i", 0, {44, -38}},
    };
    for (const auto& [lines, frame, hand] : cases) {
        // The lines go last so that they belong to the test animation, which is the default and so
        // plays without being chosen. The later animation gives the blending case its goal: at
        // frame 35, half way through the last 10 of 40, the hand is midway between 50, -40 and 40,
        // -34, at 45, -37.
        const SkeletonPlayer player = baked(
            "extends cast/doll\nanimation later 5\nmove arm 0,6\n"
            "animation test 40 default\n" +
            std::string(lines));
        EXPECT_THAT(where(player, "hand", frame), IsAt(hand.x, hand.y)) << lines << " at " << frame;
    }
}

TEST_F(Rigs, LooksAndVisibilityChangeOnTheirFrames) {
    const SkeletonPlayer player = baked(R"(extends cast/doll
        part arm above mouth
        animation idle 30
            look mouth open 10..20
            show arm 5..10
            show arm 25..)");
    // Once an animation has show lines for a part, the part is hidden outside their ranges, so the
    // arm is missing at first. A range excludes its end: at frame 10 the arm has gone again and
    // the open mouth has just come. The arm is last because the rig puts it above the mouth.
    EXPECT_THAT(colours(player, 4.9), ElementsAre(red, red, black));
    EXPECT_THAT(colours(player, 9.9), ElementsAre(red, red, black, green));
    EXPECT_THAT(colours(player, 10), ElementsAre(red, red, white));
    EXPECT_THAT(colours(player, 29), ElementsAre(red, red, black, green));
}

TEST_F(Rigs, ACastMemberPlaysInsideItsHostAndBringsItsSkins) {
    write("sd/test.svg", R"(<svg viewBox="0 0 1024 512"><g id="kid"/><rect width="9" height="9" fill="#fff"/>
                            <circle id="ball" cx="40" cy="-40" r="9" fill="#f0f"/></svg>)");
    SkeletonPlayer player = baked(R"(origin 512 256
        cast kid cast/doll at 612 256 scale 2 flip coat=#0ff
        part ball on kid.hand behind kid.arm
        animation act 40
            play kid.lower 20 hold)");
    const Colour cyan = Colour::hex(0x00ffff);
    const Colour magenta = Colour::hex(0xff00ff);
    // The ball is drawn between the kid's body and arm, inside the cast member. The white
    // rectangle comes last because it follows the kid's empty group in the art.
    EXPECT_THAT(colours(player), ElementsAre(cyan, magenta, green, cyan, black, white));
    // The kid stands 100 right of the origin, mirrored and at twice its size, so its hand at 40,
    // -40 comes to 100 - 80 = 20 and -80.
    EXPECT_THAT(where(player, "ball"), IsAt(20, -80));
    EXPECT_THAT(where(player, "ball", 35), IsAt(80, -20));
    EXPECT_THAT(player.advance(27).events, IsEmpty());
    // The event is at frame 8 of the lowering, which starts at 20, so it comes at 28 and only
    // once.
    EXPECT_THAT(player.advance(1).events, ElementsAre("low"));
    EXPECT_THAT(player.advance(12).events, IsEmpty());

    player.set_skin("party");
    // The skin's own coat wins over the one given in the cast line.
    EXPECT_THAT(colours(player), ElementsAre(blue, magenta, green, blue, black, yellow, white));
    const int never_seen = player.data()->find_bone("kid.mouth_open").value();
    // No skin or animation here opens the mouth, so that look keeps its bone but gets no piece.
    EXPECT_EQ(std::ranges::count(player.data()->pieces, never_seen, &SkeletonData::Piece::bone), 0);

    EXPECT_EQ(bake_art().baked, 0);
    write("cast/doll.rig", read_file(content / "cast/doll.rig") + "\npart arm hidden");
    // The test rig must be baked again when a file it casts changes, although its own text is the
    // same.
    EXPECT_EQ(bake_art().baked, 1);
}

// The party skin's blue body and yellow circle are its alone; the arm and the mouth are in both.
TEST_F(Rigs, AnAtlasOfSomeSkinsHoldsOnlyTheirArt) {
    write("sd/whole.rig", "extends cast/doll");
    write("sd/plain.rig", "extends cast/doll\natlas_skins plain");
    ASSERT_THAT(bake_art().faults, IsEmpty());
    const LoadedSkeleton whole = load_skeleton(assets / "sd/whole.json");
    const LoadedSkeleton plain = load_skeleton(assets / "sd/plain.json");
    // Leaving out art must not remove pieces, or the two skeletons could not be compared index by
    // index and the party skin would lose its pieces.
    ASSERT_EQ(plain.data->pieces.size(), whole.data->pieces.size());
    const Image painted = read_png(plain.data->atlas).value();
    const Image all = read_png(whole.data->atlas).value();
    EXPECT_LT(painted.width * painted.height, all.width * all.height);

    // A piece keeps its skins as bits, one for each skin, placed by the skin's index.
    const std::uint64_t plain_skin = std::uint64_t{1} << plain.data->find_skin("plain").value();
    for (std::size_t i = 0; i < whole.data->pieces.size(); ++i) {
        EXPECT_EQ(plain.data->pieces[i].skins, whole.data->pieces[i].skins);
        if ((whole.data->pieces[i].skins & plain_skin) == 0) continue;
        // The places in the two atlases may differ, so the pixels are compared and not the
        // coordinates.
        EXPECT_EQ(texels(painted, plain.data->pieces[i].uv), texels(all, whole.data->pieces[i].uv)) << "piece " << i;
    }
    SkeletonPlayer player(plain.data);
    EXPECT_THAT(colours(player), ElementsAre(red, green, red, black));
    player.set_skin("party");
    // What belongs to the party alone reads as black, while the arm it shares with the plain skin
    // is still there. The fourth black is the shut mouth, which is black in its own right.
    EXPECT_THAT(colours(player), ElementsAre(black, green, black, black, black));
}

TEST_F(Rigs, ASeriesOfStillsCanBePreviewed) {
    // The rig makes one picture for each n. Since pick counts from 0, the list has an unused first
    // entry: 1 gives red and 2 gives blue.
    write("sd/token.rig", "series token_$n n=1..2\nset coat ${pick(n, 0, #f00, #00f)}\nextends cast/doll\nstill");
    ASSERT_THAT(bake_art().faults, IsEmpty());
    EXPECT_EQ(read_picture_info(assets / "sd/token_1.png").value().size, (Vec2{100, 100}));
    EXPECT_EQ(colour_in(assets / "sd/token_2.png", {0.2, 0.8}), blue);

    const PreviewOptions options{.inputs = {"sd/token_1.png"}, .output = folder.path() / "sheet.png"};
    // The preview takes the source folder and not the baked assets, with a cache that was given no
    // folder.
    ASSERT_THAT(preview(options, content, Cache()), IsEmpty());
    EXPECT_EQ(colour_in(options.output, {0.5, 0.8}), red);
}

TEST_F(Rigs, AFaultNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"part tail", "test.rig:2: nothing drawn in the art has the id \"tail\""},
        {"part body on hand", "its own ancestor"},
        {"part arm sideways at 0 0 quickly", "test.rig:2: unknown option \"quickly\""},
        {"sway arm", "test.rig:2: \"sway\" means nothing outside an animation"},
        {"extends test", "test.rig:2: test.rig extends itself"},
        {"cast twin test", "in its own cast"},
        {"cast twin cast/doll skin night", "test.rig:2: twin has no skin \"night\""},
        {"keep walk", "test.rig:2: unknown animation \"walk\""},
        {"atlas_skins plain night", "test.rig:2: there is no skin \"night\""},
        {"animation a", "test.rig:2: the number of frames is missing"},
        {"animation a 9\nsway leg", "test.rig:3: unknown part \"leg\""},
        {"animation a 9\nsway arm 5 speed=2", "test.rig:3: unexpected \"speed=2\""},
        {"animation a 9\nrotate arm 5:0 3:9", "test.rig:3: the key at frame 3 is out of order"},
        {"animation a 9\nlook mouth grin", "test.rig:3: mouth has no look \"grin\""},
        {"animation a 9\nevent late 10", "test.rig:3: frame 10 is outside"},
        {"animation a 9\nplay b\nanimation b 9\nplay a", "test.rig:5: \"a\" is made of itself"},
    };
    for (const auto& [lines, fault] : cases) {
        write("sd/test.rig", "extends cast/doll\n" + std::string(lines));
        // Exactly one fault is expected, so a mistake must not bring further ones after it.
        EXPECT_THAT(bake_art().faults, ElementsAre(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace tt::bake
