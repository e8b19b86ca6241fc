/*
 * Drives the developers' tools through simulated keys, pointer and wheel, and checks the console's
 * mode and reply, the game state behind the hotkeys, and in some tests the pixels on the screen.
 * Most tests build on a room fixture that lets a frame pass after each key, so a result can be
 * read right after the press. The meaning of a key depends on the console's mode, on whether text
 * is being typed and on whether debug mode is on, so the order of presses within a test is part of
 * the test.
 */
#include "devtools/console.h"

#include "core/remote.h"
#include "core/settings.h"
#include "core/sprites.h"
#include "developer_room.h"
#include "devtools/debug_button.h"
#include "devtools/hotkeys.h"
#include "devtools/ruler.h"
#include "engine/graphics/graphics.h"
#include "levels/arcade/storeroom/hiders.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "shell/level_end/ceremony.h"

namespace tt {
namespace {

using Mode = DebugConsole::Mode;
using testing::HasSubstr;

TEST(DeveloperTools, ExistOnlyWithTheDeveloperOptionAndLiveAcrossRooms) {
    Player child(Room::empty_template);
    child.wait(seconds(1));
    EXPECT_FALSE(child.game().exists<DebugConsole>());
    EXPECT_FALSE(child.game().exists<CoordinateRuler>());
    const int progress = child.game().state<Progress>().game_file["progress"].whole();
    // In a developer's game such keys change progress, debug mode and language; here the values
    // read before and after must agree.
    for (const char* key : {"keypad +", "keypad *", "escape", "f12"}) child.playtest().key(key);
    child.wait();
    EXPECT_EQ(child.game().state<Progress>().game_file["progress"].whole(), progress) << "no key acts";
    EXPECT_EQ(child.game().state<Settings>().language, "en");

    Player developer(Room::empty_template, {}, {.options = {.game = {.developer = true}}});
    // The reference is taken in the first room and must still be valid in the hub. Together with
    // the counts of 1 this shows that the console is carried over, neither lost nor made a second
    // time.
    const Ref<DebugConsole> console = developer.game().find<DebugConsole>();
    ASSERT_TRUE(console);
    ASSERT_EQ(developer.game().count<CoordinateRuler>(), 1);
    developer.enter(Room::hub);
    developer.wait(seconds(1));
    EXPECT_TRUE(console) << "the same console";
    EXPECT_EQ(developer.game().count<DebugConsole>(), 1);
    EXPECT_EQ(developer.game().count<CoordinateRuler>(), 1);
}

class Console : public DeveloperRoom {
protected:
    // Looks the button up afresh on each call and gives an empty reference when there is none, so
    // the same call can prove both that it was made and that it was destroyed.
    Ref<Instance> made_button() {
        const auto buttons = player.instances("debug_btn");
        return buttons.empty() ? Ref<Instance>{} : buttons.back();
    }
};

TEST_F(Console, MakesFindsEditsMovesRescalesAndDestroysAnInstanceByName) {
    // The keypad digits change meaning with the mode. In the main menu 1 creates, 2 destroys all
    // of a type and 3 finds; in a list of finds the digit picks an entry; with an instance chosen
    // 1 edits a field, 2 moves it to the pointer and 3 destroys it. "end" closes the current step,
    // so each section can start from a known mode.
    press("keypad 1");
    ASSERT_EQ(console->mode(), Mode::create);
    type("debug_btn");
    press("return");
    ASSERT_TRUE(made_button());
    EXPECT_EQ(made_button()->depth, -10);
    EXPECT_EQ(console->last_reply(), "instance debug_btn created!");
    press("end");

    press("keypad 3");
    type("debug_btn");
    press("return");
    ASSERT_EQ(console->mode(), Mode::found);
    // The entry is listed as type name, id and a number, here 1, and keypad 1 then picks it.
    EXPECT_THAT(console->help(), HasSubstr("debug_btn_" + std::to_string(made_button()->id()) + "_1"));
    press("keypad 7");
    EXPECT_EQ(console->mode(), Mode::found) << "there is no seventh";
    press("keypad 1");
    ASSERT_EQ(console->mode(), Mode::chosen);
    EXPECT_EQ(made_button()->colour, (Colour{255, 0, 0}));

    // Editing takes two entries, first the name of the field and then its value, each closed with
    // return.
    press("keypad 1");
    type("btn_type");
    press("return");
    type("rm_hub");
    press("return");
    // A plain reference, which does not notice when its instance goes. It may be used only up to
    // the keypad 3 below; after that the test asks made_button() again.
    auto& button = static_cast<DebugButton&>(*made_button());
    EXPECT_EQ(button.kind, "rm_hub") << "a text field takes the text";
    EXPECT_THAT(console->help(), HasSubstr("btn_type = rm_hub"));
    press("end");

    press("keypad 1");
    type("x");
    press("return");
    type("300");
    press("return");
    EXPECT_EQ(button.position.x, 300);
    // The field stays open after return, so the next values are typed without naming x again until
    // "end" closes it.
    type("three");
    press("return");
    EXPECT_EQ(button.position.x, 300) << "a number keeps its value when given no number";
    EXPECT_THAT(console->last_reply(), HasSubstr("takes a number"));
    type("-1");
    press("return");
    EXPECT_EQ(button.position.x, -1) << "-1 is a value like any other";
    type("250");
    press("return");
    EXPECT_EQ(button.position.x, 250);
    press("end");

    // The pointer has to be in place before the key, because the instance is put where the pointer
    // is.
    point_at({400, 300});
    press("keypad 2");
    EXPECT_EQ(button.position, (Vec2{400, 300}));
    game.input.turn_wheel(2);
    player.wait();
    EXPECT_DOUBLE_EQ(button.scale.x, 1.1);
    EXPECT_DOUBLE_EQ(button.scale.y, 1.1);

    press("keypad 3");
    EXPECT_FALSE(made_button());
    EXPECT_EQ(console->mode(), Mode::main_menu);
    EXPECT_FALSE(console->chosen());
    // Neither the refused text nor the digit without an entry may count as a fault.
    EXPECT_TRUE(player.take_faults().empty());
}

TEST_F(Console, FindsWhatLiesUnderThePointerWhenTheNameIsNoType) {
    press("keypad 3");
    type("debug_btn");
    press("return");
    EXPECT_EQ(console->last_reply(), "There is no instances of debug_btn");
    game.create<DebugButton>({100, 100});
    const Ref<Instance> button = made_button();
    player.wait();

    // 90 units left of the button's edge, so within reach of a search by pointer. The distance
    // runs from the edge, not from the centre. No keypad 3 is needed here, as the failed search
    // above leaves the console in find mode.
    point_at({button->position.x - button->size().x / 2 - 90, button->position.y});
    keys.type("nothing");
    press("return");
    ASSERT_EQ(console->mode(), Mode::found);
    ASSERT_EQ(console->found().size(), 1) << "the button within 100 units, and not the console";
    EXPECT_EQ(console->found()[0], button);
    press("end");

    // 120 units below the lower edge, just out of reach. The name is left empty this time, which
    // also makes the search use the pointer.
    point_at({button->position.x, button->position.y + button->size().y / 2 + 120});
    press("keypad 3");
    press("return");
    EXPECT_EQ(console->mode(), Mode::find);
    EXPECT_EQ(console->last_reply(), "No objects mouseover");
    press("end");

    press("keypad 1");
    type("no_such_type");
    press("return");
    EXPECT_EQ(console->last_reply(), "No such object") << "only a search may fall back on the pointer";
    press("end");

    press("keypad 2");
    type("debug_btn");
    press("return");
    EXPECT_EQ(console->last_reply(), "ALL instances debug_btn destroyed!");
    // Gives the destruction a frame to take effect before the reference is tested.
    player.wait();
    EXPECT_FALSE(button);
}

TEST_F(Console, TypingTakesTheKeysThatTypeAndLeavesTheRestToTheHotkeys) {
    press("keypad 1");
    ASSERT_TRUE(console->typing());
    EXPECT_EQ(console->text(), "") << "the digit that started typing is not typed";
    type("abc");
    press("backspace");
    EXPECT_EQ(console->text(), "ab");
    // Right shift deletes the last letter just as backspace does.
    press("right shift");
    EXPECT_EQ(console->text(), "a");
    game.clipboard->set_text("pasted");
    // With Ctrl held the "v" pastes and is not typed itself, or the text would end in "v".
    press_with("ctrl", "v");
    EXPECT_EQ(console->text(), "apasted");
    press("end");
    EXPECT_FALSE(console->typing());
    // While a text taker is set, typing keys go to it. One left behind would keep them from the
    // hotkeys.
    EXPECT_FALSE(game.text_taker);
}

class BackKey : public DeveloperRoom {
protected:
    // In the hub a back step has a visible result, the menu, so a test can tell whether it
    // happened.
    BackKey() : DeveloperRoom(Room::hub) {}
};

TEST_F(BackKey, IsBackspaceUnlessItDeletesTypedText) {
    press("keypad 1");
    type("ab");
    press("backspace");
    // Long enough for a change of room to show, so that still being in the hub means something.
    // Backspace deleted a letter here; with no typing under way, the same key further down goes
    // back to the menu.
    player.wait(seconds(2));
    EXPECT_EQ(player.room(), Room::hub);
    EXPECT_EQ(console->text(), "a");
    press("end");
    press("escape");
    player.wait(seconds(2));
    EXPECT_EQ(player.room(), Room::hub) << "a developer's Esc is a key of the tools";
    press("backspace");
    EXPECT_TRUE(player.wait_for(Room::menu, seconds(5)));
}

TEST_F(Console, ItsTextConsoleWaitsForDebugMode) {
    // Debug mode is on at the start, so the first press switches it off, and keypad 1 then does
    // nothing. The last press comes in the middle of typing and has to end that too.
    press("keypad *");
    EXPECT_FALSE(game.developer_aids());
    press("keypad 1");
    EXPECT_EQ(console->mode(), Mode::main_menu);
    press("keypad *");
    EXPECT_TRUE(game.developer_aids()) << "the key still reaches the console";
    press("keypad 1");
    EXPECT_EQ(console->mode(), Mode::create);
    press("keypad *");
    EXPECT_FALSE(console->typing()) << "the keys that type are free again";
    EXPECT_FALSE(game.text_taker);
}

TEST_F(Console, RoomEndReturnsToTheMainMenu) {
    press("keypad 2");
    type("text");
    // The console outlives the room, so half-typed text and the destroy mode would follow it into
    // the hub unless the end of the room cleared them.
    player.enter(Room::hub);
    player.wait();
    EXPECT_EQ(console->mode(), Mode::main_menu);
    EXPECT_FALSE(console->typing());
    EXPECT_FALSE(game.text_taker);
}

TEST(Languages, StepThroughTheFixedCycleWithoutEnglish) {
    // English and an unknown code both enter the cycle at its start, "ru", and "zh", the last,
    // wraps round to it.
    const std::pair<std::string, std::string> steps[] = {
        {"en", "ru"}, {"XX", "ru"}, {"ru", "es"}, {"vi", "zh"}, {"zh", "ru"}};
    for (const auto& [from, to] : steps) EXPECT_EQ(language_after(from), to) << from;
}

class Hotkeys : public DeveloperRoom {};

TEST_F(Hotkeys, F12SpeaksTheNextLanguageInTheSameRoom) {
    // Drops the room event of the start, so that the single one seen below comes from F12 entering
    // the same room again.
    player.forget_events();
    press("f12");
    player.wait(seconds(1));
    EXPECT_EQ(game.state<Settings>().language, "ru");
    EXPECT_THAT(player.seen("room"), testing::ElementsAre("rm_zagotovka"));
}

TEST_F(Hotkeys, ProgressStepsWithinItsBoundsAndIsSaved) {
    Progress& progress = game.state<Progress>();
    // Levels are numbered from 0, so the highest progress is the count less one. One key press
    // steps both tracks, and each stops at its own end.
    const int last_number = static_cast<int>(progress.levels(Track::numbers).size()) - 1;
    const int last_count = static_cast<int>(progress.levels(Track::counting).size()) - 1;
    progress.game_file.set("progress", last_number);
    progress.game_file.set("minigames_progress", last_count);
    press("keypad +");
    EXPECT_EQ(progress.game_file["progress"].whole(), last_number);
    EXPECT_EQ(progress.game_file["minigames_progress"].whole(), last_count);

    // The lower bound is -1, not 0: the first value still steps down to it, while the second is
    // there already and stays.
    progress.game_file.set("progress", 0);
    progress.game_file.set("minigames_progress", -1);
    press("keypad -");
    EXPECT_EQ(progress.game_file["progress"].whole(), -1);
    EXPECT_EQ(progress.game_file["minigames_progress"].whole(), -1);
}

TEST_F(Hotkeys, ChangeFullnessWaitingGameAndMergeByDrag) {
    const int fullness = game.state<Shop>().squirrel_hunger();
    press("left");
    EXPECT_EQ(game.state<Shop>().squirrel_hunger(), fullness - 5);
    press("right");
    press("right");
    // One step down and two up make +5 from the start, unless the shop's maximum cuts it short.
    EXPECT_EQ(game.state<Shop>().squirrel_hunger(), std::min(fullness + 5, Shop::full));
    EXPECT_EQ(player.room(), Room::empty_template) << "without Ctrl or Shift the room stays";

    std::vector<int> waiting_games;
    for (int press_count = 0; press_count < 3; ++press_count) {
        press("pagedown");
        waiting_games.push_back(game.state<Remote>().waiting_game);
    }
    // Three presses go once round the values 0 to 2 and end at 1.
    EXPECT_THAT(waiting_games, testing::ElementsAre(2, 0, 1));

    // A value written straight into the state lasts until the next frame, when the console's own
    // value replaces it. Escape is what makes it stay true.
    game.state<Remote>().merge_by_drag = true;
    player.wait();
    EXPECT_FALSE(game.state<Remote>().merge_by_drag) << "the console's value wins over the service's";
    press("escape");
    EXPECT_TRUE(game.state<Remote>().merge_by_drag);
    EXPECT_EQ(player.room(), Room::empty_template) << "a developer's Esc is no back key";
}

TEST_F(Hotkeys, PageUpStartsTheCeremonyAndLeftWithCtrlEntersTheQuest) {
    press("pageup");
    EXPECT_TRUE(game.exists<NutCeremony>());
    // Without Ctrl the same key lowers the squirrel's fullness and stays in the room.
    press_with("ctrl", "left");
    player.wait(seconds(1));
    EXPECT_EQ(player.room(), Room::quest);
}

// What the console shows only while a key is held down, read off the screen.
class HeldKeys : public DeveloperRoom {
protected:
    // Pictures are switched on because these tests count pixels in screenshots.
    explicit HeldKeys(Room room = Room::empty_template) : DeveloperRoom(room, true) {}

    // How many pixels of the view's `area` are of the colour that `is_ink` tells, with and without `key` held.
    std::pair<int, int> inked(const std::string& key, const Rect& area, bool (*is_ink)(const std::uint8_t*)) {
        // The first count is taken before the key is released, and each state gets two frames to
        // reach the screen.
        keys.hold(key);
        player.wait(2);
        const int held = count(area, is_ink);
        keys.release(key);
        player.wait(2);
        return {held, count(area, is_ink)};
    }

    static bool black_ink(const std::uint8_t* pixel) { return pixel[0] < 40 && pixel[1] < 40 && pixel[2] < 40; }
    static bool red_ink(const std::uint8_t* pixel) { return pixel[0] > 200 && pixel[1] < 50 && pixel[2] < 50; }

private:
    int count(const Rect& area, bool (*is_ink)(const std::uint8_t*)) {
        const Image screen = game.graphics.screenshot();
        // Turns view units into pixels. The view's own offset is not subtracted, so `area` has to
        // be measured from the top left corner of the screen.
        const double per_unit = screen.width / game.view.width();
        const auto pixel = [&](double units) { return static_cast<int>(units * per_unit); };
        int found = 0;
        for (int y = pixel(area.top); y < pixel(area.bottom); ++y) {
            for (int x = pixel(area.left); x < pixel(area.right); ++x)
                found += is_ink(&screen.pixels.at(static_cast<std::size_t>(y * screen.width + x) * bytes_per_pixel));
        }
        return found;
    }
};

// Its text is laid out in the view's units, so that on a big window it is as big as the room's own: the third line
// of the help stands 50 units down.
TEST(ConsoleText, GrowsWithTheWindow) {
    Player developer(Room::empty_template, {},
                     {.options = {.game = {.window = {2048, 1024}, .developer = true}, .pictures = true}});
    developer.wait(seconds(1));
    const Image screen = developer.game().graphics.screenshot();
    ASSERT_EQ(screen.width, 2048);
    int red = 0;
    // The window has two pixels to a unit, so units 52 to 68 are rows 104 to 135. Text laid out in
    // pixels would put the third line near row 50, above this band.
    for (int y = 2 * 52; y < 2 * 68; ++y) {
        for (int x = 2 * 10; x < 2 * 150; ++x) {
            const std::uint8_t* pixel =
                &screen.pixels.at(static_cast<std::size_t>(y * screen.width + x) * bytes_per_pixel);
            red += pixel[0] > 200 && pixel[1] < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 500);
}

constexpr Rect watering_lines_area{790, 20, 1024, 130};

TEST_F(HeldKeys, EscShowsTheLastBlurredScreenshotInTheMiddleOfTheRoom) {
    Image flat{100, 100, {}};
    // One opaque red pixel, as red, green, blue and alpha bytes.
    for (int pixel = 0; pixel < 100 * 100; ++pixel) flat.pixels.insert(flat.pixels.end(), {255, 0, 0, 255});
    game.state<Sprites>().sprite_from_screen = game.graphics.make_sprite(flat);
    const auto [held, released] = inked("escape", Rect::around({512, 256}, {90, 90}), red_ink);
    // More than 7290 red pixels with the key held, and none without it, so the red cannot come
    // from the room itself.
    EXPECT_GT(held, 90 * 90 * 9 / 10);
    EXPECT_EQ(released, 0);
}

TEST_F(HeldKeys, XShowsNothingWithoutTheWateringTree) {
    const auto [held, released] = inked("x", watering_lines_area, black_ink);
    // Compared with each other and not with 0, because the room may have black pixels of its own
    // there.
    EXPECT_EQ(held, released);
}

class HeldKeysAtTheTree : public HeldKeys {
protected:
    HeldKeysAtTheTree() : HeldKeys(Room::daily_watering) {}
};

TEST_F(HeldKeysAtTheTree, XShowsTheWateringCountsAtTheTopRight) {
    ASSERT_THAT(watering_lines(game),
                testing::ElementsAre(testing::StartsWith("waterings : "), testing::StartsWith("rewards : d:")));
    // The count without the key serves as the baseline for whatever black the tree's room already
    // shows.
    const auto [held, released] = inked("x", watering_lines_area, black_ink);
    EXPECT_GT(held, released + 300) << "two lines of black letters";
}

class Screenshots : public DeveloperRoom {
protected:
    Screenshots() : DeveloperRoom(Room::empty_template, true) {}
};

TEST_F(Screenshots, DeleteSavesTheScreenUnderADatedName) {
    press("delete");
    std::vector<std::filesystem::path> saved;
    // The name contains the time of saving, so the file is found by its prefix.
    for (const auto& entry : std::filesystem::directory_iterator(game.storage.folder())) {
        if (entry.path().filename().string().starts_with("screenshot_")) saved.push_back(entry.path());
    }
    ASSERT_EQ(saved.size(), 1);
    // Month, day, hour and minute are fixed in the pattern, with a space before a single digit;
    // the seconds are left open.
    EXPECT_THAT(saved[0].filename().string(), testing::MatchesRegex("screenshot_2026_ 6_ 1_10- 0-[ 0-9][0-9]\\.png"))
        << "padded with spaces";
    EXPECT_GT(std::filesystem::file_size(saved[0]), 1000);
}

}  // namespace
}  // namespace tt

namespace tt {
namespace {

TEST(DeveloperStart, GoesToTheRoomAskedForAfterTheBootAndOnlyForADeveloper) {
    for (const bool developer : {true, false}) {
        // No room is given here, so the game goes through its boot. The requested first room
        // counts for a developer; otherwise the menu follows.
        Player player({.options = {.game = {.developer = developer, .first_room = Room::hub}}});
        EXPECT_TRUE(player.wait_until([&] { return player.room() != Room::boot; }, seconds(30)));
        EXPECT_EQ(player.room(), developer ? Room::hub : Room::menu);
    }
}

TEST(DebugMode, IsSwitchedOffByTheQuestAndOnAgainByTheKeypadStar) {
    Player player(Room::quest_route_1, {}, {.options = {.game = {.developer = true}}});
    player.wait();
    // The quest room switches debug mode off even in a developer's game, so the first press of the
    // star turns it on.
    EXPECT_FALSE(player.game().developer_aids());
    player.playtest().key("keypad *");
    player.wait();
    EXPECT_TRUE(player.game().developer_aids());
}

}  // namespace
}  // namespace tt

namespace tt {
namespace {

class StoreroomHotkeys : public DeveloperRoom {
protected:
    StoreroomHotkeys() : DeveloperRoom(Room::storeroom) {}
};

TEST_F(StoreroomHotkeys, TabMarksTheBonesOfTheHidingNumbers) {
    // The numbers need not be there when the room opens, so the key waits for the first of them;
    // without one there would be no bones to mark.
    ASSERT_TRUE(player.wait_until([&] { return game.exists<HidingNumber>(); }, seconds(10)));
    press("tab");
    ASSERT_FALSE(console->bone_points().empty());
    const Ref<HidingNumber> number = game.find<HidingNumber>();
    const BonePoint& first = console->bone_points().front();
    // No frame passes between reading the mark and the bone, so an animated bone has not moved on
    // and the two can be compared exactly.
    const std::optional<Placement> bone = number->get_bone_state(first.bone);
    ASSERT_TRUE(bone);
    EXPECT_EQ(first.at, bone->position) << "where the bone is in the room";
}

}  // namespace
}  // namespace tt
