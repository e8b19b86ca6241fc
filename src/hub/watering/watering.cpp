/*
 * Runs the daily watering from entry to exit. On entry it loads the stage, builds the room and
 * offers a can. A poured can comes in through can_watered, which counts it, grows the tree if
 * enough have come, and saves and pays at once; the nuts fly later, straight away without a growth
 * or after tree_grown with one. When they have landed the next can is offered. The stage, the
 * count and the used cans live in the save, and the members are working copies of them.
 */
#include "hub/watering/watering.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/scenery/animations.h"
#include "hub/daily/daily.h"
#include "hub/nuts/flying_nuts.h"
#include "hub/nuts/indicator.h"
#include "hub/watering/parts.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "scene/home_button.h"

// Once a day the child waters the tree from a can; enough waterings make it grow, and each growth brings a decoration.
namespace tt {
namespace {

constexpr Vec2 background_place{512, 256};
constexpr Vec2 foreground_place{512, 555};
constexpr Vec2 tree_place{512, 540};
constexpr double tree_root = 510;  // where the tree settles
constexpr double background_depth = 20;
constexpr double foreground_depth = -10;
constexpr double tree_depth = 15;

constexpr double can_column = 920;
constexpr std::array<double, 2> can_rows{440, 310};
constexpr double waiting_can_depth = -15;
constexpr int levels_for_gold_can = 7;

// A delay is drawn between these two for the nuts of a shower.
constexpr int first_award_delay = 5;  // frames between two landing nuts
constexpr int last_award_delay = 10;

constexpr std::string_view family = "tree_daily_reward";

SaveMap& save_map(const Instance& on) { return on.state<Progress>().game_file; }

std::string used_key(std::string_view can_type) {
    return can_type == "gold" ? "daily_watering_golden_can_used" : "daily_watering_regular_can_used";
}

}  // namespace

void WateringControl::on_create() {
    begin_sound_session();
    play_sound(Streamed::watering_ambience, {.loop = true});
    greet();
    // The nuts are paid before they are shown, so the counter must not draw the real amount, or it
    // would give the sum away before the first nut lands.
    each<NutCounter>([](NutCounter& counter) { counter.draw_actual_amount_of_nuts = false; });
    state<Shop>().nuts_source = "daily_watering";

    const SaveMap& save = save_map(*this);
    // Clamping turns a saved stage outside 1 to 10, such as 0, into a valid one before anything is
    // looked up with it.
    stage_ = std::clamp(save["daily_watering_stage"].whole(), first_stage, last_stage);
    times_watered_ = save["daily_watering_times_tree_watered_on_current_stage"].whole();
    watering_factor_ = remote().watering_irrigate_multiplier;
    bonus_factor_ = remote().watering_reward_multiplier;
    work_out_stage();

    create<Backdrop>(background_place, background_depth, slot("spr_daily_watering_background"));
    create<Backdrop>(foreground_place, foreground_depth, slot("spr_daily_watering_foreground"));
    create<WateringTree>(tree_place, tree_depth, stage_);
    lay_out_decorations(game(), stage_);
    // Has to come before report_entry, whose can flag depends on whether a can exists.
    offer_cans();
    report_entry();
    watered_this_time_ = false;
}

// Once a day, on the day's first visit; the first visit ever begins with a welcome.
void WateringControl::greet() {
    SaveMap& save = save_map(*this);
    if (!save["daily_watering_play_voice"].flag()) return;
    if (!save["daily_watering_intro_played"].flag()) {
        play_voices({"gm_daily_reward_1", "gm_daily_reward_2"});
        save.set("daily_watering_intro_played", 1);
    } else {
        play_voice("gm_daily_reward_2");
    }
    // Cleared once spoken, so coming back stays silent until the flag is set again.
    save.store("daily_watering_play_voice", 0);
}

void WateringControl::work_out_stage() {
    waterings_for_next_stage_ = waterings_to_grow(stage_, watering_factor_);
    growth_bonus_ = growth_bonus(stage_, bonus_factor_);
    log_debug(game(), fmt::format("watering tree: stage {}, {} waterings to grow, {} nuts each, bonus {}", stage_,
                                  waterings_for_next_stage_, stage_at(stage_).nuts_per_watering, growth_bonus_));
}

// The gold can needs the normal one used, so one can at most waits at a time.
void WateringControl::offer_cans() {
    const SaveMap& save = save_map(*this);
    std::vector<std::string> offered;
    if (!save["daily_watering_regular_can_used"].flag()) offered.emplace_back("normal");
    // Seven levels completed today, or a developer's game, which skips the count.
    const bool enough_levels = state<Daily>().levels_complete_today() >= levels_for_gold_can || game().developer;
    if (enough_levels && !save["daily_watering_golden_can_used"].flag() &&
        save["daily_watering_regular_can_used"].flag()) {
        offered.emplace_back("gold");
        play_voice("gm_daily_reward_4");
    }
    for (std::size_t i = 0; i < offered.size(); ++i) {
        create<WateringCan>({can_column, can_rows.at(i)}, waiting_can_depth, offered[i]);
    }
    arm_hint();
}

// A can to pour on the tree; with none left for today, the way home.
void WateringControl::on_idle() {
    // Armed again before the checks, so that a hint held back now gets another chance later.
    arm_hint();
    const auto tree = find<WateringTree>();
    // No hint while the tree is growing or nuts are still in the air.
    if (!tree || tree->animation() != "idle" || exists<NutStream>()) return;
    const auto cans = all<WateringCan>();
    const bool all_resting = std::ranges::all_of(cans, [](const auto& can) { return can->is_idle() || can->fading(); });
    const auto first = std::ranges::find_if(cans, [](const auto& can) { return !can->fading(); });
    const auto home = find<HomeButton>();
    // Cans that fade are passed over. If they are the only ones left, neither hand shows until
    // they are gone.
    if (first != cans.end() && all_resting) {
        show_drag_hand(std::vector<Vec2>{(*first)->position, can_target});
    } else if (cans.empty() && home) {
        show_tap_hand(home->position);
    }
}

void WateringControl::can_watered(const WateringCan& can) {
    ++times_watered_;
    if (game().developer_aids() && game().input.key_held("ctrl") && stage_ < last_stage) {
        // Lets a developer holding Ctrl grow the tree with a single watering.
        times_watered_ = waterings_for_next_stage_;
    }
    log_debug(game(), fmt::format("watering tree: {} of {} waterings", times_watered_, waterings_for_next_stage_));
    state<Shop>().nuts_source = "daily_watering+" + can.can_type;
    // Read before grow raises the stage, so the watering pays by the stage it was done on. From
    // stage 6 with a bonus factor of 1.5 that is 2 nuts plus 10 (7 times 1.5, rounded down), 12 in
    // all.
    current_reward_ = stage_at(stage_).nuts_per_watering;

    // On the last stage the tree no longer grows; waterings are still counted and paid.
    const bool grows = times_watered_ >= waterings_for_next_stage_ && stage_ < last_stage;
    // grow must run before the save below, since it changes the stage, the count and the reward
    // that are written there.
    if (grows) grow();
    {
        // The can, the growth and the nuts are one save, so that no kill can keep the one without the others.
        const Storage::Together together(game().storage);
        SaveMap& save = save_map(*this);
        if (grows) save.set("daily_watering_stage", stage_);
        save.set("daily_watering_times_tree_watered_on_current_stage", times_watered_);
        save.set(used_key(can.can_type), 1);
        save.save();
        pay();
    }
    if (!grows) shower_nuts();
    // Keeps cans from being used while the nuts fly; nuts_landed gives the touches back.
    each<WateringCan>([](WateringCan& each_can) { each_can.stand_down(); });
    watered_this_time_ = true;
}

// The nuts are shown once the new tree stands.
void WateringControl::grow() {
    // Has to be added before work_out_stage, which replaces the bonus with the one for the new
    // stage.
    current_reward_ += growth_bonus_;
    times_watered_ = 0;
    stage_ = std::min(stage_ + 1, last_stage);
    fade_fastened_decorations(game(), stage_);
    if (const auto tree = find<WateringTree>()) tree->grow();
    work_out_stage();
    play_voice("gm_daily_reward_3");
    // Extends the source set in can_watered, giving for example "daily_watering+gold+7".
    state<Shop>().nuts_source += "+" + to_text(stage_);
}

void WateringControl::tree_grown() {
    add_decoration(game(), stage_);
    shower_nuts();
}

void WateringControl::pay() {
    log_debug(game(), fmt::format("watering tree: {} nuts from {}", current_reward_, state<Shop>().nuts_source));
    state<Shop>().change_nuts_amount(current_reward_);
}

// The counter counts the nuts up as they land; they are in the save already.
void WateringControl::shower_nuts() {
    // already_paid matters here: pay has changed the amount by now, and the shower is there for
    // show.
    create<NutStream>(screen_centre, {},
                      NutShower{.nut_count = current_reward_,
                                .already_paid = true,
                                .block_screen = false,
                                .nuts_creation_delay_min = first_award_delay,
                                .nuts_creation_delay_max = last_award_delay,
                                .when_landed = then(&WateringControl::nuts_landed)});
}

void WateringControl::nuts_landed() {
    // With the normal can just used, this is where the gold one appears if enough levels are done.
    offer_cans();
    each<WateringCan>([](WateringCan& can) { can.stand_by(); });
    arm_hint();
}

void WateringControl::tapped(std::string_view name) { send(fmt::format("tap_{}_{}", name, can_flag()), stage_text()); }

void WateringControl::on_room_end() {
    end_sound_session();
    report_exit();
}

// "1" means that no can is left in the room, so a tap on the nest after the last can is sent as
// "tap_nest_1".
std::string WateringControl::can_flag() const { return exists<WateringCan>() ? "0" : "1"; }

std::string WateringControl::stage_text() const { return "stage_" + to_text(stage_); }

void WateringControl::send(const std::string& first, const std::string& second) {
    metrics().send_prefixed(family, {first, second, settings().launch_count});
}

void WateringControl::report_entry() {
    const std::string enter = "enter_" + can_flag();
    send(enter, stage_text());
    send(enter, "source_button");
    send(enter, can_flag());
}

void WateringControl::report_exit() {
    send("exit_" + can_flag(), stage_text());
    send(watered_this_time_ ? "exit_success" : "exit_fail", stage_text());
}

// The tree of one stage. A growth puts the next stage's tree behind it, which takes its place once grown.
void WateringTree::on_create() {
    // Keeps the picture's number within 1 to 10, whatever the caller adds to the stage.
    stage = std::clamp(stage, first_stage, last_stage);
    set_sprite(slot("spr_daily_watering_tree_" + to_text(stage)));
    play("idle");
    // Replaces the height it was created at, so both the first tree and its successors stand at
    // 510.
    position.y = tree_root;
}

void WateringTree::on_press() {
    if (const auto control = find<WateringControl>()) control->tapped("hollow");
}

void WateringTree::grow() {
    // For a while two trees stand in the same place: the new one plays "action_on" one step
    // behind, at 16, while the old one plays "action_off" at 15.
    const auto next = create<WateringTree>(position, depth + 1, stage + 1);
    // Overrides the "idle" that on_create has just started; without "action_on" its end would
    // never come and tree_grown would not be called.
    next->play("action_on");
    play_sound(Streamed::tree_grows);
    replaced_ = true;
    touch_enabled = false;
    play("action_off");
}

void WateringTree::on_animation_end() {
    if (animation() == "action_off" && replaced_) return destroy();
    if (animation() != "action_on") return;
    // Takes back the extra step, so that the depth is 15 again and does not creep up with each
    // growth.
    depth -= 1;
    play("idle");
    // Called last, when the new tree is idle, since the decorations and the nuts wait for it.
    if (const auto control = find<WateringControl>()) control->tree_grown();
}

RoomScript daily_watering_room() { return controlled_by<WateringControl>({.nut_counter = true}); }

}  // namespace tt
