/*
 * Runs the hub's home room, which is at rest, in the furniture mode, or in that mode and zoomed on
 * one piece. enter_furniture_mode() swaps the squirrel, bubble and round buttons for a close
 * button and a camera, zoom_on() opens the frames of a piece, and step_back() undoes one level at
 * a time. The close button and camera exist only in the furniture mode, and other methods tell the
 * mode by them. Whatever the state, an idle timer leads to on_idle(), which picks the hint that
 * fits and starts the timer again.
 */
#include "hub/home/home.h"

#include <algorithm>

#include "core/hints/hands.h"
#include "core/overlays/fades.h"
#include "core/overlays/tap_blocker.h"
#include "core/scenery/animations.h"
#include "core/view/camera.h"
#include "hub/cafe/cafe_tutorial.h"
#include "hub/common/purchase_dialog.h"
#include "hub/common/tutorial_check.h"
#include "hub/common/visit_report.h"
#include "hub/home/furniture.h"
#include "hub/home/squirrel.h"
#include "hub/home/tutorial.h"
#include "hub/nuts/indicator.h"
#include "progress/prices.h"
#include "progress/shop.h"
#include "progress/shop_visit.h"
#include "scene/home_button.h"

namespace tt {
namespace {

constexpr double counter_x = 850;
constexpr double frame_spacing = 275;  // at full view
// A smaller depth is nearer to the child. The cover must stay between the furniture and the
// frames, or it would catch the taps meant for the frames.
constexpr double zoom_cover_depth = -9;
constexpr double frame_depth = -10;
constexpr double shade_depth = -2;
constexpr double backdrop_depth = 10;
// Fullness grows as the squirrel eats: from 95 up it has no room for the tutorial's meal, and at
// 50 or below it may speak of hunger.
constexpr int full_for_cafe_tutorial = 95;
constexpr int hungrier_fullness = 50;
constexpr int nuts_for_showroom_hint = 5;
constexpr int nuts_for_furniture_hint = 1;

struct RoundButtonPlace {
    HubChoice choice;
    Vec2 place;
};

constexpr RoundButtonPlace round_buttons[] = {{HubChoice::play, {972, 52}},
                                              {HubChoice::showroom, {362, 460}},
                                              {HubChoice::furniture, {512, 460}},
                                              {HubChoice::cafe, {662, 460}}};

const FurnitureRow& row_of(int row) { return furniture_rows.at(static_cast<std::size_t>(row)); }

// Going to these rooms and coming back counts as one hub visit, so the visit neither ends nor
// begins on the way.
bool is_shop_room(Room room) { return room == Room::cafe || room == Room::showroom; }

}  // namespace

RoomScript hub_room() { return controlled_by<HubHome>({.nut_counter = true}); }

void HubHome::on_create() {
    begin_sound_session();
    play_sound(Streamed::hub_ambience, {.loop = true});
    if (!is_shop_room(journey().previous_room)) begin_hub_visit(game());
    state<ShopVisit>().shop_purchases = 0;
    metrics().level_enter_source = "store";
    build();
}

void HubHome::build() {
    create<Backdrop>(screen_centre, backdrop_depth, slot("spr_background"));
    make_rest_widgets();
    make_round_buttons();
    for (int row = 0; row < furniture_pieces; ++row) create<FurniturePiece>(row_of(row).place, {}, row);
    if (const auto counter = find<NutCounter>()) counter->position.x = counter->start_position.x = counter_x;
    Shop& shop = state<Shop>();
    // Checked after the widgets and furniture are made, because the furniture mode removes the
    // former and wakes the latter.
    if (!exists<FurnitureTutorial>() && check_if_tutorial_available(game(), "interrior") &&
        shop.furniture_tutorial_due) {
        enter_furniture_mode();
        create<FurnitureTutorial>(off_screen, 0);
    } else {
        start_cafe_tutorial_if_due();
    }
    if (const auto home = find<HomeButton>()) guard(*home);
    if (!exists<ShopTutorial>()) make_shade();
    rearm_hints();
}

// A first meal is due until hunger is on, for a child who has a nut and a squirrel with room for food.
void HubHome::start_cafe_tutorial_if_due() {
    const Shop& shop = state<Shop>();
    // Despite its name squirrel_hunger() gives fullness, so a high value means that no meal is
    // due.
    if (exists<ShopTutorial>() || shop.hub_tutorial_stage() == HubTutorial::done || shop.nuts_count() < 1 ||
        shop.squirrel_hunger() >= full_for_cafe_tutorial)
        return;
    create<CafeTutorial>(Vec2{}, corner_widget_depth);  // it draws nothing
}

// While the cafe's tutorial leads, the child stays; otherwise leaving may be the first thing done after it.
void HubHome::guard(HomeButton& home) {
    // Asking has effects: when it allows leaving, it also reports the exit, so it should be asked
    // only on a real attempt to leave.
    home.may_leave = [&game = game()] {
        if (game.exists<CafeTutorial>()) {
            log_debug(game, "backsbace pressed : denied, stay in hub for tutorial");
            return false;
        }
        auto& visit = game.state<ShopVisit>();
        if (visit.shop_visited) game.state<Metrics>().send_event(visit.shop_last, {"exit", "to_menu"});
        // The exchange clears the mark as it reads it, so just the first action after the tutorial
        // is reported, here or in enter_furniture_mode().
        if (std::exchange(visit.tutorial2_next_action, 0) != 0)
            send_shop_entry(game, {"tutorial2", "next_action", "button_bome"});
        return true;
    };
}

// Runs both when the room is built and after the furniture mode, and adds only what is absent.
void HubHome::make_rest_widgets() {
    if (!exists<HubSquirrel>()) create<HubSquirrel>(HubSquirrel::place, 0);
    if (!exists<ThinkingBubble>()) create<ThinkingBubble>(HubSquirrel::place + ThinkingBubble::offset, -1);
}

// Unlike the other widgets these are made without looking for earlier ones, so call this only when
// no round buttons stand.
void HubHome::make_round_buttons() {
    for (const auto& [choice, place] : round_buttons) {
        const auto button = create<HubRoundButton>(place, corner_widget_depth, choice);
        button->hub = this;
        button->enter_furniture = then(&HubHome::enter_furniture_mode);
        button->refuse = then(&HubHome::refuse);
    }
}

void HubHome::make_shade() {
    if (!shade_) shade_ = create<Backdrop>(screen_centre, shade_depth, slot("spr_shadow_for_squirrel"));
}

void HubHome::enter_furniture_mode() {
    auto& visit = state<ShopVisit>();
    if (std::exchange(visit.tutorial2_next_action, 0) != 0) {
        send_shop_entry(game(), {"tutorial2", "next_action", "interrior_shop"});
    }
    send_shop_entry(game(), {"interrior_shop"});
    state<Shop>().finish_furniture_tutorial();
    snapshot_fade(game());
    visit.shop_visited = true;
    visit.shop_last = "goods_shop_interrior";
    // These totals start from zero on each entry. VariantFrame adds to them with every purchase,
    // and leave_furniture_mode() reports them.
    visit.shop_purchases = 0;
    visit.shop_start_spent_nuts = 0;

    // Everything removed here is made again in leave_furniture_mode(); a widget added to one needs
    // its counterpart in the other.
    destroy_all<HomeButton>();
    destroy_all<HubSquirrel>();
    destroy_all<ThinkingBubble>();
    destroy_all<HubRoundButton>();
    shade_.destroy();
    close_button_ = create<ShopCloseButton>(ShopCloseButton::place, ShopCloseButton::own_depth);
    close_button_->when_clicked = then(&HubHome::step_back);
    each<FurniturePiece>([](FurniturePiece& piece) { piece.busy = false; });
    if (const auto counter = find<NutCounter>()) {
        counter->position = counter->start_position = {counter_x, counter->top_position};
        counter->open = false;
        counter->close_timer.cancel();
    }
    camera_ = create<Camera>(screen_centre, corner_widget_depth);
    rearm_hints();
}

// Looks at where the camera is heading, not where it is: true as soon as a zoom starts, and false
// as soon as the way back starts.
bool HubHome::zoomed() const { return camera_ && camera_->target_width != ref_width; }

void HubHome::zoom_on(int row) {
    zoomed_row_ = static_cast<int>(clamp(row, 0, furniture_pieces - 1));
    const FurnitureRow& zoomed = row_of(zoomed_row_);
    if (camera_) {
        camera_->target = zoomed.camera;
        camera_->target_width = zoomed.camera_width;
        // The idle wait starts over when the camera arrives, so that the child gets the full time
        // to look at the frames.
        camera_->on_arrival = then(&HubHome::rearm_hints);
    }
    // Must come before open_frames(), or the new frames would be dismissed along with the old.
    dismiss_frames(false);
    const auto in_front = pieces_in_front_of(zoomed_row_);
    // Sets every piece, not just those in front, so nothing stays faded from an earlier zoom. For
    // row 8 the pieces 7, 9, 10 and 11 fade and ignore touches.
    each<FurniturePiece>([&](FurniturePiece& piece) {
        piece.fade = std::ranges::find(in_front, piece.row) != in_front.end();
        piece.touch_enabled = !piece.fade;
    });
    open_frames(zoomed_row_);
    stop_hints();
    show_counter(true);
}

void HubHome::open_frames(int row) {
    const FurnitureRow& zoomed = row_of(row);
    const double zoom = zoomed.camera_width / ref_width;
    zoom_cover_ = create<TapBlocker>(screen_centre, zoom_cover_depth);
    for (int look = 1; look <= furniture_variants; ++look) {
        // The spacing shrinks with the view so that it looks the same on screen. At zoom 0.5 the
        // frames stand 0, 137.5 and 275 to the right of the first place.
        const Vec2 at = zoomed.first_frame + Vec2{frame_spacing * zoom * (look - 1), 0};
        create<VariantFrame>(at, frame_depth, row, look, zoom);
    }
}

// The frames are only marked here; each fades and destroys itself and its cart in its own update.
// Their touches are cut off at once only when the zoom itself ends.
void HubHome::dismiss_frames(bool leaving_zoom) {
    each<VariantFrame>([&](VariantFrame& frame) {
        frame.leaving = true;
        if (leaving_zoom) frame.touch_enabled = false;
    });
    each<CartButton>([](CartButton& cart) { cart.touch_enabled = false; });
    if (zoom_cover_) zoom_cover_->fade = true;
    // The old cover fades out by itself. Letting go of it keeps it apart from the one that the
    // next zoom creates.
    zoom_cover_ = {};
}

void HubHome::show_counter(bool shown) {
    const auto counter = find<NutCounter>();
    if (!counter) return;
    // A pending close would otherwise shut the counter while it is being held open for the zoom.
    counter->close_timer.cancel();
    counter->open = shown;
    counter->move = true;
    counter->touch_enabled = !shown;
}

// Serves the close button and also a frame whose look was chosen. From a zoom it goes back to the
// whole home, and from there out of the furniture mode, unless a tutorial is present and decides
// instead.
void HubHome::step_back() {
    dismiss_frames(true);
    if (const auto dialog = find<ShopPurchaseDialog>()) dialog->close();
    short_of_nuts_voice_.destroy();
    const auto tutorial = find<FurnitureTutorial>();
    if (!tutorial) {
        stop_hints();
        rearm_hints();
    }
    if (zoomed()) {
        camera_->target = screen_centre;
        camera_->target_width = ref_width;
        // Drops the callback left by zoom_on(), so that arriving back doesn't start the idle wait
        // anew.
        camera_->on_arrival = {};
        each<FurniturePiece>([](FurniturePiece& piece) {
            piece.fade = false;
            piece.touch_enabled = true;
        });
        show_counter(false);
        return;
    }
    if (tutorial) return tutorial->on_close_in_overview();
    leave_furniture_mode();
}

void HubHome::leave_furniture_mode() {
    snapshot_fade(game());
    close_button_.destroy();
    camera_.destroy();
    make_rest_widgets();
    make_shade();
    if (const auto counter = find<NutCounter>()) {
        counter->scale = uniform(1);
        counter->start_scale_for_camera.reset();
        counter->position = counter->start_position = {counter_x, counter->top_position};
        counter->open = false;
        counter->close_timer.cancel();
        counter->touch_enabled = true;
    }
    make_round_buttons();
    // The buttons are created after the room has started, so they are aligned here by hand, as is
    // the home button below.
    each<HubRoundButton>([](HubRoundButton& button) { align_ui(button); });
    const auto home = create<HomeButton>(home_button_place, corner_widget_depth);
    align_ui(*home);
    guard(*home);
    // Busy pieces lose their outline and no longer await touches.
    each<FurniturePiece>([](FurniturePiece& piece) {
        piece.busy = true;
        piece.fade = false;
    });
    report_shop_purchases(game(), "goods_shop_interrior");
    report_shop_spending(game(), "goods_shop_interrior");
}

void HubHome::refuse() {
    if (const auto squirrel = find<HubSquirrel>()) squirrel->refuse();
    // The squirrel refuses at each tap, but a new line waits until the last one is over. Hints are
    // timed from the end of the line.
    if (refusal_voice_) return;
    if (const auto name = refusals_.draw(random())) refusal_voice_ = play_voice(*name, then(&HubHome::rearm_hints));
}

void HubHome::rearm_hints() {
    const auto tutorial = find<FurnitureTutorial>();
    // A finished tutorial that still exists gets no new hints.
    if (!tutorial || !tutorial->finished) idle_hint_timer.start(help_timer);
}

void HubHome::say_nuts_are_short() {
    if (!short_of_nuts_voice_) short_of_nuts_voice_ = play_voice("cg_shop_4");
}

// The cases go from the topmost thing to the lowest: an open dialog, then frames, then the
// furniture mode, then rest. An earlier case hides the later ones, since frames and dialogs also
// appear within the furniture mode.
void HubHome::on_idle() {
    if (exists<CafeTutorial>()) return;
    if (const auto ok = find<ShopPurchaseDialog>(); ok && ok->ok_button()) {
        show_tap_hand(ok->ok_button()->position);
    } else if (exists<VariantFrame>()) {
        std::vector<Ref<VariantFrame>> affordable;
        const int nuts = state<Shop>().nuts_count();
        for (const auto& frame : all<VariantFrame>()) {
            if (!frame->purchased && !frame->leaving && frame->price <= nuts && frame->cart)
                affordable.push_back(frame);
        }
        // With no look both unbought and within the child's means, the hand shows the way out.
        show_tap_hand(affordable.empty() ? close_button_->position : random().pick(affordable)->cart->position);
    } else if (close_button_) {
        hint_in_furniture_mode();
    } else {
        hint_at_rest();
    }
    rearm_hints();
}

void HubHome::hint_in_furniture_mode() {
    const Shop& shop = state<Shop>();
    const auto rows =
        shop.nuts_count() >= nuts_for_furniture_hint ? furniture_rows_to_suggest(shop) : std::vector<int>{};
    if (rows.empty()) {
        show_tap_hand(close_button_->position);
        return;
    }
    show_tap_hand(row_of(random().pick(rows)).hint);
    if (const auto tutorial = find<FurnitureTutorial>()) tutorial->on_piece_suggested();
}

void HubHome::hint_at_rest() {
    // Returns the old value and flips it, so idle turns alternate between the squirrel's mood and
    // a suggestion.
    const bool help = std::exchange(help_turn_, !help_turn_);
    if (!help) {
        if (const auto squirrel = find<HubSquirrel>()) squirrel->show_mood();
        return;
    }
    const Shop& shop = state<Shop>();
    const int nuts = shop.nuts_count();
    const int fullness = shop.squirrel_hunger();
    std::vector<HubChoice> candidates;
    // A hungry squirrel leaves the cafe as the sole candidate, and a full one leaves it out.
    // Between the two limits all three may compete. Without nuts nothing qualifies, and the hint
    // is to play.
    if (nuts >= 1 && fullness < fed_enough_fullness) candidates.push_back(HubChoice::cafe);
    if (nuts >= 1 && fullness > hungry_fullness) {
        // A piece counts if it is affordable and at least one of its three new looks is not owned.
        const bool furniture_left = std::ranges::any_of(furniture_rows, [&](const FurnitureRow& row) {
            return furniture_price(row.type) <= nuts &&
                   !(shop.owns_furniture(row.type, 1) && shop.owns_furniture(row.type, 2) &&
                     shop.owns_furniture(row.type, 3));
        });
        if (furniture_left) candidates.push_back(HubChoice::furniture);
        bool costume_left = false;
        for (int costume = 1; costume <= last_costume; ++costume) {
            costume_left = costume_left || (costume_price(costume) <= nuts && !shop.owns_costume(costume));
        }
        // Both conditions must hold: a costume for 3 nuts is not suggested to a child who has 4.
        if (nuts >= nuts_for_showroom_hint && costume_left) candidates.push_back(HubChoice::showroom);
    }
    suggest(candidates.empty() ? HubChoice::play : random().pick(candidates));
}

void HubHome::suggest(HubChoice choice) {
    const int fullness = state<Shop>().squirrel_hunger();
    const auto squirrel = find<HubSquirrel>();
    const auto bubble = find<ThinkingBubble>();
    if (choice == HubChoice::play) {
        if (squirrel) squirrel->point_at_play();
        if (fullness <= hungrier_fullness) say_from(lets_play_);
    } else if (squirrel) {
        squirrel->think();
    }
    if (choice == HubChoice::cafe) {
        if (bubble) bubble->wish_food();
        // The lower limit is tested first, since a fullness under it would pass the second test
        // too. Above 50 the wish is shown without a voice.
        if (fullness <= hungry_fullness) {
            say_from(hungry_);
        } else if (fullness <= hungrier_fullness) {
            say_from(hungry_soon_);
        }
    }
    if (bubble && choice == HubChoice::furniture) bubble->wish_furniture();
    if (bubble && choice == HubChoice::showroom) bubble->wish_costume();
    each<HubRoundButton>([&](HubRoundButton& button) {
        if (button.choice == choice) show_tap_hand(button.position);
    });
}

void HubHome::say_from(NoRepeatBag<std::string>& bag) {
    if (const auto name = bag.draw(random())) play_voice(*name);
}

void HubHome::on_room_end() {
    end_sound_session();
    if (!is_shop_room(journey().next_room)) end_hub_visit(game());
}

}  // namespace tt
