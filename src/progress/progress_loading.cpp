// How `Progress` comes by its save, and brings one of an older version up to date.

#include <fmt/core.h>

#include <algorithm>

#include "core/build_flags.h"
#include "core/logging.h"
#include "core/settings.h"
#include "core/utilities.h"
#include "engine/game.h"
#include "engine/storage/ini_file.h"
#include "progress/progress.h"
#include "progress/shop_keys.h"
#include "progress/track_keys.h"

namespace tt {

using enum Track;

namespace {

// Where levels were added to the counting track before the lists were saved.
constexpr int inserted_counting_levels[] = {6, 10, 12, 14, 18, 21};

using Names = SaveValue::List;

// Lists are saved as room names and not as enum values, so renumbering the enum doesn't disturb an
// old save, but renaming a room looks like one level gone and another added.
SaveValue names_of(const std::vector<Room>& rooms) {
    Names names;
    for (const Room room : rooms) names.emplace_back(std::string(room_name(room)));
    return names;
}

// A level that had been reached stays reached; one that has gone gives its place to the next.
int moved_position(int position, const Names& before, const Names& now) {
    // An untouched position of -1 becomes 0 here, even if the lists are equal. That is how the
    // first level comes to be open in a new save.
    position = std::clamp(position, 0, static_cast<int>(before.size()));
    // Each vanished level before the position pulls it back by one. With a, b, c before and a, c
    // now, position 2 becomes 1, which is still c.
    for (int index = position - 1; index >= 0; --index) {
        if (index_in(now, before[index]) < 0) --position;
    }
    // The bound moves along with `position`, so levels added further on are met as well. With a,
    // b, c before and a, x, b, c now, position 2 becomes 3, again c. A new level exactly at the
    // position also pushes it on. Only membership is compared, so a mere change of order moves
    // nothing.
    for (int index = 0; index <= position && index < std::ssize(now); ++index) {
        if (index_in(before, now[index]) < 0) ++position;
    }
    return std::min(position, static_cast<int>(now.size()));
}

}  // namespace

Progress::Progress(Game& game)
    : game_file(game.storage, "game.dat"), game_(game), menu_switch_(game.state<Journey>().menu_switch) {
    // The order matters: loading builds the level lists and repairs old counters, and only then
    // can the positions be compared with the lists saved last time.
    load();
    check_for_changed_levels();
}

void Progress::load() {
    if (!game_file.load()) {
        game_file.set("show_intro", 1);
        // -1 stands for "not yet": no level reached in either track and no track chosen for the
        // menu.
        for (const char* key : {"last_level", "progress", "minigames_progress", "menu_switch"}) game_file.set(key, -1);
    }
    if (const int track = game_file["menu_switch"].whole(); track != -1) menu_switch_ = track == 1 ? counting : numbers;
    // The migration after this measures progress against the sizes of the lists, so they must be
    // filled first.
    list_levels();
    migrate_counting_progress();

    game_file.set("platformer_transport_samokat_purchased", 1);
    game_file.set_if_missing("platformer_transport_skate_purchased", 0);
    game_file.set_if_missing("platformer_transport_vagonetka_purchased", 0);
    game_file.set_if_missing("platformer_last_transport", std::string(first_transport));
    game_file.set("watched_intro", 0);

    if (!game_.state<BuildFlags>().levels_cheat) return;
    // Comes after the migration so that it has the last word. The last index opens the whole
    // track.
    for (const Track track : {numbers, counting}) game_file.set(keys_of(track).progress, size(track) - 1);
}

void Progress::list_levels() {
    numbers_levels_.assign(first_play_order(numbers).begin(), first_play_order(numbers).end());
    counts_levels_.assign(first_play_order(counting).begin(), first_play_order(counting).end());
    // Zero is taught after nine; once it is known, its card goes before one's.
    const auto zero = std::ranges::find(numbers_levels_, Room::rescue_0);
    // Only entries from the second up to zero change places: intro, 1, 2, 0, 3 becomes intro, 0,
    // 1, 2, 3. Progress is already past zero, so the index it holds still means the same level.
    if (progress(numbers) > zero - numbers_levels_.begin()) std::rotate(numbers_levels_.begin() + 1, zero, zero + 1);
}

void Progress::migrate_counting_progress() {
    game_file.set_if_missing("minigames_last_level", -1);
    if (!game_file.has("minigames_progress")) {
        // One counter once ran through both tracks.
        const int beyond_numbers = progress(numbers) - size(numbers);
        // With 30 numbers entries, an old counter of 34 splits into counting progress 4 and
        // numbers progress 30. At 30 or less, counting hasn't begun.
        game_file.set("minigames_progress", beyond_numbers > 0 ? beyond_numbers : -1);
        if (beyond_numbers > 0) game_file.set("progress", size(numbers));
    }
    if (!game_file["minigames_new_lvls_inserted"].flag()) {
        int reached = progress(counting);
        // The indices must ascend, since each insertion shifts the value that the next one is
        // compared with. A reached level of 9 passes 6 and becomes 10, passes 10 and becomes 11,
        // then stops short of 12; a 5 stays 5.
        for (const int index : inserted_counting_levels) reached += reached >= index;
        game_file.set("minigames_progress", std::clamp(reached, -1, size(counting)));
        // The flag keeps the shift from being applied again at the next launch.
        game_file.set("minigames_new_lvls_inserted", 1);
    }
}

void Progress::check_for_changed_levels() {
    IniFile settings = game_.state<Settings>().file();
    for (const Track track : {numbers, counting}) {
        const TrackKeys keys = keys_of(track);
        const SaveValue now = names_of(levels(track));
        SaveValue before = SaveValue::from_json(settings.text("lists", keys.level_list)).value_or(now);
        // Without a usable old list the current one stands in, so nothing is moved. Against an
        // empty list each level would look new and push the position to the end of the track.
        if (before.list().empty()) before = now;
        for (const char* key : {keys.progress, keys.last_level}) {
            const int position = game_file[key].whole();
            const int moved = moved_position(position, before.list(), now.list());
            logging(game_, LogLevel::debug, fmt::format("{} was {}, is {}", key, position, moved));
            game_file.set(key, moved);
        }
    }
    // Positions that could not be saved still belong to the old lists.
    if (!game_file.save()) return;
    settings.set("lists", {{keys_of(numbers).level_list, names_of(numbers_levels_).to_json()},
                           {keys_of(counting).level_list, names_of(counts_levels_).to_json()}});
}

}  // namespace tt
