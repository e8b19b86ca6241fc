/*
 * Gives the developers a button whose `kind`, a plain string, decides its place, its label and
 * what a click does. `on_create` sets the pictures and a default place and starts a short timer;
 * `set_up` then adjusts the button to its kind. A click looks the kind up in a table of functions
 * that take just the game, so an action works through shared state such as `Progress`, `Shop`,
 * `Remote` and `Journey`, and often ends with a room change.
 */
#include "devtools/debug_button.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "core/logging.h"
#include "core/metrics.h"
#include "core/remote.h"
#include "core/settings.h"
#include "core/text/text.h"
#include "devtools/hotkeys.h"
#include "engine/game.h"
#include "hub/daily/daily.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "scene/room_change.h"
#include "services/promotion/promo_list.h"

namespace tt {
namespace {

constexpr int set_up_frames = 5;
constexpr double label_scale = 0.5;
constexpr double stage_text_gap = 8;
constexpr int showroom_progress = 3;
constexpr int furniture_progress = 8;
constexpr int clock_number = 3;
constexpr int last_pop_it_number = 10;
constexpr int first_tree_stage = 1;
constexpr int last_tree_stage = 10;
constexpr int waiting_games = 3;
constexpr int costumes = 12;
constexpr int nut_gift = 200;

// Beginnings of names: a variant from 1 to 3 is added for a piece, as in "spr_shelf_2", while the
// bare form is the key under which the chosen variant is kept.
constexpr std::array<std::string_view, 14> furniture_kinds{
    "spr_shelf_", "spr_clock_", "spr_plants_", "spr_curtain_", "spr_books_", "spr_plant_", "spr_chimney_",
    "spr_lamp_",  "spr_paint_", "spr_sofa_",   "spr_pillow_",  "spr_plaid_", "spr_table_", "spr_carpet_"};

Progress& progress_of(Game& game) { return game.state<Progress>(); }
Shop& shop_of(Game& game) { return game.state<Shop>(); }

void toggle_remote(Game& game, bool& flag, std::string_view name) {
    // Works on the caller's own flag through the reference; the name serves the log alone.
    flag = !flag;
    logging(game, LogLevel::info, fmt::format("remote.{} : {}", name, flag ? 1 : 0));
}

void save_progress(Game& game, int progress) { progress_of(game).game_file.store("progress", progress); }

void set_tutorial_stage(Game& game, int stage) {
    shop_of(game).shops_file.set("hub_tutorial_stage", stage);
    shop_of(game).shops_file.save();
}

void reset_items(Game& game) {
    SaveMap& shop = shop_of(game).shops_file;
    // Must be a reference, as are the two below, so that the changes land in the shop's map and
    // are written by the single save at the end.
    auto& showroom = shop.edit("map_showroom");
    for (int costume = 1; costume <= costumes; ++costume) {
        showroom.set(std::to_string(costume), 0);
        log_debug(game, fmt::format("showroom map set skin num : {} to false", costume));
    }
    showroom.set("selected_skin", 0);
    // Costume 0 lies outside the loop above and is set to 1, so the one now selected is also
    // marked as owned.
    showroom.set("0", 1);
    auto& furniture = shop.edit("map_interrior");
    auto& chosen = shop.edit("map_interrior_chosen");
    for (const std::string_view kind : furniture_kinds) {
        // Sets 42 entries, three for each of the 14 kinds.
        for (int variant = 1; variant <= 3; ++variant) furniture.set(fmt::format("{}{}", kind, variant), 0);
        chosen.set(kind, 0);
    }
    shop.save();
}

void change_tree_stage(Game& game, int by) {
    SaveMap& save = progress_of(game).game_file;
    // The counters belong to the current stage, so they start again from 0, even where the clamp
    // below leaves the stage as it was.
    for (const char* key : {"daily_watering_times_tree_watered_on_current_stage", "daily_watering_golden_can_used",
                            "daily_watering_regular_can_used"})
        save.set(key, 0);
    // Stays within 1 to 10: "tree+" at 10 keeps 10, and "tree-" at 1 keeps 1.
    save.set("daily_watering_stage",
             std::clamp(save["daily_watering_stage"].whole() + by, first_tree_stage, last_tree_stage));
    save.save();
}

// A negative set number counts as 0, so the clock room is not given one.
int carried_number(Game& game) { return std::max(game.state<Journey>().game_set, 0); }

using Action = std::function<void(Game&)>;

const std::map<std::string, Action, std::less<>>& actions() {
    // Built once, at the first click. The keys must equal the buttons' `kind` letter for letter.
    // `std::less<>` allows a lookup by other string types without making a `std::string`.
    static const std::map<std::string, Action, std::less<>> table{
        {"mg_drag_fruits", [](Game& game) { toggle_remote(game, game.state<Remote>().drag_fruit, "mg_drag_fruits"); }},
        {"mg_14_shuffle_cones",
         [](Game& game) { toggle_remote(game, game.state<Remote>().shuffle_cones, "mg_14_shuffle_cones"); }},
        {"rm_hub", [](Game& game) { change_room(game, Room::hub); }},
        {"fakeshot", [](Game& game) { change_room(game, Room::ad_video); }},
        {"10", [](Game& game) { shop_of(game).set_squirrel_hunger(10); }},
        {"30", [](Game& game) { shop_of(game).set_squirrel_hunger(30); }},
        {"60", [](Game& game) { shop_of(game).set_squirrel_hunger(60); }},
        {"100", [](Game& game) { shop_of(game).set_squirrel_hunger(100); }},
        {"daily reward",
         [](Game& game) {
             // Set before the room change, so that the reward is already due when the room starts.
             game.state<Daily>().reward_due = true;
             change_room(game, Room::daily_reward);
         }},
        // The promoted game's playable is not part of this game, so the button only says what it would start.
        {"playable",
         [](Game& game) {
             log_debug(game, "show halvory playable");
             report_playable_start(game.state<Metrics>());
         }},
        {"zalipalka",
         [](Game& game) {
             // A reference, so the step is made in `Remote` itself: 0, 1, 2 and back to 0. The
             // console's own count does not follow.
             int& waiting = game.state<Remote>().waiting_game;
             waiting = (waiting + 1) % waiting_games;
         }},
        {"tutorial reset",
         [](Game& game) {
             Shop& shop = shop_of(game);
             shop.shops_file.set("hub_tutorial_stage", 0);
             shop.set_squirrel_hunger(Shop::full / 2);
             // Comes last, so that the stage set above is written along with whatever the hunger
             // call changed in this file.
             shop.shops_file.save();
         }},
        {"+200 nuts", [](Game& game) { shop_of(game).change_nuts_amount(nut_gift, NutLimit::ignored); }},
        {"reset all nuts",
         [](Game& game) { shop_of(game).change_nuts_amount(-shop_of(game).nuts_count(), NutLimit::ignored); }},
        {"reset all items", reset_items},
        {"showroom_v2",
         [](Game& game) {
             // Stage and progress are stored before the room change, so the showroom starts with
             // them in place.
             set_tutorial_stage(game, 0);
             save_progress(game, showroom_progress);
             change_room(game, Room::showroom);
         }},
        {"interrior_v2",
         [](Game& game) {
             Shop& shop = shop_of(game);
             // Not saved on its own: `set_tutorial_stage` below saves the same file and writes
             // this along with the stage.
             shop.shops_file.set("tutorial_v2_inter_shop", 0);
             shop.furniture_tutorial_due = true;
             set_tutorial_stage(game, 1);
             save_progress(game, furniture_progress);
             change_room(game, Room::hub);
         }},
        {"clock", [](Game& game) { change_room(game, Room::clock, clock_number); }},
        {"tree-", [](Game& game) { change_tree_stage(game, -1); }},
        {"tree+", [](Game& game) { change_tree_stage(game, 1); }},
        {"popit_iron",
         [](Game& game) {
             // The clamp changes the number in `Journey` too, not just the one handed to the room:
             // 14 becomes 10 and -1 becomes 0 for later readers as well.
             int& number = game.state<Journey>().game_set;
             number = std::clamp(number, 0, last_pop_it_number);
             change_room(game, Room::popit, number);
         }},
        {"text_debug", switch_to_next_language},
        {"rm_end_level", [](Game& game) { change_room(game, Room::end_of_level); }},
        {"g13", [](Game& game) { change_room(game, Room::clock, carried_number(game)); }},
    };
    return table;
}

bool is_one_of(std::string_view kind, std::initializer_list<std::string_view> kinds) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

}  // namespace

void DebugButton::on_create() {
    set_sprites(load_sprite("spr_debug_btn_up", "sd/menu_assets/rate/btn.png"),
                load_sprite("spr_debug_btn_down", "sd/menu_assets/rate/btn-push.png"));
    set_sprite(up_sprite);
    // The default is the top right corner, half the button's size in from both edges. In the cafe
    // the button stays where it was made.
    if (room() != Room::cafe) position = {game().rooms.size().x - width() / 2, height() / 2};
    set_up_timer_.start(set_up_frames);
}

// Places and sizes by kind; "start" means where it was made.
void DebugButton::set_up() {
    const Vec2 room = game().rooms.size();
    // Changes y alone, so together with the x from `on_create` the button lands in the bottom
    // right corner.
    if (is_one_of(kind, {"mg_14_shuffle_cones", "+200 nuts"})) position.y = room.y - height() / 2;
    if (is_one_of(kind, {"10", "30", "60", "100"})) {
        // Undoes the corner place that `on_create` gave, as the lines for the tree buttons and
        // "text_debug" do.
        position = start_position;
        scale.x = 0.4;
    }
    if (kind == "reset all nuts") position.x = width() / 2;
    if (kind == "reset all items") {
        scale.x = 0.5;
        position.x = 1.3 * width();
    }
    if (is_one_of(kind, {"showroom_v2", "interrior_v2"})) {
        scale = uniform(0.7);
        // The two stand side by side at the right edge, with their centres one width apart.
        position.x = room.x - (kind == "showroom_v2" ? 0.5 : 1.5) * width();
    }
    if (is_one_of(kind, {"tree-", "tree+"})) {
        position = start_position;
        scale.x = 0.3;
    }
    if (kind == "text_debug") position = start_position;
    // Until this is set the label is empty, and `on_draw` shows the bare picture.
    label = current_label();
}

std::string DebugButton::current_label() const {
    const Remote& remote = state<Remote>();
    if (kind == "mg_drag_fruits") return fmt::format("mg_drag_fruits : {}", remote.drag_fruit ? 1 : 0);
    if (kind == "mg_14_shuffle_cones") return fmt::format("mg_14_shuffle_cones : {}", remote.shuffle_cones ? 1 : 0);
    if (kind == "zalipalka") return fmt::format("zalipalka : {}", remote.waiting_game);
    if (kind == "tree-") return "-";
    if (kind == "tree+") return "+";
    // Other kinds show their own name, so the text on the button is also its key in the action
    // table.
    return kind;
}

void DebugButton::on_click() {
    // A kind that is not in the table makes the click do nothing.
    if (const auto action = actions().find(kind); action != actions().end()) action->second(game());
}

void DebugButton::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    if (label.empty()) return;
    // These three show values in `Remote` that a click, or the console in the case of "zalipalka",
    // can change at any time, so their text is made anew for each draw.
    if (is_one_of(kind, {"mg_drag_fruits", "mg_14_shuffle_cones", "zalipalka"})) label = current_label();
    if (kind == "tree-") {
        const int stage = state<Progress>().game_file["daily_watering_stage"].whole();
        // Right-aligned, ending 8 units left of the button: for one 100 wide at x 500 the text
        // ends at 442.
        draw_text(game(), canvas, position - Vec2{width() / 2 + stage_text_gap, 0},
                  fmt::format("tree_stage : {}", stage), {.colour = black, .scale = label_scale, .anchor = {1, 0.5}});
    }
    // The wrap width is divided by the scale because it counts before scaling: a button 100 wide
    // wraps at 200, which is 100 once drawn at half size.
    draw_text(game(), canvas, position, label,
              {.colour = white, .scale = label_scale, .wrap_width = width() / label_scale});
}

std::vector<Field> DebugButton::fields() {
    std::vector<Field> all = PictureButton::fields();
    // "btn_type" gives access to `kind` itself, which is read at the click, so editing it in the
    // console changes what the button does. The label of most kinds keeps its old text then.
    all.insert(all.end(), {{"btn_type", &kind}, {"text", &label}});
    return all;
}

}  // namespace tt
