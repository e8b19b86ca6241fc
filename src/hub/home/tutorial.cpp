/*
 * Leads the child through a first furniture purchase, from a gift of nuts to the next numbers
 * level. The landed gift starts the spoken prompt, whose callback gives the hints back to HubHome.
 * on_bought() sets finished, which silences that prompt and is the condition for
 * on_close_in_overview() to leave; after a delay a cover is laid and this object gives the hints
 * itself.
 */
#include "hub/home/tutorial.h"

#include "core/hints/hands.h"
#include "core/overlays/tap_blocker.h"
#include "core/view/camera.h"
#include "hub/common/hub_buttons.h"
#include "hub/home/furniture.h"
#include "hub/home/home.h"
#include "hub/nuts/flying_nuts.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "progress/tracks.h"
#include "scene/room_change.h"

namespace tt {
namespace {

constexpr double cover_delay = seconds(2);
constexpr double close_hint_delay = seconds(0.5);
constexpr double cover_depth = -200;

}  // namespace

void FurnitureTutorial::on_create() {
    Shop& shop = state<Shop>();
    // Cleared at the start, so the tutorial counts as used even if it is not completed.
    shop.furniture_tutorial_due = false;
    if (const auto home = find<HubHome>()) home->stop_hints();
    // Set before the shower, because each nut is paid under the source that the shop holds when it
    // lands.
    shop.nuts_source = "tutorial_interrior_reward";
    create<NutStream>(screen_centre, {}, NutShower{.when_landed = then(&FurnitureTutorial::gift_landed)});
}

// Before the purchase the close button shows only while a piece is zoomed on, so that the child cannot leave.
void FurnitureTutorial::on_update() {
    const auto camera = find<Camera>();
    // A room without a camera counts as shown whole.
    const bool whole_room = !camera || camera->target_width == ref_width;
    each<ShopCloseButton>([&](ShopCloseButton& button) {
        button.visible = !whole_room;
        button.touch_enabled = !whole_room;
        if (!cover_) button.fade = whole_room;
    });
}

void FurnitureTutorial::gift_landed() { on_piece_suggested(); }

void FurnitureTutorial::on_piece_suggested() {
    if (finished) return;
    const auto home = find<HubHome>();
    current_voice_ = play_voice("cg_shop_9_let", home ? home->then(&HubHome::rearm_hints) : Callback{});
}

void FurnitureTutorial::on_buy_attempt() {
    current_voice_ = play_voice("gm_tutorial_buy");
    // A wait of 1 instead of help_timer brings the home's next hint almost at once.
    if (const auto home = find<HubHome>()) home->idle_hint_timer.start(1);
}

void FurnitureTutorial::on_bought() {
    finished = true;
    // The pieces are locked so that no second look can be bought while the cover is still to come.
    each<FurniturePiece>([](FurniturePiece& piece) {
        piece.busy = true;
        piece.touch_enabled = false;
    });
    if (const auto home = find<HubHome>()) home->stop_hints();
    current_voice_.destroy();
    cover_timer_.start(cover_delay);
}

void FurnitureTutorial::cover_all_but_close_button() {
    cover_ = create<TapBlocker>(screen_centre, cover_depth);
    cover_->focused_types.push_back(&ShopCloseButton::object_type);
    each<ShopCloseButton>([](ShopCloseButton& button) { button.fade = false; });
    if (const auto home = find<HubHome>()) home->stop_hints();
    current_voice_.destroy();
    idle_hint_timer.start(close_hint_delay);
}

void FurnitureTutorial::on_idle() {
    if (const auto button = find<ShopCloseButton>()) show_tap_hand(button->position);
    current_voice_ = play_voice("gm_play_1");
    // Restarts its own timer, so the hand and the voice repeat until the hints are stopped.
    idle_hint_timer.start(help_timer);
}

void FurnitureTutorial::on_close_in_overview() {
    if (!finished || leaving_) return;
    // Set before the room changes, so that a second tap cannot pick another level.
    leaving_ = true;
    if (const auto home = find<HubHome>()) home->stop_hints();
    stop_hints();
    const Room next = state<Progress>().next_or_random_level(Track::numbers);
    change_room(game(), next, set_of(next));
}

}  // namespace tt
