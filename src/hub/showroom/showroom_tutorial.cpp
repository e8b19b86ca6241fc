/*
 * Leads the child once through getting nuts, buying a costume and going on to a level. Each step
 * waits for the one before: the gift lands, the wardrobe opens, the dialog appears, the costume is
 * bought, and then only the close button is left. The Showroom and the cards report these moments
 * by calling the methods here. Until the purchase the pointing hand is mostly the Showroom's;
 * afterwards this class gives its own hints.
 */
#include "hub/showroom/showroom_tutorial.h"

#include "core/overlays/ending_leaf.h"
#include "core/overlays/tap_blocker.h"
#include "hub/common/hub_buttons.h"
#include "hub/common/purchase_dialog.h"
#include "hub/nuts/flying_nuts.h"
#include "hub/nuts/indicator.h"
#include "hub/showroom/showroom_parts.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "progress/tracks.h"
#include "scene/room_change.h"

namespace tt {
namespace {

constexpr double first_cover_depth = -99;
constexpr double last_cover_depth = -100;
constexpr double gift_indicator_x = 730;
constexpr double gift_delay = seconds(0.5);
constexpr int thanks_pause = 30;  // frames after "cg_shop_7_let"

}  // namespace

void ShowroomTutorial::on_create() {
    // Leaves before the stage is touched, so a tutorial created in the wrong room does not use up
    // the real one.
    if (room() != Room::showroom) {
        log_debug(game(), "ERROR : showroom tutor v2 created in room : " + std::string(room_name(room())));
        return destroy();
    }
    blocker_ = create<TapBlocker>(screen_centre, first_cover_depth);
    destroy_all<ShopCloseButton>();
    // A counter already in the room serves as it is; `indicator_` then stays empty, which
    // `nuts_landed` allows for.
    if (!exists<NutCounter>()) {
        indicator_ = create<RewardNutCounter>({gift_indicator_x, fit().indicator_pos().y}, corner_widget_depth);
        indicator_->touch_enabled = false;
    }
    auto& shop = state<Shop>();
    // Moved on at the start, so leaving halfway does not bring the gift again. The test keeps a
    // later stage from being set back.
    if (shop.hub_tutorial_stage() == HubTutorial::showroom_due) shop.set_hub_tutorial_stage(HubTutorial::cafe_due);
    gift_timer_.start(gift_delay);
}

void ShowroomTutorial::give_nuts() {
    state<Shop>().nuts_source = "tutorial_showroom_v2_reward";
    create<NutStream>(position, {},
                      NutShower{.block_screen = false, .when_landed = then(&ShowroomTutorial::nuts_landed)});
}

void ShowroomTutorial::nuts_landed() {
    if (indicator_) indicator_->pop_out();
    if (blocker_) blocker_->focused_types = {&WardrobeButton::object_type};
    current_sound_ = play_voice("gm_tutorial_1_change");
    hint_showroom_now();
}

void ShowroomTutorial::wardrobe_opened() {
    if (const auto close = find<WardrobeCloseButton>()) {
        // Hidden and deaf instead of destroyed, so `close_wardrobe` still finds it and clears it
        // away.
        close->visible = false;
        close->touch_enabled = false;
    }
    if (blocker_) blocker_->fade = true;
    hint_showroom_now();
}

void ShowroomTutorial::dialog_opened(const Ref<ShopPurchaseDialog>& dialog) {
    current_sound_ = play_voice("gm_tutorial_buy");
    if (dialog && dialog->ok_button()) show_tap_hand(dialog->ok_button()->position);
}

void ShowroomTutorial::costume_bought() {
    if (const auto wardrobe = find<WardrobeButton>()) wardrobe->touch_enabled = false;
    play_voice("cg_shop_7_let", then(&ShowroomTutorial::offer_only_close), {.pause = thanks_pause});
}

void ShowroomTutorial::offer_only_close() {
    // The first blocker was told to fade when the wardrobe opened, so a new one is made if it is
    // gone.
    if (!blocker_) blocker_ = create<TapBlocker>(screen_centre, last_cover_depth);
    blocker_->focused_types = {&ShopCloseButton::object_type};
    // Silences the Showroom's hints, so that its hand does not compete with this one.
    if (const auto showroom = find<Showroom>()) showroom->stop_hints();
    idle_hint_timer.start(1);
}

void ShowroomTutorial::on_idle() {
    if (const auto close = find<ShopCloseButton>()) show_tap_hand(close->position);
    // The next wait starts when the line ends, so hand and voice repeat until the child leaves.
    play_voice("gm_play_1", then(&ShowroomTutorial::rearm_hint));
}

bool ShowroomTutorial::take_close_press() {
    // Further presses are still claimed, but do not start the leaf or the timer again.
    if (std::exchange(leaving_, true)) return true;
    stop_hints();
    LeafTransition::ensure(game());
    // The room changes only once the leaf has had time to cover the screen.
    next_level_timer_.start(LeafTransition::frames_to_cover);
    return true;
}

void ShowroomTutorial::play_next_level() {
    const Room next = state<Progress>().next_or_random_level();
    // A level that belongs to no set keeps the journey's present one.
    change_room(game(), next, set_of(next).value_or(journey().game_set));
}

// The showroom's own hint names what the child is to touch now.
void ShowroomTutorial::hint_showroom_now() const {
    // One frame is enough to bring on the Showroom's `on_idle` almost at once.
    if (const auto showroom = find<Showroom>()) showroom->idle_hint_timer.start(1);
}

}  // namespace tt
