/*
 * Changes rooms in a running game and checks what the old room still sees, what passes to the next
 * one and which assets each room's list brings in. In the tests on the EmptyRoom fixture, `game`,
 * `player` and `host` act on the same game. A call to change_room ends the old room before it
 * returns, while the new room is looked at only after a further player.wait(). Small actors record
 * or draw something that outlasts their room, so that the tests can judge it afterwards. The last
 * two tests run no game and expand the rows of AssetTable directly.
 */
#include "scene/room_change.h"

#include <fmt/core.h>

#include "core/overlays/ending_leaf.h"
#include "core/overlays/fades.h"
#include "core/scenery/animations.h"
#include "core/view/camera.h"
#include "scene/asset_table.h"
#include "scene/home_button.h"
#include "scene/pause.h"
#include "support/empty_room.h"

namespace tt {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr const char* some_picture = "sd/swipe_help/ellipse.png";

// Notes what an actor can see at the end of its room. The notes go to a string outside the actor,
// since the room change under test destroys the actor before the test can question it.
class Witness : public Actor {
    OBJECT_TYPE(Witness, Actor);

    explicit Witness(std::string* notes) : notes_(notes) {}
    void on_room_end() override {
        *notes_ += fmt::format("to {} with {}, {}; ", room_name(journey().next_room), journey().game_set,
                               slot("spr_probe") ? "loaded" : "released");
    }
    void on_destroy() override {
        *notes_ += "destroyed";
        // Asks for another room in the middle of a change. The test still expects to arrive in
        // empty_template, so a request made during destruction must not replace the one under way.
        change_room(game(), Room::menu);
    }

private:
    // Borrowed from the test; the string must outlive the actor, whose last write comes in
    // on_destroy.
    std::string* notes_;
};

using RoomChange = EmptyRoom;

TEST_F(RoomChange, TheOldRoomEndsKnowingTheNextButWithItsOwnNumberAndFiles) {
    std::string notes;
    // The old number, 3, differs from the 7 passed to change_room, so the notes can tell whether
    // game_set changes before or after on_room_end.
    game.state<Journey>().game_set = 3;
    const SpriteRef loaded = host->load_sprite("spr_probe", some_picture);
    game.create<Witness>({}, 0, &notes);

    change_room(game, Room::empty_template, 7);
    EXPECT_EQ(notes, "to rm_zagotovka with 3, loaded; destroyed");
    // The slot was still loaded in on_room_end, yet this reference is empty once change_room
    // returns: the pictures are released between the two.
    EXPECT_FALSE(loaded);
    player.wait();
    EXPECT_EQ(player.room(), Room::empty_template);
    EXPECT_EQ(game.state<Journey>().game_set, 7);
    EXPECT_TRUE(game.find<SnapshotFade>()->visible);
}

// Covers the whole view in pure red, so that one pixel is enough to show whether the old room is
// in the picture.
class RedWall : public Actor {
    OBJECT_TYPE(RedWall, Actor);

    void on_draw(Canvas& canvas) override { canvas.fill_rect(canvas.view(), {Colour{255, 0, 0}, 1}); }
};

// The still is taken only once the old room has let go of its pictures, but must still show that room.
TEST(RoomChangeStill, FadesFromTheOldRoomsLastFrameOverTheNext) {
    Player player(Room::empty_template, {}, {.options = {.game = {.window = {400, 300}}, .pictures = true}});
    Game& game = player.game();
    game.create<RedWall>();
    player.wait(seconds(1));
    go_to_room_directly(game, Room::empty_template);

    // A single wait puts the new room in place while the fade has only begun; after a longer one
    // the red could be gone.
    player.wait();
    ASSERT_FALSE(game.exists<RedWall>());
    const Image screen = game.graphics.screenshot();
    // Row 150, column 200 of a picture 400 wide with four bytes a pixel: (150 * 400 + 200) * 4 =
    // 240800, the red byte of the middle pixel. The sum holds only for the 400 by 300 window set
    // above.
    const std::uint8_t* middle = &screen.pixels[(150 * 400 + 200) * 4];
    EXPECT_GT(middle[0], 150) << "the still is of the room left";
    EXPECT_LT(middle[0], 255) << "and it fades";
}

TEST_F(RoomChange, AFailedSlotHoldsThePlaceholderOnlyUntilTheRoomEnds) {
    auto& sprites = game.state<Sprites>();
    EXPECT_EQ(sprites.load_sprite("spr_probe", "sd/lost.png"), sprites.placeholder_sprite());
    // The good file does not help, because the slot already failed once in this room. The single
    // fault below shows that the second call reports nothing.
    EXPECT_EQ(sprites.load_sprite("spr_probe", some_picture), sprites.placeholder_sprite());
    EXPECT_THAT(player.take_faults(), ElementsAre("SPRITE LOAD FATAL ERROR! spr_probe file:sd/lost.png"));

    player.enter(Room::empty_template);
    // Entering a room has cleared the failed slot, so it loads again, here by a path that differs
    // from some_picture only in its capitals. The placeholder itself must survive the change.
    EXPECT_NE(sprites.load_sprite("spr_probe", "sd/swipe_help/ELLIPSE.png"), sprites.placeholder_sprite());
    EXPECT_TRUE(sprites.placeholder_sprite());
}

TEST_F(RoomChange, HomeLeadsToTheMenuBehindTheLeavesAndRemembersTheRoomLeft) {
    player.tap(*game.create<HomeButton>());
    ASSERT_TRUE(player.wait_for(Room::way_to_menu, 8));
    // The 36 are counted from the arrival in way_to_menu, not from the tap.
    ASSERT_TRUE(player.wait_for(Room::menu, 36));
    EXPECT_TRUE(game.exists<LeafTransition>());
    EXPECT_FALSE(game.exists<SnapshotFade>());
    // The room in between, way_to_menu, must not be remembered as the one left.
    EXPECT_EQ(game.state<Journey>().previous_room, Room::empty_template);
    frames_until([&] { return !game.exists<LeafTransition>(); });
}

TEST_F(RoomChange, TheKeptScreenshotFillsTheViewAfterAZoomAndAResize) {
    for (const Room next : {Room::way_to_menu, Room::end_of_level}) {
        // Set on each pass, because the pass before leaves the window at 800 by 600.
        game.display.window = {1024, 512};
        player.enter(Room::empty_template);
        start_camera(game, screen_centre, {.width = 400});
        player.wait();
        game.display.window = {800, 600};
        const SpriteRef screenshot = blurred_screenshot(game);
        player.enter(next);

        const auto backdrop = game.find<Backdrop>();
        EXPECT_EQ(backdrop->sprite(), screenshot);
        // The room was laid out for a window twice as wide as high, 1024 by 512, and at a height
        // of 768 that makes 1536. Neither the zoom to 400 nor the later 800 by 600 window may show
        // in the size.
        EXPECT_EQ(backdrop->size(), (Vec2{1536, 768})) << room_name(next);
    }
}

TEST_F(RoomChange, ARoomLeftStandingKeepsTheShapeThatItWasLaidOutFor) {
    const Rect laid_out_for = game.view;
    game.display.window = {800, 600};
    const auto visit = game.create<RoomPause>();
    // Unlike a room change, this leaves the old room standing, so going back must restore the view
    // it was built with although the window has changed meanwhile.
    visit->go(Room::old_parents_ios);
    player.wait();
    visit->go_back();
    player.wait();
    EXPECT_EQ(player.room(), Room::empty_template);
    EXPECT_EQ(game.view, laid_out_for);

    player.enter(Room::empty_template);
    EXPECT_EQ(game.view.height(), 768);
}

TEST_F(RoomChange, AnUnbuiltRoomIsAFaultThatLeadsToTheMenu) {
    player.enter(Room::unused_78);
    EXPECT_THAT(player.take_faults(), ElementsAre("unbuilt room rm_unused_78"));
    EXPECT_EQ(player.room(), Room::menu);
}

// What a room loads as it is built, rather than from its list, is read alone on the main thread while the child waits.
TEST_F(RoomChange, TheDanceTheClockAndThePolishFindAllTheirSkeletonsInTheirLists) {
    auto& sprites = game.state<Sprites>();
    for (const auto& [room, set] :
         {std::pair{Room::dance_picker, 0}, {Room::clock, 3}, {Room::clock, 9}, {Room::polish, 20}}) {
        player.enter(room, set);
        player.wait();
        const int loaded_by_building = sprites.loaded();
        // The first count covers the list and whatever building the room added. After releasing
        // everything, only the list is loaded, so equal counts mean that building added nothing; a
        // skeleton absent from the list would make the second count smaller.
        sprites.release_all();
        load_resources(game, room_name(room));
        EXPECT_EQ(sprites.loaded(), loaded_by_building) << room_name(room) << " " << set;
    }
}

TEST(AssetLists, EveryFormOfRowExpands) {
    const AssetTable table;
    // Values that can be recognised in the expanded paths: 20 in num_20.json, "de" in
    // btn_lang_de_push.png and 7 in belka_fas_7.json. Not every row follows the language, as the
    // pc_android picture keeps its _en.
    const AssetContext context{.set = 20, .language = "de", .costume = 7};
    const std::pair<const char*, resource_request> cases[] = {
        {"rm_menu", {1, "spr_btn_lang_de_p", "sd/menu_assets/lang/btn_lang_de_push.png"}},
        {"pc_android", {1, "spr_btnRate", "sd/parental_assets/btn-rate_en.png"}},
        {"rm_g11_game", {1, "spr_g11_number", "sd/g11_assets/num_20.json"}},
        {"rm_g7_game", {8, "spr_g7_keys", "sd/g7_assets/keys.strip_8.png"}},
        {"rm_intro", {1, "spr_map_num_9", "sd/intro/map/spr_map_num_9_19.json"}},
        {"rm_mg_20", {1, "spr_item_26", "sd/mg_20_assets/spr_bottle_4.png"}},
        {"rm_mg_9_v1", {1, "spr_indicator", "sd/nuts_indicator/spr_indicator.png"}},
        {"rm_g14_game", {1, "spr_g14_towel1", "sd/g14_assets/small towel.png"}},
        {"rm_hub", {1, "spr_squirrel", "sd/mg_6_assets/belka_fas_7.json"}},
    };
    for (const auto& [key, row] : cases) EXPECT_THAT(table.add_loaded_resources(key, context), Contains(row)) << key;
}

// A misspelt room would silently load nothing.
TEST(AssetLists, AllListsAreReachedByARoomOrATheme) {
    // These three keys go in by hand, beside the room names added by the loop.
    std::vector<std::string_view> keys{"rm_jumps_kitchen", "rm_jumps_river", "rm_jumps_banki"};
    for (int room = 0; room < room_count; ++room) keys.push_back(room_name(Room{room}));
    const AssetTable table;
    // Counts the keys whose list is not empty. A list under a misspelt key is reached by no name
    // and lowers the count, and a list added for another room must raise the 94.
    EXPECT_EQ(std::ranges::count_if(keys, [&](auto key) { return !table.add_loaded_resources(key, {}).empty(); }), 94);
}

}  // namespace
}  // namespace tt
