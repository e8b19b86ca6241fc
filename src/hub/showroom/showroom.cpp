/*
 * Sets up the costume room and switches it between two states, the podium and the open wardrobe.
 * `set_up_showroom` clears the visit's tallies and creates the Showroom, which creates the
 * buttons, lights and squirrel. Opening the wardrobe creates a carousel with one card per costume;
 * its mere existence is the "open" state that the podium, the squirrel, the lights and the button
 * check to hide themselves. Closing destroys it all and brings back the room's close button. The
 * idle hint runs through both states and picks its target anew each time.
 */
#include "hub/showroom/showroom.h"

#include <fmt/format.h>

#include "core/overlays/tap_blocker.h"
#include "hub/common/hub_buttons.h"
#include "hub/common/purchase_dialog.h"
#include "hub/common/visit_report.h"
#include "hub/nuts/nuts_panel.h"
#include "hub/showroom/showroom_parts.h"
#include "hub/showroom/showroom_tutorial.h"
#include "progress/prices.h"
#include "progress/shop.h"
#include "progress/shop_visit.h"
#include "scene/room_change.h"

namespace tt {
namespace {

constexpr Vec2 wardrobe_place{870, 130};
constexpr Vec2 spotlight_place{480, 290};
constexpr Vec2 lamps_place{508, 250};
constexpr Vec2 squirrel_place{460, 350};
constexpr Vec2 podium_place{520, 250};
constexpr Vec2 carousel_place{520, 250};
constexpr Vec2 carousel_close_place{810, 390};
constexpr Vec2 nut_bar_place{512, 430};
constexpr double nut_bar_depth = -69;
constexpr double backdrop_depth = 100;
constexpr double podium_depth = 1;  // behind the lights and the squirrel
constexpr double show_time = seconds(5);
constexpr double middle_x = 512;
// A card hidden at the side is brought in by a drag from the middle, towards the side it is not on.
constexpr Vec2 drag_hint_from{512, 256};
constexpr double drag_hint_reach = 88;

const TypeName<ShopCarousel> costume_carousel{"showroom_carousel"};
const TypeName<StageLight> lamps{"showroom_lamps"};
const TypeName<StageLight> spotlight{"showroom_spotlight"};

// Costumes 0 to 12 stand on spots 8 to 16; the rest wait out of sight at either side.
CarouselLayout costume_layout() {
    constexpr double hidden_left = -50;
    constexpr double hidden_right = 1074;
    constexpr double hidden_y = 286;
    constexpr int hidden_spots = 8;
    // `xs` and `ys` are read as pairs, so both need the same length.
    constexpr double xs[] = {58, 148, 252, 376, 512, 648, 772, 882, 966};
    constexpr double ys[] = {270, 236, 204, 176, 162, 176, 204, 236, 270};
    // Counts the hidden spots too: 8 on the left plus index 4 of the nine in sight gives spot 12,
    // at x 512.
    CarouselLayout layout{.middle_spot = 12,
                          .hidden_xs = {hidden_left, hidden_right},
                          .scroll_sound = Streamed::costumes_scroll,
                          .one_card_held = true};
    layout.spots.assign(hidden_spots, {hidden_left, hidden_y});
    for (std::size_t spot = 0; spot < std::size(xs); ++spot) layout.spots.push_back({xs[spot], ys[spot]});
    layout.spots.insert(layout.spots.end(), hidden_spots, {hidden_right, hidden_y});
    return layout;
}

// The room behind everything, blurred while the wardrobe is open.
class ShowroomBackdrop : public Actor {
    OBJECT_TYPE(ShowroomBackdrop, Actor, "showroom_background");

    void on_draw(Canvas& canvas) override {
        canvas.draw(slot(wardrobe_is_open(*this) ? "spr_background_blurry" : "spr_background"), position);
    }
};

void set_up_showroom(Game& game) {
    set_up_game_room(game, {.home_button = false});
    auto& visit = game.state<ShopVisit>();
    visit.shop_visited = true;
    visit.shop_last = "goods_shop_showroom";
    // Both tallies start from nothing at each entry, and the cards add to them as costumes are
    // bought.
    visit.shop_start_spent_nuts = 0;
    visit.shop_purchases = 0;
    // Reading and clearing in one step means the tutorial's entry is sent once, not on later
    // visits.
    if (std::exchange(visit.tutorial2_next_action, 0) != 0)
        send_shop_entry(game, {"tutorial2", "next_action", "showroom"});
    send_shop_entry(game, {"showroom"});
    game.state<Metrics>().level_enter_source = "store";
    game.create<ShowroomBackdrop>(screen_centre, backdrop_depth);
    // The position does not matter, as the podium is drawn at a fixed place; the depth does,
    // because it keeps the podium behind the squirrel.
    game.create<Showroom>(off_screen, podium_depth);
}

}  // namespace

bool wardrobe_is_open(const Actor& actor) { return actor.exists<ShopCarousel>(); }
bool showroom_tutorial_runs(const Actor& actor) { return actor.exists<ShowroomTutorial>(); }

void Showroom::on_create() {
    begin_sound_session();
    play_sound(Streamed::squirrels_home, {.loop = true, .gain = 0.5});
    // The wait for the first hint begins when the greeting ends, so the two do not overlap.
    play_voice("cg_shop_3", then(&Showroom::rearm_hint));
    metrics().session_pair(Family::shops, {"shop_clothes", "enter"});
    metrics().start_timing();
    create<WardrobeButton>(wardrobe_place, -1);
    create(spotlight, spotlight_place, -1, "anim_spotlight");
    create(lamps, lamps_place, 0, "anim_lamps");
    create<ShowroomSquirrel>(squirrel_place, -2);
    create<ShopCloseButton>(ShopCloseButton::place, ShopCloseButton::own_depth);
    // This has to follow the close button, which the tutorial removes as it is created. The
    // tutorial also moves the stage on, so the next visit does not start it again.
    if (!exists<ShowroomTutorial>() && state<Shop>().hub_tutorial_stage() == HubTutorial::showroom_due) {
        create<ShowroomTutorial>(off_screen, 0);
    }
}

void Showroom::on_draw(Canvas& canvas) {
    if (!wardrobe_is_open(*this)) canvas.draw(slot("spr_podium"), podium_place);
}

void Showroom::on_room_end() {
    end_sound_session();
    metrics().send_time_spent(Family::counts, "shop_clothes");
    report_shop_purchases(game(), "goods_shop_showroom");
    report_shop_spending(game(), "shop_showroom");
}

void Showroom::open_wardrobe() {
    stop_hints();
    const auto carousel = create(costume_carousel, carousel_place, {}, costume_layout());
    // Hints stop while a finger is on a card, and the wait starts anew once the card is let go or
    // the row comes to rest.
    carousel->on_scroll_end = then(&Showroom::rearm_hint);
    carousel->on_card_press = then([this] { stop_hints(); });
    carousel->on_card_release = then(&Showroom::rearm_hint);
    // Costume 0, her own fur, has a card too, so the count runs from 0 up to and including
    // `last_costume`.
    for (int costume = 0; costume <= last_costume; ++costume)
        carousel->add(create<CostumeCard>(carousel_place, {}, costume));
    rearm_hint();
    // Creating this button also destroys the room's own close button.
    create<WardrobeCloseButton>(carousel_close_place, -1);
    create<NutBar>(nut_bar_place, nut_bar_depth);
    play_sound(Streamed::wardrobe_opens);
    if (const auto button = find<WardrobeButton>()) button->lock = true;
    // Told last, because the tutorial looks for the WardrobeCloseButton in order to hide it.
    if (const auto tutorial = find<ShowroomTutorial>()) tutorial->wardrobe_opened();
}

void Showroom::close_wardrobe() {
    stop_hints();
    rearm_hint();
    destroy_all<CostumeCard>();
    // From here `wardrobe_is_open` is false, and the squirrel, the lights and the button show
    // themselves at their next update.
    destroy_all<ShopCarousel>();
    destroy_all<NutBar>();
    destroy_all<WardrobeCloseButton>();
    if (const auto button = find<WardrobeButton>()) button->lock = false;
    play_sound(Streamed::wardrobe_opens);
    // Puts back what WardrobeCloseButton took away when it was created.
    create<ShopCloseButton>(ShopCloseButton::place, ShopCloseButton::own_depth);
}

void Showroom::show_costume(int costume) {
    if (const auto squirrel = find<ShowroomSquirrel>()) squirrel->greet(costume);
    each<StageLight>([](StageLight& light) { light.give_show(); });
}

void Showroom::on_idle() {
    // The first case that fits wins: an open dialog, then the open wardrobe, then a costume worth
    // opening it for, and last the way out. When the target is missing no hand is shown, but the
    // wait still starts again.
    if (const auto dialog = find<ShopPurchaseDialog>()) {
        if (dialog->ok_button()) show_tap_hand(dialog->ok_button()->position);
    } else if (wardrobe_is_open(*this)) {
        hint_in_wardrobe();
    } else if (some_costume_affordable()) {
        if (const auto button = find<WardrobeButton>(); button && button->visible) show_tap_hand(button->position);
    } else if (const auto close = find<ShopCloseButton>()) {
        show_tap_hand(close->position);
    }
    rearm_hint();
}

// The affordable costume nearest the middle, and a hand that brings it in when it waits out of sight.
void Showroom::hint_in_wardrobe() {
    Ref<CostumeCard> nearest;
    const int nuts = state<Shop>().nuts_count();
    for (const auto& card : all<CostumeCard>()) {
        if (card->owned || card->price > nuts) continue;
        // Cards at x 376 and 772 are 136 and 260 from the middle, so the first is kept. On a tie
        // the one found earlier stays.
        if (!nearest || std::abs(middle_x - card->position.x) < std::abs(middle_x - nearest->position.x))
            nearest = card;
    }
    // With nothing to afford, the hand points at the way out of the wardrobe.
    if (!nearest) {
        if (const auto close = find<WardrobeCloseButton>()) show_tap_hand(close->position);
        return;
    }
    play_voice(showroom_tutorial_runs(*this) ? "cg_shop_6_let" : "cg_shop_1");
    if (nearest->visible) {
        show_tap_hand(nearest->position);
    } else {
        // For a card waiting at x -50 the hand moves from 512 to 600, which pulls the row to the
        // right; for one at 1074 it moves to 424.
        const double towards = nearest->position.x < middle_x ? drag_hint_reach : -drag_hint_reach;
        show_drag_hand({drag_hint_from, drag_hint_from + Vec2{towards, 0}});
    }
}

bool Showroom::some_costume_affordable() const {
    const auto& shop = state<Shop>();
    // Starts at 1 because her own fur is not for sale.
    for (int costume = 1; costume <= last_costume; ++costume) {
        if (!shop.owns_costume(costume) && shop.nuts_count() >= costume_price(costume)) return true;
    }
    return false;
}

void WardrobeButton::on_create() {
    snap_to_view_edge = false;
    set_sprites(slot("spr_btn_cloth_1"), slot("spr_btn_cloth_2"));
}

void WardrobeButton::on_update() {
    PictureButton::on_update();
    // Set after the base class's update, so that this value is the one that stands.
    alpha = wardrobe_is_open(*this) ? 0 : 1;
}

void WardrobeButton::on_press() {
    if (!lock) PictureButton::on_press();
}

void WardrobeButton::on_click() {
    // Checked here as well as at the press, since a second opening would create a second carousel
    // over the first.
    if (lock) return;
    if (const auto showroom = find<Showroom>()) showroom->open_wardrobe();
}

void WardrobeCloseButton::on_create() {
    track_back_key = true;
    snap_to_view_edge = false;
    set_sprites(slot("spr_btn_1"), slot("spr_btn_2"));
    destroy_all<ShopCloseButton>();
}

void WardrobeCloseButton::on_click() {
    if (const auto showroom = find<Showroom>()) showroom->close_wardrobe();
}

void WardrobeCloseButton::on_back_key() {
    // The tutorial wants a costume bought, so the back key does nothing while it runs.
    if (!showroom_tutorial_runs(*this)) on_click();
}

void ShowroomSquirrel::on_create() {
    set_sprite(slot("anim_squirrel"));
    greet(state<Shop>().selected_skin());
}

void ShowroomSquirrel::on_update() { alpha = wardrobe_is_open(*this) ? 0 : 1; }

// Her own fur and the costumes that keep her shape greet alike; the others have a greeting of their own.
void ShowroomSquirrel::greet(int worn) {
    // Kept because `on_animation_end` needs the number to find the matching idle.
    costume = worn;
    // Costume 3 takes the skin "costum_3" but the animation "hi_costum3", without the second
    // underscore.
    set_skin(worn == 0 ? std::string("naked") : fmt::format("costum_{}", worn));
    const bool plain = worn == 0 || worn == 1 || worn == 6 || worn == 7;
    play(plain ? std::string("hi") : fmt::format("hi_costum{}", worn));
}

// "hi" leads to "idle" and "hi_costum3" to "idle_costum3". The end of an idle matches neither test
// and changes nothing here.
void ShowroomSquirrel::on_animation_end() {
    if (animation() == "hi") return play("idle");
    if (animation().starts_with("hi_costum")) play(fmt::format("idle_costum{}", costume));
}

void StageLight::on_create() {
    set_sprite(slot(sprite_));
    play("idle_on");
}

void StageLight::on_update() { alpha = wardrobe_is_open(*this) ? 0 : 1; }

void StageLight::give_show() {
    play("show");
    // The timer, not the end of the animation, brings back "idle_on" after five seconds.
    show_timer_.start(show_time);
}

RoomScript showroom_room() { return {.creation_code = set_up_showroom}; }

}  // namespace tt
