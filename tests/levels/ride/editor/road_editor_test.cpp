/*
 * Plays a developer building tracks with mouse and keyboard, then checks the track data, the
 * pieces on screen, the messages and the saved files. The Editing helper turns a road position
 * into a view move, a palette drag or a key press, and the tests read the result back through the
 * editor's track. Heights grow downwards, so a smaller number is higher ground. Saved files are
 * loaded with the track loader and compared field by field, and the last test goes on to ride the
 * track it built. Views must be moved before a place on the road is tapped, which the placing
 * helpers do themselves.
 */
#include "levels/ride/editor/road_editor.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

#include "core/editing/file_dialog.h"
#include "core/editing/message_lines.h"
#include "core/hints/hands.h"
#include "core/scenery/animations.h"
#include "core/view/camera.h"
#include "levels/ride/common/road.h"
#include "levels/ride/editor/editor_widgets.h"
#include "levels/ride/editor/pieces.h"
#include "levels/ride/ride/rider.h"
#include "support/player.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;

// A developer at the road editor, with mouse and keyboard.
struct Editing : Player {
    // The second of waiting lets the room settle, so that tests can read the editor and its
    // buttons at once.
    explicit Editing(bool sound = true)
        : Player(Room::road_editor, {}, {.sound = sound, .options = {.game = {.developer = true}}}) {
        wait(seconds(1));
    }

    RoadEditor& editor() const { return *game().find<RoadEditor>(); }
    const RideTrack& road() const { return editor().track(); }

    // Through the mini-map, which sends the view there.
    void look_at(double x) {
        const Rect map = game().find<RoadMiniMap>()->area();
        // The place on the road as a share of its length. Ten pieces of 200 run from 200 to 2200,
        // so x = 1200 gives 0.5, the middle of the mini-map.
        const double share = (x - road().road_x) / (road().road_end() - road().road_x);
        playtest().down(0, {map.left + share * map.width(), map.centre().y});
        wait(3);
        playtest().up(0);
        // The view needs time to travel; callers tap and drag at road positions right after this
        // returns.
        wait(seconds(2));
    }
    // The key is let go before returning, so that whatever is typed next, such as a file name,
    // arrives without ctrl.
    void with_ctrl(const std::function<void()>& act) {
        playtest().hold("ctrl");
        act();
        playtest().release("ctrl");
        wait();
    }
    void add_anchor(Vec2 at) {
        look_at(at.x);
        with_ctrl([&] { tap(at); });
    }
    void tap_button(const TypeName<StepButton>& name, bool plus, int times = 1) {
        for (int time = 0; time < times; ++time) {
            // The buttons of one name are told apart by place: the leftmost is plus, the next one
            // minus. They are looked up again for every tap, so no reference is kept from one tap
            // to the next.
            std::vector<Ref<Instance>> buttons = instances(name.name());
            std::ranges::sort(buttons, {}, [](const Ref<Instance>& button) { return button->position.x; });
            tap(*buttons[plus ? 0 : 1]);
        }
    }
    Ref<PaletteButton> palette_button(std::string_view type) {
        // Looks at the current palette first and presses space after each miss. There are five
        // palettes, so five misses bring the editor back to the one it started on, and the result
        // is an empty reference.
        for (int shown = 0; shown < 5; ++shown) {
            Ref<PaletteButton> found;
            game().each<PaletteButton>([&](PaletteButton& button) {
                if (button.thing_type() == type) found = &button;
            });
            if (found) return found;
            playtest().key("space");
            wait();
        }
        return {};
    }
    // Drags a new piece from its palette onto the road at x.
    Ref<EditorPiece> place(std::string_view type, double x) {
        look_at(x);
        const Ref<PaletteButton> button = palette_button(type);
        EXPECT_TRUE(button) << type;
        if (!button) return {};
        // Read after the view has moved and the right palette is showing, because the drag must
        // begin where the button is now.
        const Vec2 from = button->box()->centre();
        drag({from, {x, from.y - 120}});
        Ref<EditorPiece> newest;
        // The last match visited is kept, which relies on pieces being visited in the order they
        // were made when several share a type.
        game().each<EditorPiece>([&](EditorPiece& piece) {
            if (piece.thing_type() == type) newest = &piece;
        });
        return newest;
    }
    void choose_file(const fs::path& file) {
        // A failed assertion leaves this helper only; the calling test carries on, so a dialog
        // that did not open can show up as later failures too.
        ASSERT_TRUE(wait_until([&] { return file_dialog_is_open(game()); }, 5));
        playtest().type(file.string());
        wait();
        playtest().key("return");
        wait();
    }
    void save_as(const fs::path& file) {
        with_ctrl([&] { playtest().key("s"); });
        choose_file(file);
    }
    void load(const fs::path& file) {
        with_ctrl([&] { playtest().key("l"); });
        choose_file(file);
    }
    std::vector<std::string> messages() const {
        const Ref<MessageLines> lines = game().find<MessageLines>();
        return lines ? lines->shown() : std::vector<std::string>{};
    }
    // Compares neighbouring heights inside a piece, not across the joint between two pieces.
    // Heights of 400, 340, 280 give 60, and a flat road gives 0.
    double biggest_step() const {
        double biggest = 0;
        for (const std::vector<double>& heights : road().road)
            for (std::size_t i = 1; i < heights.size(); ++i)
                biggest = std::max(biggest, std::abs(heights[i] - heights[i - 1]));
        return biggest;
    }
};

RideTrack read_back(const fs::path& file) {
    std::string problem;
    std::optional<RideTrack> track = load_track(file, problem, TrackUse::editing);
    EXPECT_TRUE(track) << problem;
    // An unreadable file fails the test with the loader's reason, and the empty track lets the
    // caller go on comparing without touching a missing value.
    return track.value_or(RideTrack{});
}

template <class Thing>
void expect_same_things(const std::vector<Thing>& saved, const std::vector<Thing>& again) {
    // Stops before the loop would index past the shorter list. It ends this function alone, so the
    // caller still compares its other lists.
    ASSERT_EQ(saved.size(), again.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(saved[i].type, again[i].type);
        // Placings may differ by a millionth after a trip through a file, while types, and the
        // anchors and heights compared by the caller, must match exactly.
        EXPECT_NEAR(saved[i].x, again[i].x, 1e-6);
        EXPECT_NEAR(saved[i].y, again[i].y, 1e-6);
        EXPECT_NEAR(saved[i].angle, again[i].angle, 1e-6);
    }
}

void expect_same_track(const RideTrack& saved, const RideTrack& again) {
    EXPECT_EQ(saved.parts, again.parts);
    EXPECT_EQ(saved.anchors, again.anchors);
    EXPECT_EQ(saved.road, again.road);
    expect_same_things(saved.obstacles, again.obstacles);
    // The sizes may differ here, as the failed check above did not end this function; the smaller
    // one keeps the index inside both lists.
    for (std::size_t i = 0; i < std::min(saved.obstacles.size(), again.obstacles.size()); ++i)
        EXPECT_EQ(saved.obstacles[i].skin, again.obstacles[i].skin);
    expect_same_things(saved.numbers, again.numbers);
    expect_same_things(saved.signs, again.signs);
    expect_same_things(saved.trees, again.trees);
    expect_same_things(saved.creatures, again.creatures);
    for (std::size_t i = 0; i < std::min(saved.trees.size(), again.trees.size()); ++i) {
        EXPECT_EQ(saved.trees[i].depth_modifier, again.trees[i].depth_modifier);
        // Unlike the checks inside the helper, this one ends the whole comparison when it fails,
        // leaving later trees unchecked.
        ASSERT_EQ(saved.trees[i].birds.size(), again.trees[i].birds.size());
        for (std::size_t b = 0; b < saved.trees[i].birds.size(); ++b) {
            const Bird& bird = saved.trees[i].birds[b];
            const Bird& bird_again = again.trees[i].birds[b];
            EXPECT_NEAR(bird.at.x, bird_again.at.x, 1e-6);
            EXPECT_NEAR(bird.at.y, bird_again.at.y, 1e-6);
            EXPECT_EQ(bird.skin, bird_again.skin);
            EXPECT_EQ(bird.faces_away, bird_again.faces_away);
        }
    }
}

TEST(RoadEditor, StartsWithTenFlatPiecesAndCyclesItsFivePalettesWithSpace) {
    Editing developer;
    EXPECT_EQ(developer.road().road.size(), 10u);
    EXPECT_EQ(developer.road().parts, 2);
    for (const std::vector<double>& heights : developer.road().road) EXPECT_THAT(heights, ElementsAre(400, 400, 400));
    EXPECT_EQ(developer.game().count<RoadStrip>(), 20) << "a road and a grass strip for each piece";

    std::vector<int> buttons;
    for (int press = 0; press < 5; ++press) {
        // Counted before the key is pressed, so the first count belongs to the opening palette and
        // the fifth press returns to it.
        buttons.push_back(developer.game().count<PaletteButton>());
        developer.playtest().key("space");
        developer.wait();
    }
    EXPECT_THAT(buttons, ElementsAre(11, 4, 10, 7, 2));
    EXPECT_EQ(developer.editor().palette(), 0);
    EXPECT_EQ(developer.game().count<PaletteButton>(), 11);
}

TEST(RoadEditor, ClimbsTowardsAnAnchorByAtMostItsPartsStepAndComesBackHome) {
    Editing developer;
    // Far too high to reach: at most 120 per piece takes the road from 400 to 280 by x = 400, one
    // piece from the start, so the step limit decides the shape and not the anchor.
    developer.add_anchor({400, 40});
    // Presses add up from one case to the next, with the sign choosing the button: 2 parts at the
    // start, four plus presses make 6, five minus presses make 1. The largest steps are then 60,
    // 20 and 120.
    for (const auto& [parts, presses] : {std::pair{2, 0}, {6, 4}, {1, -5}}) {
        developer.tap_button(road_parts_button, presses > 0, std::abs(presses));
        SCOPED_TRACE(parts);
        ASSERT_EQ(developer.road().parts, parts);
        EXPECT_NEAR(developer.biggest_step(), 120.0 / parts, 1e-9);
        EXPECT_NEAR(developer.road().road[0][1], 400 - 120.0 / parts, 1e-9) << "steeply up at once";
        EXPECT_GT(developer.road().road.back().back(), developer.road().height_at(400)) << "and down after it";
    }
    developer.playtest().hold("shift");
    // The newest anchor is taken from the back of the list; the hidden one past the end was there
    // before it.
    developer.tap(developer.game().all<HeightAnchor>().back()->position);
    developer.playtest().release("shift");
    developer.wait(20);
    EXPECT_EQ(developer.game().count<HeightAnchor>(), 1) << "only the hidden one past the end is left";
    // Without the anchor the road must return to level, not just keep its last shape.
    EXPECT_NEAR(developer.biggest_step(), 0, 1e-9);
}

TEST(RoadEditor, ADraggedAnchorReshapesTheRoadTwiceASecondAndOnceMoreWhereItIsLetGo) {
    Editing developer;
    developer.add_anchor({900, 300});
    const Ref<HeightAnchor> anchor = developer.game().all<HeightAnchor>().back();
    const Vec2 held = anchor->position;
    const double before = developer.road().height_at(900);
    developer.playtest().down(0, held);
    developer.wait();
    developer.playtest().move(0, held + Vec2{0, -150});
    developer.wait(2);
    // Two frames are too few for the timed reshaping, while the half second that follows is long
    // enough for one.
    EXPECT_DOUBLE_EQ(developer.road().height_at(900), before) << "not at every frame of the drag";
    developer.wait(seconds(0.5));
    const double while_dragged = developer.road().height_at(900);
    EXPECT_LT(while_dragged, before);
    developer.playtest().move(0, held + Vec2{0, -250});
    // Let go right after the move, with a single short wait, so the new height must come from the
    // release and not from the next timed reshaping.
    developer.playtest().up(0);
    developer.wait();
    EXPECT_EQ(anchor->position, (held + Vec2{0, -250}));
    EXPECT_LT(developer.road().height_at(900), while_dragged) << "where it was let go";
}

TEST(RoadEditor, ShorteningTheRoadTakesWhatStoodOnItsLastPieceAndShowsTheNewEnd) {
    Editing developer;
    // Asked for at 2160 but the road ends at 2200, so the editor holds it at 2100. Cutting one
    // piece moves the end to 2000, which leaves the cone beyond the road and the crate at 1700
    // still on it.
    const Ref<EditorPiece> cone = developer.place("conus", 2160);
    const Ref<EditorPiece> crate = developer.place("yashik", 1700);
    ASSERT_TRUE(cone && crate);
    EXPECT_DOUBLE_EQ(cone->position.x, 2100) << "kept 100 before the road's end";
    developer.tap_button(road_length_button, false);
    EXPECT_EQ(developer.road().road.size(), 9u);
    // A reference turns false once its instance is gone, so it can be asked after the removal.
    EXPECT_FALSE(cone);
    EXPECT_TRUE(crate);
    EXPECT_EQ(developer.game().count<RoadStrip>(), 18);
    developer.wait(seconds(3));
    const Camera& camera = *developer.game().find<Camera>();
    // The right edge of the view comes to rest at 1800 + 512 = 2312, which is 312 past the new end
    // at 2000.
    EXPECT_NEAR(camera.position.x + camera.current_width / 2, 9 * 200 + 512, 1);
}

TEST(RoadEditor, PiecesStandOnTheRoadAsTheRideShowsThemAndAShortClickSelects) {
    Editing developer;
    // The raised anchor gives the road a slope; on flat ground the averaged height and the leaning
    // sign below would not be told apart from fixed values.
    developer.add_anchor({1300, 250});
    const Ref<EditorPiece> cone = developer.place("conus", 100);
    const Ref<EditorPiece> digit = developer.place("number_4", 900);
    const Ref<EditorPiece> sign = developer.place("sign_2", 700);
    ASSERT_TRUE(cone && digit && sign);
    EXPECT_DOUBLE_EQ(cone->position.x, 250) << "no nearer the road's start than 50";
    const RideTrack& road = developer.road();
    // The number takes the mean of the ground 50 to either side of its x of 900 and sits 100 above
    // it, upright even on a slope.
    const double middle = (road.height_at(850) + road.height_at(950)) / 2;
    EXPECT_DOUBLE_EQ(digit->position.y, middle - 100);
    EXPECT_DOUBLE_EQ(digit->angle, 0);
    EXPECT_EQ(digit->frame(), 4) << "a still picture of its digit";
    EXPECT_GT(sign->angle, 1) << "a sign leans with the rising road";
    EXPECT_DOUBLE_EQ(sign->angle, road.slope_at(700));

    developer.tap(*digit);
    EXPECT_TRUE(digit->selected());
    EXPECT_EQ(digit->colour, (Colour{255, 0, 0}));
    developer.tap(*sign);
    EXPECT_FALSE(digit->selected()) << "one piece at a time";
    // A second tap on the same piece drops the selection. This also leaves the sign unselected for
    // the long press, where a release that wrongly counted as a click would show.
    developer.tap(*sign);
    EXPECT_FALSE(sign->selected());
    const Vec2 held = sign->box()->centre();
    developer.playtest().down(0, held);
    // Fifteen frames are long enough for the press not to count as a click; the sign then moves by
    // the pointer's 60, from 700 to 760.
    developer.wait(15);
    developer.playtest().move(0, held + Vec2{60, 0});
    developer.wait();
    developer.playtest().up(0);
    developer.wait();
    EXPECT_FALSE(sign->selected()) << "a long press only moves";
    EXPECT_NEAR(sign->position.x, 760, 1e-6);

    developer.tap(*digit);
    developer.playtest().key("delete");
    developer.wait();
    EXPECT_FALSE(digit);
}

TEST(RoadEditor, SkeletonsAndTheirBirdsArePressedOnTheDiscTheyStandOnNotOnAllTheyDraw) {
    Editing developer;
    const Ref<EditorPiece> cone = developer.place("conus", 700);
    const Ref<EditorPiece> tree = developer.place("tree_1", 1200);
    ASSERT_TRUE(cone && tree);
    developer.tap(*tree);
    developer.playtest().key("5");
    developer.wait();
    const Ref<EditorBird> bird = developer.game().find<EditorBird>();
    ASSERT_TRUE(bird);
    // The drawn box covers the picture, while the other box encloses the disc that takes presses;
    // the points below are chosen where the two disagree.
    const Rect cone_drawn = *cone->drawn_box();
    const Rect cone_disc = *cone->box();
    const Rect bird_drawn = *bird->drawn_box();
    // Two below the top of the disc, straight above the bird's middle. The assertion that follows
    // makes sure this point really lies outside the picture.
    const Vec2 over_bird{bird->position.x, bird->box()->top + 2};
    ASSERT_LT(over_bird.y, bird_drawn.top) << "the disc reaches above the bird's own box";
    // The second row tests the disc against its own box. Two in from both sides is off an enclosed
    // disc of radius 7 or more: (7 - 2) * 1.414 is about 7.07.
    const struct {
        const char* where;
        Ref<EditorPiece> piece;
        Vec2 at;
        bool takes_it;
    } presses[] = {
        {"the top right of the cone's box, beside the disc", cone, {cone_drawn.right - 2, cone_drawn.top + 2}, false},
        {"a corner of the disc's box, off the disc", cone, {cone_disc.left + 2, cone_disc.top + 2}, false},
        {"over the bird's head, on its disc", bird, over_bird, true},
        {"the middle of the cone's disc", cone, cone_disc.centre(), true},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.where);
        // Clears what the row before selected, as a tap on a selected piece would drop it and turn
        // the result round.
        developer.playtest().key("escape");
        developer.tap(press.at);
        EXPECT_EQ(press.piece->selected(), press.takes_it);
    }
}

TEST(RoadEditor, TreesTakeALayerAndUpToThreeBirdsAndTheirCompanionsGoWithThem) {
    Editing developer;
    const Ref<EditorPiece> tree = developer.place("tree_3", 800);
    const Ref<EditorPiece> finish = developer.place("finish", 1400);
    ASSERT_TRUE(tree && finish);
    developer.tap(*tree);
    // The fourth press of 5 must add nothing, as three birds is the limit. Key 3 then acts on the
    // tree, which is still selected, and brings its depth to 20, with the birds one less at 19.
    for (const char* key : {"5", "5", "5", "5", "3"}) {
        developer.playtest().key(key);
        developer.wait();
    }
    EXPECT_EQ(developer.game().count<EditorBird>(), 3);
    EXPECT_DOUBLE_EQ(tree->depth, 24 - 4);
    const Ref<EditorBird> bird = developer.game().find<EditorBird>();
    EXPECT_DOUBLE_EQ(bird->depth, tree->depth - 1);
    const Vec2 from_tree = bird->position - tree->position;
    // Press and release points share the same 30 above the tree's position, so the drag moves it
    // sideways by 80 and not up or down.
    developer.playtest().down(0, tree->position + Vec2{0, -30});
    developer.wait(15);
    developer.playtest().move(0, tree->position + Vec2{80, -30});
    developer.wait();
    developer.playtest().up(0);
    developer.wait(2);
    EXPECT_NEAR((bird->position - tree->position).x, from_tree.x, 1e-6) << "a bird keeps its place on its tree";
    EXPECT_NEAR((bird->position - tree->position).y, from_tree.y, 1e-6);

    // Counted just before the finish goes, so the difference of one is its second post and nothing
    // else.
    const int pictures = developer.game().count<Backdrop>();
    developer.tap(*finish);
    developer.playtest().key("delete");
    developer.wait();
    EXPECT_EQ(developer.game().count<Backdrop>(), pictures - 1) << "the finish takes its second post";
    developer.tap(*tree);
    developer.playtest().key("delete");
    developer.wait();
    EXPECT_EQ(developer.game().count<EditorBird>(), 0);
}

TEST(RoadEditor, SavesOnlyATrackWithAStartAndAFinishAndSaysWhenTheFileWasNotWritten) {
    TempFolder folder;
    Editing developer;
    developer.with_ctrl([&] { developer.playtest().key("s"); });
    EXPECT_THAT(developer.messages(), ElementsAre("can't save : no start", "can't save : no finish"));
    EXPECT_FALSE(file_dialog_is_open(developer.game()));

    developer.place("start", 500);
    developer.place("finish", 1500);
    // The folder does not exist, so the write must fail; start and finish are in place by now and
    // cannot be the reason.
    developer.save_as(folder.path() / "no such folder" / "road.json");
    EXPECT_EQ(developer.messages().back(), "file is not saved, try again");
    // Opens the dialog again and cancels it. The failure stays the last message, and no line may
    // claim that a file was saved.
    developer.with_ctrl([&] { developer.playtest().key("s"); });
    developer.playtest().key("escape");
    developer.wait();
    EXPECT_EQ(developer.messages().back(), "file is not saved, try again");
    EXPECT_THAT(developer.messages(), testing::Not(Contains(testing::HasSubstr("saved as"))));

    developer.save_as(folder.path() / "road");
    // The name was typed without an extension, and the editor adds it.
    EXPECT_EQ(developer.messages().back(), "file saved as : road.json");
    EXPECT_EQ(read_back(folder.path() / "road.json").obstacles.size(), 2u);
    // Counts the entries of the folder: the one finished file, although a failed save came before
    // it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST(RoadEditor, RefusesATrackOfTheWrongShapeAndChangesNothing) {
    TempFolder folder;
    Editing developer;
    // A single cone marks the old track. A load that cleared or replaced anything before finding
    // the fault would change the count or the ten pieces.
    developer.place("conus", 600);
    // Left open on purpose: each text that uses it adds the remaining fields and the closing
    // brace, and is wrong in one of those fields or lacks one.
    const std::string good_start = R"({"max_road_parts": 2, "road_x": 200, "road_y": 400, "road_pos": [[400, 400, 400]],
        "obstacle_pos": [], "numbers_pos": [], "signs_pos": [], )";
    const std::string files[] = {
        "[1, 2, 3]",
        good_start + R"("trees_pos": []})",  // no anchors to shape it by
        good_start + R"("trees_pos": {"bush_1": 1}, "anchor_pos": []})",
        good_start + R"("trees_pos": [], "anchor_pos": [], "creatures_pos": "bear"})",
        R"({"max_road_parts": 2, "road_x": 200, "road_y": 400, "road_pos": [["high"]], "obstacle_pos": [],
            "numbers_pos": [], "signs_pos": [], "trees_pos": [], "anchor_pos": []})",
    };
    for (const std::string& text : files) {
        // The unnamed stream closes at the end of this statement, so the text is completely on
        // disk before the editor loads it.
        std::ofstream(folder.path() / "bad.json") << text;
        developer.load(folder.path() / "bad.json");
        EXPECT_EQ(developer.road().road.size(), 10u) << text;
        EXPECT_EQ(developer.game().count<EditorPiece>(), 1) << text;
    }
}

// What the developer builds, as the ride will meet it from left to right.
struct Placing {
    const char* type;
    double x;
};
// Eleven obstacles and seven others: two numbers, one sign, two trees and two creatures. Start and
// finish must be among them, or the editor refuses to save.
constexpr Placing every_kind[] = {
    {"start", 600},          {"number_3", 900},    {"conus", 1100},      {"sign_1", 1300},
    {"luja", 1600},          {"tree_2", 1800},     {"yashik", 2100},     {"bear_samokat", 2300},
    {"petlia_part_1", 2600}, {"tramplin_0", 3200}, {"tramplin_1", 3800}, {"bush_1", 4100},
    {"grib_samokat", 4300},  {"hvorost", 4800},    {"speed", 5300},      {"number_7", 5600},
    {"bobri_samokat", 5700}, {"finish", 5900},
};

TEST(RoadEditor, ATrackOfEveryKindOfPieceIsSavedLoadedBackUnchangedAndRiddenToTheEnd) {
    // The second pass shows that the ride still starts and reaches its end when there is no sound
    // to wait for.
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        TempFolder folder;
        const fs::path file = folder.path() / "lvl_6.json";
        Editing developer(sound);
        // The last piece goes at 5900, far beyond the opening road's end at 2200; 24 more pieces
        // of 200 make 34 and move the end to 7000.
        developer.tap_button(road_length_button, true, 24);
        ASSERT_EQ(developer.road().road.size(), 34u);
        developer.add_anchor({2400, 340});
        for (const Placing& placing : every_kind) ASSERT_TRUE(developer.place(placing.type, placing.x));
        // Moves the view to the piece, selects it with a tap and sends the key to it. The piece
        // must not be selected already, since the tap would then drop it.
        const auto press_on = [&](const Instance& piece, const char* key) {
            developer.look_at(piece.position.x);
            developer.tap(piece);
            developer.playtest().key(key);
            developer.wait();
        };
        press_on(*developer.game().find<EditorTree>(), "5");
        press_on(*developer.game().find<EditorBird>(), "1");
        // Goes to the bird, still selected from the line before, and turns it to face away. On the
        // tree, the same key sets the layer that is saved as 2.
        developer.playtest().key("2");
        press_on(*developer.game().find<EditorTree>(), "2");
        developer.game().each<EditorObstacle>([&](EditorObstacle& obstacle) {
            if (obstacle.thing_type() == "grib_samokat") press_on(obstacle, "1");
        });
        developer.save_as(file);
        ASSERT_THAT(developer.messages(), Contains("file saved as : lvl_6.json"));
        const RideTrack saved = read_back(file);
        EXPECT_EQ(saved.obstacles.size(), 11u);
        EXPECT_EQ(saved.numbers.size() + saved.signs.size() + saved.trees.size() + saved.creatures.size(), 7u);
        EXPECT_EQ(saved.anchors.size(), 1u);
        ASSERT_EQ(saved.trees.size(), 2u);
        EXPECT_EQ(saved.trees[0].depth_modifier, 2);
        ASSERT_EQ(saved.trees[0].birds.size(), 1u);
        EXPECT_EQ(saved.trees[0].birds[0].skin, "blue") << "key 1 gives a bird its next skin";
        EXPECT_TRUE(saved.trees[0].birds[0].faces_away);
        const auto mushroom = std::ranges::find(saved.obstacles, "grib_samokat", &Obstacle::type);
        ASSERT_NE(mushroom, saved.obstacles.end());
        EXPECT_EQ(mushroom->skin, "blue");

        // Two pieces and one obstacle are taken away before loading. Otherwise a load that did
        // nothing would leave the track as saved and the comparison would pass.
        developer.tap_button(road_length_button, false, 2);
        developer.tap(*developer.game().find<EditorObstacle>());
        developer.playtest().key("delete");
        developer.wait();
        developer.load(file);
        developer.save_as(folder.path() / "again.json");
        // Both sides come from files, so this covers saving, loading into the editor and saving
        // again.
        expect_same_track(saved, read_back(folder.path() / "again.json"));

        // Holding ctrl while the ride is entered makes it ask for a track file; the key is
        // released before the name is typed.
        developer.playtest().hold("ctrl");
        developer.enter(Room::ride);
        developer.playtest().release("ctrl");
        developer.choose_file(file);
        EXPECT_EQ(developer.game().count<RoadStrip>(), 2 * 34) << "the ride lays the road that was built";
        ASSERT_TRUE(developer.wait_until([&] { return developer.game().exists<HoldHand>(); }, seconds(10)));
        // The hint hand must be shown pressing before the pointer goes down at its place. The
        // pointer then stays down until the level ends, so one press carries the whole ride.
        ASSERT_TRUE(developer.wait_until([&] { return developer.game().find<HoldHand>()->is_pressing(); }, seconds(2)));
        developer.playtest().down(0, developer.game().find<HoldHand>()->position);
        ASSERT_TRUE(developer.wait_for(Room::end_of_level, seconds(120)));
        developer.playtest().up(0);
        if (sound) {
            EXPECT_THAT(developer.seen("voice"), Contains("g_platformer_3"));
        }
    }
}

}  // namespace
}  // namespace tt
