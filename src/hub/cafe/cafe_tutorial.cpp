/*
 * Leads a first purchase by a stage that moves on as the player acts and as voices end. The step
 * for the current room and stage runs at each room start, after some of the voices and right after
 * the purchase, while the food card calls in when its dialog opens and when its food is bought.
 * Stages are compared by order as well as by equality, so their sequence in the enum matters. The
 * idle handler reads the same stage to place the tap hand, so a stage has to be set before its
 * hint is asked for.
 */
#include "hub/cafe/cafe_tutorial.h"

#include "core/hints/hands.h"
#include "core/overlays/tap_blocker.h"
#include "hub/cafe/cafe_parts.h"
#include "hub/common/hub_buttons.h"
#include "hub/common/purchase_dialog.h"
#include "hub/common/visit_report.h"
#include "progress/shop.h"
#include "progress/shop_visit.h"

namespace tt {
namespace {

constexpr double hub_cover_depth = -900;
constexpr double cafe_cover_depth = -70;
constexpr double close_button_depth = cafe_cover_depth + 1;  // just behind the cover
// Repeats the place where the cafe controller puts the fullness bar. The two must change together,
// or the arrow points beside it.
constexpr Vec2 bar_place{605, 20};
constexpr double arrow_direction = 100;
constexpr double arrow_scale = 0.5;
constexpr double arrow_depth = -101;
constexpr int fullness_pause = 10;  // frames after "gm_tutorial_hunind"

using Stage = CafeTutorial::Stage;

}  // namespace

void CafeTutorial::on_create() {
    if (state<Shop>().hub_tutorial_stage() == HubTutorial::done) destroy();
}

void CafeTutorial::step() {
    switch (room()) {
        case Room::hub: return step_in_hub();
        case Room::cafe: return step_in_cafe();
        default: destroy();
    }
}

void CafeTutorial::step_in_hub() {
    // Back in the hub after the purchase there is nothing left to teach. With an earlier stage it
    // stays and hints at the cafe button again.
    if (stage >= Stage::item_bought) return destroy();
    if (stage == Stage::start) {
        if (!exists<TapBlocker>()) {
            const auto cover = create<TapBlocker>(screen_centre, hub_cover_depth);
            for (const auto& button : all<HubRoundButton>()) {
                // The cafe's button is the one handed to the cover as its focus.
                if (button->choice == HubChoice::cafe) cover->focused_instances.push_back(button);
            }
            play_voice("gm_tutorial_2_start");
        }
        stage = Stage::click_cafe;
    }
    hint_now();
}

void CafeTutorial::step_in_cafe() {
    switch (stage) {
        case Stage::click_cafe: return cover_cafe();
        case Stage::show_fullness:
            play_voice("gm_tutorial_food");
            for (const auto& card : all<FoodCard>()) {
                // Remembers the cheapest card, which on_idle points at during buy_food.
                if (card->price == 1) food_ = card;
            }
            stage = Stage::buy_food;
            return hint_now();
        case Stage::item_bought: return fill_up();
        case Stage::remind_to_feed:
            // When this voice ends step() runs again, finds go_home and covers the room.
            play_voice("cg_shop_10_let", then(&CafeTutorial::step));
            stage = Stage::go_home;
            return;
        case Stage::go_home: cover_all_but_close_button(); return hint_now();
        // At buy_food and buy_confirm the next move is the player's, through dialog_opened and
        // food_bought.
        default: return;
    }
}

// Only the middle card, the bar, the nuts and the arrow stand in front of the cover.
void CafeTutorial::cover_cafe() {
    if (!exists<TapBlocker>()) {
        create<TapBlocker>(screen_centre, cafe_cover_depth);
        if (const auto cafe = find<Cafe>(); cafe && cafe->close_button())
            cafe->close_button()->depth = close_button_depth;
        // The end of this voice brings step() back at show_fullness, the stage set below.
        play_voice("gm_tutorial_hunind", then(&CafeTutorial::step), {.pause = fullness_pause});
        show_arrow(bar_place, arrow_direction);
        each<PointingArrow>([](PointingArrow& arrow) {
            arrow.scale = uniform(arrow_scale);
            arrow.depth = arrow_depth;
        });
    }
    stage = Stage::show_fullness;
}

// The squirrel is full and hunger is on from now: both in one save.
void CafeTutorial::fill_up() {
    report("approve_purchase");
    each<FoodCard>([](FoodCard& card) { card.touch_enabled = false; });
    auto& shop = state<Shop>();
    // Runs inside FoodCard::buy, after it has stored the ordinary gain for the price, so this
    // value replaces that one.
    shop.shops_file.edit("cafe_hub").set("squirrel_hunger", Shop::full);
    shop.shops_file.set("hub_tutorial_stage", static_cast<int>(HubTutorial::done));
    shop.shops_file.save();
    play_voice("gm_tutorial_full", then(&CafeTutorial::step));
    // Read and cleared by the next cafe entry made without a tutorial, which then sends one extra
    // report.
    state<ShopVisit>().tutorial2_next_action = 1;
    stage = Stage::remind_to_feed;
}

void CafeTutorial::cover_all_but_close_button() {
    create<TapBlocker>(screen_centre, hub_cover_depth)->focused_types = {&ShopCloseButton::object_type};
}

void CafeTutorial::on_cafe_chosen() { report("chose_meal_shop"); }

void CafeTutorial::dialog_opened(const Ref<ShopPurchaseDialog>& dialog) {
    // No dialog, or a purchase already made, changes nothing here.
    if (!dialog || stage > Stage::buy_confirm) return;
    for (const auto& blocker : all<TapBlocker>()) {
        // The dialog's own blocker stays; the tutorial's earlier cover is the kind that fades, so
        // that the dialog can be used.
        if (blocker == dialog->blocker()) continue;
        blocker->fade = true;
    }
    // With the blocker's click handler emptied and the cancel button deaf to touch, the player is
    // steered to the OK button.
    if (dialog->blocker()) dialog->blocker()->on_click = {};
    if (dialog->cancel_button()) dialog->cancel_button()->touch_enabled = false;
    play_voice("gm_buy_yes");
    stage = Stage::buy_confirm;
    report("start_purchase");
    hint_now();
}

void CafeTutorial::food_bought() {
    // The stage must change first, as step() picks fill_up by it.
    stage = Stage::item_bought;
    step();
}

bool CafeTutorial::take_close_press() {
    report("chose_x");
    return false;
}

// Clears the old hand and runs the idle handler at once, so a new stage shows its hint without
// waiting for the timer.
void CafeTutorial::hint_now() {
    stop_hints();
    on_idle();
}

void CafeTutorial::on_idle() {
    const auto dialog = find<ShopPurchaseDialog>();
    if (room() == Room::hub) {
        each<HubRoundButton>([&](HubRoundButton& button) {
            // Several conditions can leave no hand at all, for example while the player holds the
            // food card or a dialog is open at go_home.
            if (button.choice == HubChoice::cafe) show_tap_hand(button.position);
        });
    } else if (stage == Stage::buy_food && food_ && !dialog && !food_->held()) {
        show_tap_hand(food_->position);
    } else if (stage == Stage::buy_confirm && dialog && dialog->ok_button()) {
        show_tap_hand(dialog->ok_button()->position);
    } else if (stage == Stage::go_home && !dialog) {
        if (const auto close = find<ShopCloseButton>()) show_tap_hand(close->position);
    }
    // Restarted whether or not a hand was shown, so a hint held back now gets another chance
    // later.
    idle_hint_timer.start(help_timer);
}

void CafeTutorial::report(std::string_view what) const { send_shop_entry(game(), {"tutorial2", what}); }

}  // namespace tt
