/*
 * Carries out developer shortcuts on a running Game, working on the state and the objects that the
 * game holds and keeping no changing state here. The steps for language, fullness and progress
 * read the present value, move it within its bounds and put it back. The ceremony and the watering
 * lines first look for a controller in the world and have an answer for a room without one. The
 * screenshot and the bone dump only read the game, and return what they also log.
 */
#include "devtools/hotkeys.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

#include "core/logging.h"
#include "core/settings.h"
#include "core/utilities.h"
#include "engine/game.h"
#include "engine/graphics/image.h"
#include "hub/watering/parts.h"
#include "hub/watering/stages.h"
#include "levels/arcade/storeroom/hiders.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "scene/room_change.h"
#include "shell/level_end/ceremony.h"

namespace tt {
namespace {

constexpr std::array<std::string_view, 14> language_cycle{"ru", "es", "de", "th", "pt", "pl", "tr",
                                                          "id", "ar", "fr", "hi", "it", "vi", "zh"};
constexpr Vec2 ceremony_place{512, 340};
constexpr double ceremony_depth = -100;

// The controllers of rooms whose controller is not called after the room.
const std::map<std::string_view, std::string_view>& named_controllers() {
    // Built at the first call and kept. The keys and values are views of string literals, which
    // last as long as the program.
    static const std::map<std::string_view, std::string_view> table{
        {"rm_g13_game", "g13_control"},
        {"rm_mg_6", "mg_6_control_new"},
        {"rm_mg_9_v1", "mg_9_control"},
        {"rm_merge", "merge_control"},
        {"rm_jumps", "jumps_control"},
        {"rm_batut", "batut_control"},
        {"rm_catapult", "catapult_control"},
        {"rm_nuts_fall", "nuts_fall_control"},
        {"rm_cooking_1", "cooking_control"},
        {"rm_cooking_2", "cooking_control"},
        {"rm_cooking_3", "cooking_control"},
        {"rm_mg_canal", "canal_control"},
        {"rm_stump_jump", "stump_control"},
        {"rm_aquarium", "aquarium_control"},
        {"rm_storeroom", "rm_storeroom_control"},
        {"rm_platformer", "platformer_control"},
        {"rm_platformer_track_1", "platformer_control"},
        {"rm_platformer_track_2", "platformer_control"},
        {"rm_platformer_track_3", "platformer_control"},
        {"rm_platformer_track_4", "platformer_control"},
        {"rm_platformer_track_5", "platformer_control"},
        {"rm_end_level", "end_level_control"},
        {"rm_g4_a_game", "g4_a_control"},
    };
    return table;
}

// Otherwise "mg_" and the room name's digits: rm_mg_5 has mg_5_control.
std::string controller_name(std::string_view room) {
    if (const auto named = named_controllers().find(room); named != named_controllers().end())
        return std::string(named->second);
    // The digits are run together wherever they stand in the name. That is why rm_mg_9_v1 needs
    // its row in the table: its digits would give "mg_91_control". A name without digits gives
    // "mg__control".
    std::string digits;
    std::ranges::copy_if(room, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return "mg_" + digits + "_control";
}

Actor* level_controller(Game& game) {
    const ObjectType* type = ObjectType::find(controller_name(room_name(current_room(game))));
    // Null when the name belongs to no type, when the world has no such object, or when the object
    // is not an Actor; callers have to check.
    return type ? dynamic_cast<Actor*>(game.world.first(*type)) : nullptr;
}

}  // namespace

std::string language_after(std::string_view code) {
    const auto* current = std::ranges::find(language_cycle, code);
    // After the last code, "zh", and for a code outside the cycle, such as "en", the steps begin
    // again at "ru". The first test guards the second, since nothing may step past end().
    if (current == language_cycle.end() || std::next(current) == language_cycle.end()) return "ru";
    return std::string(*std::next(current));
}

void switch_to_next_language(Game& game) {
    Settings& settings = game.state<Settings>();
    // Set before the room is entered again, so that the room starts with the new language.
    settings.language = language_after(settings.language);
    log_debug(game, "language: " + settings.language);
    change_room(game, current_room(game), game.state<Journey>().game_set);
}

void change_fullness(Game& game, int by) {
    Shop& shop = game.state<Shop>();
    // A step past either end stops there: a hunger of 3 with `by` at -5 gives 0.
    shop.set_squirrel_hunger(std::clamp(shop.squirrel_hunger() + by, 0, Shop::full));
    logging(game, LogLevel::debug, fmt::format("squirrel_hunger : {}", shop.squirrel_hunger()));
}

void step_progress(Game& game, int by) {
    Progress& progress = game.state<Progress>();
    const auto step = [&](std::string_view key, Track track) {
        // The stored value is an index into the track's levels, and -1 lies before the first. With
        // 20 levels it stays within -1 to 19; an empty track leaves only -1. Each track has its
        // own bound, so one can stand still while the other moves.
        const int last = static_cast<int>(progress.levels(track).size()) - 1;
        progress.game_file.set(key, std::clamp(progress.game_file[key].whole() + by, -1, last));
    };
    step("minigames_progress", Track::counting);
    step("progress", Track::numbers);
    progress.game_file.save();
}

void start_ceremony(Game& game) {
    CeremonyHost host;
    // With a controller, when_covered leads on to end_level. Without one the host goes out as it
    // was built: the ceremony is still created, but nothing here ends the level. The callback
    // holds a reference to the game, which must outlive it.
    if (Actor* control = level_controller(game)) {
        host.control = control;
        host.when_covered = control->then([&game] { end_level(game); });
    }
    game.create<NutCeremony>(ceremony_place, ceremony_depth, std::move(host));
}

std::string screenshot_name(Game& game) {
    const DateTime::Fields now = game.clock.now().fields();
    // The width of 2 pads with spaces and not zeros, so the third of May gives "_ 5_ 3_".
    return fmt::format("screenshot_{:4}_{:2}_{:2}_{:2}-{:2}-{:2}.png", now.year, now.month, now.day, now.hour,
                       now.minute, now.second);
}

bool save_screenshot(Game& game) {
    const Image picture = game.graphics.screenshot();
    const std::filesystem::path file = game.storage.folder() / screenshot_name(game);
    // A picture of no width is never handed to write_png, and counts as not saved.
    const bool saved = picture.width > 0 && write_png(file, picture);
    log_debug(game, saved ? "screenshot saved as " + file.string() : "screenshot is not saved");
    return saved;
}

std::vector<BonePoint> dump_storeroom_bones(Game& game) {
    std::vector<BonePoint> points;
    game.each<HidingNumber>([&](HidingNumber& number) {
        // The skeleton's data must be there before the loop below reads its bones.
        if (number.collected || !number.skeleton().data()) return;
        for (const auto& bone : number.skeleton().data()->bones) {
            const std::optional<Placement> placement = number.get_bone_state(bone.name);
            // A bone without a state is left out, so the result can be shorter than the skeletons'
            // bone lists.
            if (!placement) continue;
            points.push_back({bone.name, placement->position});
            logging(game, LogLevel::debug,
                    fmt::format("{}--- x : {} y : {}", bone.name, placement->position.x, placement->position.y));
        }
    });
    return points;
}

std::vector<std::string> watering_lines(Game& game) {
    const Ref<WateringControl> control = game.find<WateringControl>();
    if (!control) return {};
    return {fmt::format("waterings : {}/{}", control->times_watered(), control->waterings_for_next_stage()),
            fmt::format("rewards : d:{} s:{} c:{}", stage_at(control->stage()).nuts_per_watering,
                        control->stage_bonus(), control->current_reward())};
}

}  // namespace tt
