/*
 * Checks that saved files survive failures and that bad ones are read without losing them.
 * DataFolder supplies a storage over a folder, direct access to its files, and the list of
 * warnings that the tests compare. IniFile and SaveMap sit on top of the storage: an unreadable
 * file is put aside under a numbered name before a fresh one takes its place, and a value of the
 * wrong shape reads as a default or a limit.
 */
#include <gmock/gmock.h>

#include "engine/storage/ini_file.h"
#include "engine/storage/save_map.h"
#include "support/data_folder.h"
#include "support/full_disk.h"

namespace tt {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

struct StorageTest : testing::Test, DataFolder {};

TEST_F(StorageTest, AFailedSaveIsReportedAndLeavesTheOldFileWhole) {
    ASSERT_TRUE(storage.write("deep/down/notes", "old"));
    // FullDisk is a temporary, so it lasts until the end of this whole expression: the comma makes
    // the write run while it is in effect, and the checks below run without it.
    const bool saved = (FullDisk(), storage.write("deep/down/notes", std::string(100, 'x')));

    EXPECT_FALSE(saved);
    EXPECT_EQ(storage.read("deep/down/notes"), "old");
    EXPECT_FALSE(storage.exists("deep/down/notes.tmp"));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("deep/down/notes")));
}

TEST_F(StorageTest, SavingWhatIsAlreadyThereDoesNotTouchTheDisk) {
    storage.write("notes", "same");
    // The link names the same file on disk. Had write put a new file in its place, the two names
    // would no longer lead to one.
    fs::create_hard_link(path("notes"), path("witness"));
    EXPECT_TRUE(storage.write("notes", "same"));
    EXPECT_TRUE(fs::equivalent(path("notes"), path("witness")));
}

TEST_F(StorageTest, NoNameLeavesTheFolder) {
    put("outside", "precious");
    Storage inner(path("inner"), log);
    inner.write("own", "");
    // The s suffix keeps the zero byte inside the name, which would otherwise end at "..".
    for (const std::string& name : {"../outside"s, "a/../../outside"s, path("outside").string(), "..\0x"s, "."s, ""s}) {
        EXPECT_FALSE(inner.read(name)) << name;
        EXPECT_FALSE(inner.write(name, "lost")) << name;
        inner.remove(name);
    }
    EXPECT_EQ(contents("outside"), "precious");
    EXPECT_TRUE(inner.exists("own"));
}

TEST_F(StorageTest, LogsStayWithinTheirLimitAndKeepTheNewestLines) {
    for (const char* line : {"one", "two", "three", "four", "five"}) storage.append_line("log", line, 11);
    // With "four" the log is 6 + 5 = 11 bytes, just at the limit. "five" would exceed it, so the
    // log becomes log.old, replacing the one with the first two lines.
    EXPECT_EQ(contents("log"), "five\n");
    EXPECT_EQ(contents("log.old"), "three\nfour\n");
}

TEST_F(StorageTest, IniFilesKeepOtherKeysAndReadNumbersForgivingly) {
    put("a.ini", "[main]\r\nlang=de\r\nspaced= 1 200\nword=none\nstray line\n[other]\nlang=fr\n");
    IniFile(storage, "a.ini").set("main", "share", 0.125);
    // A value with a line break must not turn into a second lang line; below, lang still reads
    // "de".
    IniFile(storage, "a.ini").set("main", "sly", "x\nlang=ru");

    const IniFile ini(storage, "a.ini");
    EXPECT_EQ(ini.text("main", "lang"), "de");
    EXPECT_EQ(ini.text("other", "lang"), "fr");
    EXPECT_EQ(ini.number("main", "share"), 0.125);
    EXPECT_EQ(ini.whole("main", "spaced"), 1200);
    EXPECT_EQ(ini.whole("main", "word", 7), 0);
    EXPECT_EQ(ini.whole("main", "absent", 7), 7);

    put("b.ini", "\0\0\0"s);
    EXPECT_TRUE(IniFile(storage, "b.ini").flag("main", "sound", true));
    put("c.ini", "[main]\nmusic=0\nsound=");
    EXPECT_TRUE(IniFile(storage, "c.ini").flag("main", "sound", true));
    EXPECT_FALSE(IniFile(storage, "c.ini").flag("main", "music", true));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("b.ini.unreadable-1"), HasSubstr("c.ini.unreadable-1")));
}

TEST_F(StorageTest, ADamagedIniFileIsKeptAsideAndItsReadableLinesStay) {
    const std::string good = "[main]\nlang=de\nmusic=0\nsound=1\n";
    std::string noise(300, ' ');
    // The fixed seed gives the same noise on each run; being unsigned, it wraps on overflow by
    // definition.
    std::ranges::generate(
        noise, [seed = 7u]() mutable { return static_cast<char>((seed = seed * 1103515245 + 12345) >> 16); });
    const struct {
        std::string bytes;
        std::string kept;
    } cases[] = {
        {good.substr(0, good.size() - 6), "main.lang, main.music"},
        {"[main]\nlang=de\n\x01\x9c=\x02\nmusic=0\n", "main.lang, main.music"},
        {noise, ""},
    };
    for (const auto& [bytes, kept] : cases) {
        warnings.clear();
        put("settings.ini", bytes);
        const IniFile ini(storage, "settings.ini");
        EXPECT_EQ(ini.text("main", "lang"), kept.empty() ? "" : "de");
        // The file's music=0 reads as false; once it is lost, the default true comes back, which
        // is why this equals kept.empty().
        EXPECT_EQ(ini.flag("main", "music", true), kept.empty());
        EXPECT_EQ(contents("settings.ini.unreadable-1"), bytes);
        EXPECT_THAT(warnings, ElementsAre(AllOf(HasSubstr("settings.ini.unreadable-1"), HasSubstr(kept))));
        // Frees the name, so that the next round's copy is number 1 again.
        fs::remove(path("settings.ini.unreadable-1"));
    }
}

TEST_F(StorageTest, AMapComesBackAsItWasSaved) {
    SaveMap saved(storage, "map");
    EXPECT_FALSE(saved.load());
    saved.set("third", 1.0 / 3);
    saved.set("text", "\"белка\"\n");
    saved.edit("cafe").set("offers", SaveValue::List{1, -2, SaveValue::Map{}});
    ASSERT_TRUE(saved.save());

    SaveMap loaded(storage, "map");
    ASSERT_TRUE(loaded.load());
    EXPECT_TRUE(loaded == saved) << loaded.to_json();
    EXPECT_EQ(loaded["cafe"]["offers"].list().at(1).whole(), -2);
    EXPECT_THAT(warnings, ElementsAre());
}

TEST_F(StorageTest, EveryDamagedMapIsKeptAsideUnderANameOfItsOwn) {
    SaveMap map(storage, "map");
    map.store("nuts", 17);
    const std::string good = contents("map");
    // Same length and still in the form of a map, so load must check more than the form.
    const std::string edited = std::string(good).replace(good.rfind("17"), 2, "99");
    const std::string bottomless = std::string(100'000, '[') + std::string(100'000, ']');
    const std::vector<std::string> damaged{"", good.substr(0, good.size() / 2), edited, "[1]", "{}", bottomless};

    for (const std::string& bytes : damaged) {
        put("map", bytes);
        EXPECT_FALSE(map.load());
        EXPECT_FALSE(map.has("nuts"));
        map.store("nuts", 0);
    }
    for (std::size_t index = 0; index < damaged.size(); ++index) {
        // EXPECT_TRUE keeps a mismatch from printing 200,000 brackets.
        EXPECT_TRUE(contents("map.unreadable-" + std::to_string(index + 1)) == damaged[index]) << index;
    }
    EXPECT_EQ(warnings.size(), damaged.size());
}

TEST_F(StorageTest, ADamagedMapThatCannotBeMovedIsNeverOverwritten) {
    const std::string name(250, 'n');  // leaves room for ".tmp", but not for ".unreadable-1"
    put(name, "damaged");
    SaveMap map(storage, name);
    EXPECT_FALSE(map.load());
    // Saving is refused, because it would destroy the one copy of the damaged file.
    EXPECT_FALSE(map.save());
    EXPECT_EQ(contents(name), "damaged");
}

TEST(SaveValue, ValuesOfTheWrongShapeReadAsSomethingHarmless) {
    const SaveValue value = SaveValue::from_json(R"({"text":" 7 ","huge":1e300,"list":[1],"nan":"nan"})").value();
    EXPECT_EQ(value["text"].whole(), 7);
    EXPECT_EQ(value["huge"].whole(), 1'000'000'000);
    // The text "nan" is present but no usable number, so it gives 0 and not the default 5; the
    // list is of another kind and gives the default.
    EXPECT_EQ(value["nan"].number(5), 0);
    EXPECT_EQ(value["list"].whole(5), 5);
    EXPECT_EQ(value["list"]["no"]["such"].text("key"), "key");
}

}  // namespace
}  // namespace tt
