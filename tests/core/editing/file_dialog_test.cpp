/*
 * Drives a file dialog through a simulated player, with real files in a temporary folder. The
 * fixture opens the dialog, sends it keys and taps, and collects what it answers, where an empty
 * answer means that it was cancelled. Each key is followed by a frame, because input takes effect
 * only when the game steps. The tests then compare the dialog's own state, the answers and the
 * keys that still reach the game.
 */
#include "core/editing/file_dialog.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/player.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// A developer at an empty room, with a folder of a few files.
struct FileDialogs : testing::Test {
    FileDialogs() : player(Room::empty_template, {}, {.options = {.game = {.developer = true}}}) {
        for (const char* name : {"b.track", "a.json", "notes.txt"}) std::ofstream(folder.path() / name) << "{}";
        fs::create_directory(folder.path() / "older");
        std::ofstream(folder.path() / "older" / "lvl_1.json") << "{}";
        player.wait(seconds(1));
    }

    // Falls back to the temporary folder when no first folder is given, and replaces on_done so
    // that each answer lands in `answers`. The reference can be tested after the dialog closes,
    // when it turns false.
    Ref<FileDialog> open(FileChoice choice = {}) {
        if (choice.first_folder.empty()) choice.first_folder = folder.path();
        choice.on_done = [this](std::optional<fs::path> file) { answers.push_back(file); };
        const Ref<FileDialog> dialog = game.create<FileDialog>({}, {}, std::move(choice));
        player.wait();
        return dialog;
    }
    void type(const std::string& text) {
        fingers.type(text);
        player.wait();
    }
    void press(const std::string& key) {
        fingers.key(key);
        player.wait();
    }

    // The order matters: `fingers` and `game` refer into `player`, so it must be built before
    // them, and the folder is destroyed after the player that works in it.
    TempFolder folder;
    Player player;
    Playtest& fingers = player.playtest();
    Game& game = player.game();
    std::vector<std::optional<fs::path>> answers;
};

TEST_F(FileDialogs, ListTheFolderTakeATypedNameAndOpenNextWhereTheLastFileWent) {
    const Ref<FileDialog> dialog = open();
    // The names come sorted, without notes.txt and without the subfolder.
    EXPECT_THAT(dialog->files(), ElementsAre("a.json", "b.track"));
    EXPECT_TRUE(game.text_taker);
    type("road ");
    type("x");
    press("backspace");
    EXPECT_EQ(dialog->name(), "road ");
    EXPECT_EQ(player.room(), Room::empty_template) << "Backspace mends the name and does not lead away";
    type("2");
    press("return");
    // A name typed without an extension gets .json: "road " plus "2" becomes "road 2.json".
    ASSERT_THAT(answers, ElementsAre(folder.path() / "road 2.json"));
    EXPECT_FALSE(dialog);
    EXPECT_FALSE(game.text_taker);

    // The folder of the last answer wins over the one asked for here, so "/" is not opened.
    const Ref<FileDialog> next = open({.first_folder = "/"});
    EXPECT_EQ(next->folder(), folder.path());
    press("escape");
    EXPECT_THAT(answers, ElementsAre(folder.path() / "road 2.json", std::nullopt));
    EXPECT_FALSE(next);
}

TEST_F(FileDialogs, OpenAFolderTypedIntoThemAndWaitForAFileThatIsThereToOpen) {
    const Ref<FileDialog> dialog = open({.must_exist = true});
    type("older");
    // A typed name that is a folder is entered and gives no answer, so the dialog stays open.
    press("return");
    EXPECT_EQ(dialog->folder(), folder.path() / "older");
    EXPECT_THAT(dialog->files(), ElementsAre("lvl_1.json"));
    type((folder.path() / "missing.json").string());
    press("return");
    EXPECT_TRUE(dialog) << "a file to open must be there";
    EXPECT_TRUE(answers.empty());

    player.tap(game.view.centre() + Vec2{0, -110});  // the first row of the list
    // Tapping a row replaces the whole typed name, here the long path to missing.json that was
    // refused.
    EXPECT_EQ(dialog->name(), "lvl_1.json");
    press("return");
    EXPECT_THAT(answers, ElementsAre(folder.path() / "older" / "lvl_1.json"));
}

TEST_F(FileDialogs, KeepTheKeysThatTypeFromTheRestOfTheGame) {
    open();
    // While a name is typed, letters and delete go to the field's own list, and a function key
    // still reaches the game.
    fingers.key("s");
    fingers.key("delete");
    fingers.key("f2");
    player.wait();
    EXPECT_THAT(game.input.pressed_keys(), ElementsAre("f2"));
    EXPECT_THAT(game.input.field_keys(), ElementsAre("s", "delete"));
    fingers.hold("d");
    player.wait();
    EXPECT_FALSE(game.input.key_held("d")) << "a held letter moves no camera while a name is typed";
    // The key is still down from before, so once the dialog is gone it counts as held without a
    // new press.
    press("escape");
    player.wait();
    EXPECT_TRUE(game.input.key_held("d")) << "from the frame after the dialog closed";
    fingers.release("d");

    open();
    player.enter(Room::empty_template);
    EXPECT_FALSE(game.text_taker) << "a dialog left behind with its room gives the keys back";
}

}  // namespace
}  // namespace tt
