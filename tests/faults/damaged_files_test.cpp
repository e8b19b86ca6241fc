/*
 * Spoils one file at a time and checks that the game names it, plays on and loses nothing else.
 * The fixture's launch leaves a healthy data folder; the test copies it for each Damage, spoils
 * the copy or a linked asset, launches on that and sends the player through several rooms with
 * `play`. Afterwards crash.log must hold a complaint with the file's name, and no fault may tell
 * of an exception. A second suite takes away all assets with one extension and checks that each
 * room can still be left.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include "core/remote.h"
#include "core/settings.h"
#include "core/text/text.h"
#include "engine/storage/save_map.h"
#include "every_room/every_room.h"
#include "localisation/language_player.h"
#include "localisation/texts.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "support/linked_assets.h"

// One file of every kind that the game reads, damaged in every way.
namespace tt {
namespace {

namespace fs = std::filesystem;
using enum Room;
using testing::HasSubstr;

// Put into the healthy save and compared exactly after the damage, so the check in `play` comes
// before any room is played that could add nuts.
constexpr int saved_nuts = 7;

// Decides which damages make sense: save_map, ini and json files are also filled with odd values,
// while the others only get raw damage.
enum class Format { save_map, ini, json, picture, binary, marker };

struct Sample {
    // Becomes the test's name, so it must be unique and hold only letters, digits and underscores.
    const char* kind;
    const char* file;  // in the data folder or else in the assets
    Format format;
};

// Each is read in `play`.
constexpr Sample samples[] = {
    {"progress", "game.dat", Format::save_map},
    {"shop", "shops_data.json", Format::save_map},
    {"pack_state", "dloc.data", Format::save_map},
    {"analytics", "an_data", Format::save_map},
    {"settings", "settings.ini", Format::ini},
    {"data_version", "langer.ini", Format::ini},
    {"metrics", "for_metrics.ini", Format::ini},
    {"start_time", "roomstarttime.ini", Format::ini},
    {"first_run_marker", "frst.dat", Format::marker},
    {"first_start_marker", "first_start.txt", Format::marker},
    {"log", "analytics.jsonl", Format::marker},
    {"downloader_state", "rasc_local.json", Format::json},
    {"remote_values", "remote.json", Format::json},
    {"pack_stamp", "packs/th/pack.stamp", Format::marker},
    {"installed_voice", "packs/th/gg_broken_12.ogg", Format::binary},
    {"pack_manifest", "packs/manifest.json", Format::json},
    {"pack", "packs/de.zip", Format::binary},
    {"trace", "trace/trace_12.json", Format::json},
    {"track", "sd/rm_platformer_assets/tracks/lvl_1.0.json", Format::json},
    {"tile_map", "sd/rm_rogalik_assets/maps/route_1.map.json", Format::json},
    {"skeleton", "sd/g12_assets/num_12.json", Format::json},
    {"atlas", "sd/g12_assets/num_12.atlas.png", Format::picture},
    {"picture", "sd/g12_assets/valik.png", Format::picture},
    {"built_in_picture", "builtin/home_button.png", Format::picture},
    {"effect", "sounds/gg2_roll.ogg", Format::binary},
    {"font", "fonts/Loma.otf", Format::binary},
    {"word_list", "fonts/thbrk.tri", Format::binary},
};

// GoogleTest finds this by the argument's namespace. Without it a failing test would be described
// by the raw bytes of its Sample.
void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.file; }

struct Damage {
    std::string name;
    std::optional<std::string> bytes;  // none: a folder lies in the file's place
    bool is_evident = true;            // odd values in a well-formed file are put right without a word
};

// Keeps the keys and the nesting and replaces only the leaves: with -5 as the odd value, {"a": 1,
// "b": [2, 3]} becomes {"a": -5, "b": [-5, -5]}.
SaveValue with_every_value(const SaveValue& tree, const SaveValue& odd) {
    if (!tree.is_map() && !tree.is_list()) return odd;
    SaveValue changed;
    for (const SaveValue& item : tree.list()) changed.edit_list().push_back(with_every_value(item, odd));
    for (const auto& [key, item] : tree.map()) changed.set(key, with_every_value(item, odd));
    return changed;
}

// A file that is still well formed, checksum and all.
std::string with_every_value(const std::string& good, Format format, const SaveValue& odd) {
    if (format == Format::ini) {
        std::istringstream lines(good);
        std::string changed;
        for (std::string line; std::getline(lines, line);) {
            // Section headers stay, and other lines keep their key up to the '='. In a line
            // without one, find gives npos, npos + 1 wraps round to 0, and the line becomes the
            // bare odd value.
            changed += (line.starts_with('[') ? line : line.substr(0, line.find('=') + 1) + odd.to_json()) + '\n';
        }
        return changed;
    }
    const SaveValue tree = with_every_value(SaveValue::from_json(good).value(), odd);
    if (format == Format::json) return tree.to_json();
    // A real SaveMap writes the changed entries in a scratch folder, so that the checksum fits
    // them. The tree cannot be written out as it is, because the recursion has replaced everything
    // outside "map" as well.
    const TempFolder folder;
    Log unheard;
    Storage storage(folder.path(), unheard);
    SaveMap map(storage, "map");
    for (const auto& [key, value] : tree["map"].map()) map.set(key, value);
    map.save();
    return storage.read("map").value();
}

// Never at the end of a line, where nobody could tell that an ini file had been longer.
std::string first_half(const std::string& bytes) {
    std::string half = bytes.substr(0, bytes.size() / 2);
    // "ab\ncd\n" has six bytes, so its half is "ab\n", which is cut to "ab".
    if (half.ends_with('\n')) half.pop_back();
    return half;
}

std::vector<Damage> damages_to(const std::string& good, Format format) {
    // Goes into each raw damage as is_evident, so nothing need be said of a spoiled marker.
    const bool is_read = format != Format::marker;
    // Zeros keep the file's length, so its size gives nothing away. The list is valid JSON, but
    // has the wrong shape for a file that holds a map.
    std::vector<Damage> damages{{"empty", "", is_read},
                                {"cut short", first_half(good), is_read},
                                {"zeros", std::string(good.size(), '\0'), is_read},
                                {"another kind of file", "[1, 2]\n", is_read},
                                {"a folder", std::nullopt, is_read}};
    if (format == Format::picture || format == Format::binary || format == Format::marker) return damages;
    // In turn: a number too large for any integer type, a negative one, text that would lead out
    // of a folder if used as a path, and a list where a single value stood.
    for (const SaveValue& odd :
         {SaveValue(1e300), SaveValue(-1e9), SaveValue("../x"), SaveValue(SaveValue::List{1, 2})}) {
        damages.push_back({"every value " + odd.to_json(), with_every_value(good, format, odd), false});
    }
    return damages;
}

// The text is read as key;value;key;value, so "a;1;b;0" gives a = 1 and b = 0. A last key without
// a value ends the loop and is dropped. With all keys in the healthy file, the odd values reach
// each of them.
std::string every_remote_value() {
    std::istringstream words(Remote().text());
    SaveValue values;
    for (std::string key, value; std::getline(words, key, ';') && std::getline(words, value, ';');) {
        values.set(key, parse_number(value));
    }
    return values.to_json();
}

// Some rooms lead back through others, so one press may not be enough. Ten presses of up to three
// seconds each bound the wait. In the menu already, it presses nothing and returns true.
bool goes_home(Player& player) {
    for (int presses = 0; presses < 10 && player.room() != menu; ++presses) {
        player.back();
        std::ignore = player.wait_for(menu, seconds(3));
    }
    return player.room() == menu;
}

// GoogleTest makes a new fixture for each test, so each Sample has a healthy folder of its own,
// which the test only copies from.
class DamagedFile : public testing::TestWithParam<Sample> {
protected:
    // A Thai child on an Android tablet, who has come a long way.
    DamagedFile() {
        fs::create_directory(healthy);
        std::ofstream(healthy / "config.json") << R"({"remote_config": "remote.json"})";
        std::ofstream(healthy / "remote.json") << every_remote_value();
        // The config and the remote values must lie in the folder before this launch. The Player
        // ends with the constructor, so the folder is at rest when it is copied.
        Player player(rescue_1, {}, setup(healthy, TALLYTAIL_ASSETS, "th"));
        Game& game = player.game();
        // The opened room, the nuts and the music turned off are the three marks that
        // expect_the_other_saves_untouched looks for.
        game.state<Progress>().open_level(rescue_9);
        game.state<Shop>().change_nuts_amount(saved_nuts);
        game.state<Settings>().set_music(false);
        game.state<Metrics>().count_hub_visit();
        game.state<Metrics>().start_timing();
        SaveMap(game.storage, "an_data").store("lt_end", 1);
    }

    static PlayerSetup setup(const fs::path& data, const fs::path& assets, const char* language = "") {
        // Filled by position, so the order must stay that of the members. The config is taken from
        // the data folder, so that each copy brings its own.
        const Options options{data, assets, data / "config.json", {256, 128}, Os::android};
        return {.language = language, .options = {.game = options}};
    }

    static void choose(LanguagePlayer& player, const char* language) {
        player.tap_flag(language);
        player.wait(seconds(2));
    }

    // Each check is waived only for the file that was damaged itself: with shops_data.json spoiled
    // the nuts may be any number, but the room must still be open and the music off.
    static void expect_the_other_saves_untouched(Game& game) {
        const std::string damaged = GetParam().file;
        EXPECT_TRUE(damaged == "shops_data.json" || game.state<Shop>().nuts_count() == saved_nuts);
        EXPECT_TRUE(damaged == "game.dat" || game.state<Progress>().is_open(rescue_9));
        EXPECT_TRUE(damaged == "settings.ini" || !game.state<Settings>().music);
    }

    // Reads a text, irons a number, goes home and asks for another language.
    static void play(LanguagePlayer& player, bool draws) {
        // The damage may cost the child the chosen language. Thai is tried first, and English if
        // that leaves the player among the flags, as a spoiled Thai pack might.
        if (player.room() == languages) choose(player, "th");
        if (player.room() == languages) choose(player, "en");
        expect_the_other_saves_untouched(player.game());
        // Thai is written without spaces between words, so breaking it into lines calls for a word
        // list. It is rendered here whichever language was chosen above.
        text_to_sprite(player.game(), render_no_connection("th"), 20, TextStyle::plain, 100);

        player.enter(iron, 12);
        // Reaching the clock is not required, since the damage may spoil the room; the time limit
        // ends the attempt.
        std::ignore = player.follow_hints_to(clock, draws ? seconds(6) : seconds(60));
        // A failed ASSERT returns from `play` alone, so the caller still goes on to check the
        // faults and the log.
        ASSERT_TRUE(goes_home(player));

        player.enter(ride);
        player.wait(seconds(1));
        ASSERT_TRUE(goes_home(player));

        player.enter(quest_route_1);
        player.wait(seconds(1));
        ASSERT_TRUE(goes_home(player));

        player.enter(languages);
        // German has to be installed first, which brings the pack manifest and the zipped pack
        // into use.
        choose(player, "de");
        EXPECT_TRUE(goes_home(player));
    }

    // Must be declared before `healthy`, whose initialiser uses it.
    TempFolder folder;
    fs::path healthy = folder.path() / "healthy";
};

TEST_P(DamagedFile, IsNamedInTheLogAndPlayGoesOn) {
    const Sample& sample = GetParam();
    // What the healthy launch left in its data folder is damaged there, and the rest in the
    // assets. A sample found in neither place fails below instead of passing untested.
    const bool is_data = fs::exists(healthy / sample.file);
    const auto good = read_whole_file((is_data ? healthy : TALLYTAIL_ASSETS) / sample.file);
    ASSERT_TRUE(good);

    for (const Damage& damage : damages_to(*good, sample.format)) {
        SCOPED_TRACE(damage.name);
        // Made anew for each damage, so that none carries over into the next round.
        const TempFolder data;
        const LinkedAssets assets;
        fs::copy(healthy, data.path(), fs::copy_options::recursive);
        const fs::path file = is_data ? data.path() / sample.file : assets.take_away(sample.file);
        // No folder can be made where a file still lies, and writing to a link would change the
        // file behind it.
        fs::remove(file);
        if (damage.bytes) {
            // The stream is a temporary and closes at the end of the statement, so the bytes are
            // written out before the launch.
            std::ofstream(file) << *damage.bytes;
        } else {
            fs::create_directory(file);
        }

        // Where the header is whole, only decoding shows the damage.
        PlayerSetup launch = setup(data.path(), assets.path());
        launch.options.pictures = sample.format == Format::picture && damage.name == "cut short";
        LanguagePlayer player(launch);
        play(player, launch.options.pictures);

        const std::vector<std::string> faults = player.take_faults();
        // Faults as such are allowed, since the damage may be reported as one.
        EXPECT_THAT(faults, testing::Each(testing::Not(HasSubstr(" threw: "))));
        std::string complaints;
        std::ifstream log(data.path() / "crash.log");
        for (std::string line; std::getline(log, line);) {
            // Other lines do not count, so a file name mentioned in passing is no complaint.
            if (line.starts_with("warning: ") || line.starts_with("fault: ")) complaints += line + '\n';
        }
        // An installed pack is checked, and fetched again, as a whole.
        const bool in_pack = std::string_view(sample.file).starts_with("packs/th/");
        const std::string name = in_pack ? "packs/th" : file.filename().string();
        // Each string contains the empty one, so a damage that is not evident passes with or
        // without a complaint.
        EXPECT_THAT(complaints, HasSubstr(damage.is_evident ? name : ""));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFile, testing::ValuesIn(samples),
                         [](const auto& info) { return info.param.kind; });

// The worst case for a scene, whichever of its files it leans on. One kind and a share of the rooms a test, so that
// they run side by side: a kind over every room takes minutes under the sanitizers.
constexpr int room_shares = 4;

class MissingFiles : public testing::TestWithParam<std::tuple<std::string, int>> {};

TEST_P(MissingFiles, WithAWholeKindGoneEveryRoomStillLeadsHome) {
    const auto& [extension, share] = GetParam();
    const LinkedAssets assets;
    // Walks the real assets and not the linked ones, because it is unspecified whether an iterator
    // sees changes made to a folder while it walks it.
    for (const auto& entry : fs::recursive_directory_iterator(TALLYTAIL_ASSETS)) {
        if (entry.path().extension() == extension) assets.take_away(entry.path().lexically_relative(TALLYTAIL_ASSETS));
    }
    std::set<Room> seen{empty_template};  // the empty template has no way out
    int rooms_seen = 0;
    for (const Visit& visit : every_visit()) {
        // The order matters: a repeated room stops at the first test and is not counted. With four
        // shares, share 1 plays the distinct rooms 1, 5, 9 and so on, counted from 0, each with
        // its first visit only.
        if (!seen.insert(visit.room).second || rooms_seen++ % room_shares != share) continue;
        SCOPED_TRACE(fmt::format("{} without {}", room_name(visit.room), extension));
        Player player({.options = {.game = {.assets = assets.path()}}});
        player.enter(rescue_1);  // the very first room with a home button is taken for a first run's
        player.enter(visit.room, visit.number);
        std::ignore = player.follow_hints_until([&] { return player.room() != visit.room; }, seconds(20));
        // Three ways out, tried in turn: the hints have already led away, the back button reaches
        // the menu, or can_leave finds a way.
        EXPECT_TRUE(player.room() != visit.room || goes_home(player) || can_leave(player));
        EXPECT_THAT(player.take_faults(), testing::Each(testing::Not(HasSubstr(" threw: "))));
    }
}

// Three extensions times four shares make twelve tests.
INSTANTIATE_TEST_SUITE_P(Kinds, MissingFiles,
                         testing::Combine(testing::Values(".json", ".png", ".ogg"), testing::Range(0, room_shares)),
                         [](const auto& info) {
                             // A test's name may not hold a dot, so ".json" with share 0 becomes
                             // json_0.
                             return fmt::format("{}_{}", std::get<0>(info.param).substr(1), std::get<1>(info.param));
                         });

}  // namespace
}  // namespace tt
