/*
 * Runs a keyboard console as a small state machine. A key goes first to the hotkeys and, if none
 * takes it and debug mode is on, to the typed text and then to the handler of the current mode.
 * Handlers change mode through `enter`, which also sets whether text is being typed and rebuilds
 * the help. `on_update` gathers typed characters and ages the reply. Instances are held through
 * `Ref` and tested before use, because the game may destroy them between two keys.
 */
#include "devtools/console.h"

#include <fmt/core.h>

#include <map>

#include "core/logging.h"
#include "core/remote.h"
#include "devtools/field_values.h"
#include "engine/game.h"
#include "progress/progress.h"
#include "scene/room_change.h"
#include "shell/dialogs/settings_dialog.h"

namespace tt {
namespace {

constexpr double console_depth = -100;
constexpr double made_depth = -10;
constexpr double pointer_reach = 100;
constexpr double wheel_scale_step = 0.05;
constexpr int migration_runs = 8;
constexpr double reply_frames = seconds(4);
constexpr int fullness_step = 5;
constexpr int waiting_games = 3;
constexpr Colour chosen_tint{255, 0, 0};

constexpr Vec2 settings_place{512, 256};

// "keypad 7" has eight characters with the digit at index 7. "keypad +" is as long but gives -1,
// like every other key that is no digit, so callers need just a range check.
int keypad_digit(std::string_view key) {
    if (key.size() != 8 || !key.starts_with("keypad ") || key[7] < '0' || key[7] > '9') return -1;
    return key[7] - '0';
}

}  // namespace

// As the debug output has always had them: "***", each value on a line of its own, "***".
void DebugConsole::reply(const std::vector<std::string>& values) {
    DebugOutput& output = game().state<DebugOutput>();
    output.printed("***");
    reply_.clear();
    for (const std::string& value : values) {
        output.printed(value);
        // The debug output gets one line per value, the screen a single line with blanks between:
        // "instance", "x", "created!" shows as "instance x created!".
        reply_ += (reply_.empty() ? "" : " ") + value;
    }
    output.printed("***");
    reply_frames_left_ = reply_frames;
}

DebugConsole::DebugConsole() {
    persistent = true;
    depth = console_depth;
}

void DebugConsole::on_room_start() {
    game().state<DebugOutput>().printed(fmt::format("ROOM START CURRENT TIME{}", game().clock.milliseconds()));
    rebuild_help();
}

void DebugConsole::on_room_end() {
    game().state<DebugOutput>().printed(fmt::format("ROOM END CURRENT TIME{}", game().clock.milliseconds()));
    // Also ends typing and drops the field being edited, so the next room begins at the main menu.
    enter(Mode::main_menu, false);
}

void DebugConsole::on_key(std::string_view key) {
    // While text is being typed, a typing key belongs to the text and must not set off a hotkey as
    // well.
    const bool typed_here = typing_ && is_typing_key(key);
    if (!typed_here && take_hotkey(key)) return;
    // Hotkeys have been served by now, so they work with debug mode off too; it has to be so for
    // the one that turns it on.
    if (!game().developer_aids()) return;
    if (typing_) take_typing_key(key);
    // Comes after the typing keys so that Ctrl+V still pastes, and before the mode keys so that
    // none of them acts with Ctrl held.
    if (game().input.key_held("ctrl")) return;
    take_mode_key(key);
    rebuild_help();
}

// True for a key that only a hotkey takes.
bool DebugConsole::take_hotkey(std::string_view key) {
    using Hotkey = void (DebugConsole::*)();
    // "end", "return" and the keypad digits must stay out of this table, since a key found here
    // never reaches the mode handlers.
    static const std::map<std::string_view, Hotkey> hotkeys{
        {"f12", &DebugConsole::switch_language},
        {"f11", &DebugConsole::open_settings},
        {"left", &DebugConsole::go_left},
        {"right", &DebugConsole::go_right},
        {"escape", &DebugConsole::swap_merge_drag},
        {"tab", &DebugConsole::dump_bones},
        {"delete", &DebugConsole::take_screenshot},
        {"pageup", &DebugConsole::start_ending},
        {"pagedown", &DebugConsole::next_waiting_game},
        {"keypad +", &DebugConsole::raise_progress},
        {"keypad -", &DebugConsole::lower_progress},
        {"keypad *", &DebugConsole::switch_debug_mode},
    };
    if (key == "space") run_migration();  // and refreshes the help
    const auto hotkey = hotkeys.find(key);
    if (hotkey == hotkeys.end()) return false;
    (this->*hotkey->second)();
    return true;
}

void DebugConsole::switch_language() { switch_to_next_language(game()); }
void DebugConsole::open_settings() { create<SettingsDialog>(settings_place, console_depth); }

// With Ctrl to the quest, with Shift to its dungeon.
void DebugConsole::go_left() {
    if (game().input.key_held("ctrl")) {
        change_room(game(), Room::quest);
    } else if (game().input.key_held("shift")) {
        change_room(game(), Room::quest_dungeon_1);
    }
    // Runs with or without Ctrl or Shift, so a jump to another room changes the fullness as well.
    change_fullness(game(), -fullness_step);
}

// With Shift to the ride, with Ctrl to the lake.
void DebugConsole::go_right() {
    if (game().input.key_held("shift")) change_room(game(), Room::ride);
    if (game().input.key_held("ctrl")) change_room(game(), Room::rescue_4);
    change_fullness(game(), fullness_step);
}

void DebugConsole::swap_merge_drag() { merge_drag_ = !merge_drag_; }

void DebugConsole::run_migration() {
    for (int run = 0; run < migration_runs; ++run) state<Progress>().check_for_changed_levels();
}

// The new points replace the earlier ones, and `on_draw` marks them until the next dump.
void DebugConsole::dump_bones() { bone_points_ = dump_storeroom_bones(game()); }
void DebugConsole::take_screenshot() { save_screenshot(game()); }
void DebugConsole::start_ending() { start_ceremony(game()); }

void DebugConsole::next_waiting_game() {
    // Goes 1, 2, 0, 1. The count is the console's own, so a press overwrites whatever another tool
    // has put into `Remote`.
    waiting_game_ = (waiting_game_ + 1) % waiting_games;
    state<Remote>().waiting_game = waiting_game_;
    log_debug(game(), fmt::format("remote.langloader_minigame : {}", waiting_game_));
}

void DebugConsole::raise_progress() { step_progress(game(), 1); }
void DebugConsole::lower_progress() { step_progress(game(), -1); }

void DebugConsole::switch_debug_mode() {
    game().set_developer_aids(!game().developer_aids());
    // With debug mode off, END no longer reaches the mode handlers, so typing has to be ended here
    // to give up `text_taker`.
    if (!game().developer_aids()) set_typing(false);
}

void DebugConsole::take_typing_key(std::string_view key) {
    // The test for empty text is needed, as `pop_back` on an empty string is undefined.
    if ((key == "backspace" || key == "right shift") && !text_.empty()) text_.pop_back();
    if (key == "v" && game().input.key_held("ctrl")) text_ += game().clipboard->text();
}

void DebugConsole::take_mode_key(std::string_view key) {
    switch (mode_) {
        case Mode::main_menu: {
            const int digit = keypad_digit(key);
            if (digit >= 1 && digit <= 3) {
                // Set for find alone; it lets `act_on_name` turn to the pointer when the text
                // names no type.
                finds_under_pointer_ = digit == 3;
                enter(digit == 1 ? Mode::create : digit == 2 ? Mode::destroy : Mode::find, true);
            }
            return;
        }
        case Mode::create:
        case Mode::destroy:
        case Mode::find: return take_name_mode_key(key);
        case Mode::found: return take_found_key(key);
        case Mode::chosen: return take_chosen_key(key);
        case Mode::field: return take_field_key(key);
    }
}

void DebugConsole::take_name_mode_key(std::string_view key) {
    if (key == "end") return enter(Mode::main_menu, false);
    if (key == "return") act_on_name();
}

void DebugConsole::act_on_name() {
    const ObjectType* type = ObjectType::find(text_);
    if (type == nullptr) {
        if (!finds_under_pointer_) return reply({"No such object"});
        return find_under_pointer();
    }
    if (mode_ == Mode::create) {
        std::unique_ptr<Instance> made = type->make();
        if (!made) return reply({"instance", text_, "cannot be made by its name"});
        // Mode and text stay as they are, so another Enter makes one more at the pointer's new
        // place.
        game().world.add(std::move(made), pointer(), made_depth);
        return reply({"instance", text_, "created!"});
    }
    std::vector<Ref<Instance>> matching;
    game().world.each(*type, [&](Instance& instance) {
        // The console is an instance too, and must neither destroy itself nor be offered as a
        // choice.
        if (&instance != this) matching.emplace_back(&instance);
    });
    if (matching.empty()) return reply({"There is no instances of", text_});
    if (mode_ == Mode::destroy) {
        // Destroys from the gathered list, after the walk through the world has ended.
        for (const Ref<Instance>& instance : matching) instance->destroy();
        return reply({"ALL instances", text_, "destroyed!"});
    }
    found_ = std::move(matching);
    enter(Mode::found, false);
}

void DebugConsole::find_under_pointer() {
    std::vector<Ref<Instance>> near;
    for (Instance* instance : game().world.meeting_circle(pointer(), pointer_reach)) {
        if (instance != this) near.emplace_back(instance);
    }
    if (near.empty()) return reply({"No objects mouseover"});
    found_ = std::move(near);
    enter(Mode::found, false);
}

void DebugConsole::take_found_key(std::string_view key) {
    if (key == "end") {
        finds_under_pointer_ = false;
        return enter(Mode::main_menu, false);
    }
    const int number = keypad_digit(key);
    // Choices count from 1 and the list from 0: "keypad 2" takes `found_[1]`. The range test must
    // come before the index, and an instance that has gone since the search cannot be chosen.
    if (number < 1 || number > static_cast<int>(found_.size()) || !found_[number - 1]) return;
    chosen_ = found_[number - 1];
    chosen_->colour = chosen_tint;
    enter(Mode::chosen, false);
}

void DebugConsole::take_chosen_key(std::string_view key) {
    if (key == "end") {
        finds_under_pointer_ = false;
        if (chosen_) chosen_->colour = white;
        return enter(Mode::main_menu, false);
    }
    // END is handled above this test, so the mode can still be left when the instance is gone.
    if (!chosen_) return;
    if (key == "keypad 1") enter(Mode::field, true);
    // Moves it on the press itself; `on_update` keeps it at the pointer while the key is held.
    if (key == "keypad 2") chosen_->position = pointer();
    if (key == "keypad 3") {
        chosen_->destroy();
        chosen_ = {};
        finds_under_pointer_ = false;
        enter(Mode::main_menu, false);
    }
}

void DebugConsole::take_field_key(std::string_view key) {
    if (key == "end") {
        field_.reset();
        return enter(Mode::chosen, false);
    }
    if (key != "return" || !chosen_) return;
    // The first Enter gives the field's name and each later one a value for it, until END forgets
    // the name. An unknown name leaves `field_` empty, so the next Enter is read as a name again.
    if (!field_) {
        if (field_named(*chosen_, text_))
            field_ = text_;
        else
            reply({"No such variable", text_});
    } else {
        edit_field();
    }
    text_.clear();
}

void DebugConsole::edit_field() {
    // Just the name is kept between two Enters. The field is looked up anew because a `Field` can
    // point into its instance, as those from `fields` below do.
    const std::optional<Field> field = field_named(*chosen_, *field_);
    if (!field) return;
    if (!set_value(*field, text_)) reply({*field_, "takes a number, not", text_});
}

void DebugConsole::enter(Mode mode, bool typing) {
    mode_ = mode;
    if (mode != Mode::field) field_.reset();
    set_typing(typing);
    rebuild_help();
}

void DebugConsole::set_typing(bool on) {
    // Text is cleared only when typing goes from off to on, so turning it on twice keeps what was
    // typed.
    if (on && !typing_) {
        text_.clear();
        typing_since_ = game().frame();
    }
    // Gives up `text_taker` only if the console still holds it; another instance may have taken it
    // meanwhile.
    typing_ = on;
    if (on)
        game().text_taker = this;
    else if (game().text_taker.get() == this)
        game().text_taker = {};
}

void DebugConsole::on_update() {
    if (reply_frames_left_ > 0 && --reply_frames_left_ <= 0) reply_.clear();
    // Written at each update, so a value that other code sets in `Remote` does not last; change
    // `merge_drag_` instead.
    game().state<Remote>().merge_by_drag = merge_drag_;
    // If "keypad 1" opens create mode in frame 100, the "1" typed in that frame is left out and
    // frame 101 is the first to count.
    if (typing_ && game().frame() > typing_since_) text_ += game().input.typed();
    if (chosen_ && !equal(game().input.wheel(), 0)) {
        chosen_->scale.x += wheel_scale_step * game().input.wheel();
        // Makes the scale uniform: one wheel step turns {1, 2} into {1.05, 1.05}.
        chosen_->scale.y = chosen_->scale.x;
    }
    if (mode_ == Mode::chosen && chosen_ && game().input.key_held("keypad 2")) chosen_->position = pointer();
}

Vec2 DebugConsole::pointer() const { return game().input.finger(0).position; }

std::vector<Field> DebugConsole::fields() {
    std::vector<Field> all = Actor::fields();
    all.insert(all.end(), {{"text", &text_}, {"merge_drag", &merge_drag_}, {"lang_game", &waiting_game_}});
    return all;
}

}  // namespace tt
