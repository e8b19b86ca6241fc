/*
 * Sets up the cafe room and runs the visit. The setup code clears the visit's counters and reports
 * the entry before it creates the backdrop, the controller and the carousel, since purchases and
 * refusals add to those counters from then on. The controller greets the player, repeats an idle
 * hint and voices refusals, but leaves the greeting and the hints to the tutorial while one
 * exists. When the room ends it closes the sound session and reports the visit from the counters
 * and the fullness it noted on entry.
 */
#include "hub/cafe/cafe.h"

#include <fmt/format.h>

#include "core/scenery/animations.h"
#include "hub/cafe/cafe_parts.h"
#include "hub/cafe/cafe_tutorial.h"
#include "hub/common/hub_buttons.h"
#include "hub/common/purchase_dialog.h"
#include "hub/common/visit_report.h"
#include "hub/nuts/nuts_panel.h"
#include "progress/prices.h"
#include "progress/shop.h"
#include "progress/shop_visit.h"

namespace tt {
namespace {

constexpr Vec2 backdrop_place{512, 269};
constexpr double backdrop_width_scale = 1.05;
constexpr double backdrop_depth = 100;
constexpr Vec2 table_places[] = {{178, 184}, {500, 184}, {820, 184}};
constexpr double table_depth = -1;
constexpr double controller_depth = table_depth - 0.5;  // its table pictures lie on the tables
// Only the left and right tables get a picture; the middle one is left free for the bought food,
// which ends its way there.
constexpr Vec2 table_food_places[] = {{185, 130}, {830, 135}};
constexpr double table_food_scale = 0.3;
constexpr Vec2 digit_places[] = {{56, 106}, {272, 106}, {410, 120}, {730, 120}};
constexpr double digit_scale = 0.5;
constexpr double digit_depth = table_depth + 0.5;  // behind the tables, like guests
constexpr Vec2 squirrel_place{614, 201};
constexpr double squirrel_depth = 0;  // behind her table
constexpr Vec2 bar_place{605, 20};
constexpr Vec2 nut_panel_place{512, 460};
constexpr double widget_depth = -100;
constexpr int food_kinds = 26;
constexpr double carousel_depth = 0;

const TypeName<ShopCarousel> food_carousel{"cafe_carousel"};

// Seven spots across the lower half, the middle one in front.
CarouselLayout food_layout() {
    // Spots count from 0, so spot 3 is the fourth one, at x 512, where the carousel draws its
    // cards largest.
    return {.spots = {{102, 360}, {202, 340}, {332, 325}, {512, 310}, {692, 325}, {822, 340}, {922, 360}},
            .middle_spot = 3,
            .scroll_sound = Streamed::food_settles};
}

// The report rounds fullness down to a multiple of 5, but never a little to nothing.
int report_fullness(int fullness) {
    constexpr int step = 5;
    if (fullness <= 0) return 0;
    // A fullness of 37 becomes 35, while 3 would become 0 and is raised to 5.
    return std::max(step, fullness / step * step);
}

// The room behind everything.
class CafeBackdrop : public Actor {
    OBJECT_TYPE(CafeBackdrop, Actor, "cafe_background");

    void on_create() override {
        set_sprite(slot("spr_background"));
        scale = {backdrop_width_scale, 1};
    }
};

class CafeTable : public Actor {
    OBJECT_TYPE(CafeTable, Actor, "cafe_tables");

    void on_create() override { set_sprite(slot("spr_table")); }
};

// A digit on the wall, chosen at random: the cafe is in a world of numbers.
class WallDigit : public Actor {
    OBJECT_TYPE(WallDigit, Actor, "cafe_number");

    void on_create() override {
        set_sprite(slot(fmt::format("spr_num_{}", random().between(0, 9))));
        scale = uniform(digit_scale);
        play("idle");
        start_at_random_frame();
    }
};

void set_up_cafe(Game& game) {
    auto& visit = game.state<ShopVisit>();
    visit.shop_visited = true;
    // The number is the state plus one, so state 0 gives "cafe_shop_sp_1". Purchase and exit
    // reports send this name again.
    visit.shop_last = fmt::format("cafe_shop_sp_{}", game.state<Remote>().cafe_food_satiety_state + 1);
    visit.shop_purchases = 0;
    visit.cafe_bought_items_hunger = 0;
    visit.shop_start_spent_nuts = 0;
    visit.cafe_attempts_buy_after_100_percent = 0;
    game.state<Metrics>().level_enter_source = "store";
    // The tutorial test comes first, so the mark is neither read nor cleared while a tutorial
    // exists. Otherwise the exchange clears it as it is read, and the entry after a finished
    // tutorial is reported once.
    if (!game.exists<CafeTutorial>() && std::exchange(visit.tutorial2_next_action, 0) != 0)
        send_shop_entry(game, {"tutorial2", "next_action", "cafe_shop"});
    send_shop_entry(game, {"cafe"});
    game.create<CafeBackdrop>(backdrop_place, backdrop_depth);
    game.create<Cafe>(off_screen, controller_depth);
    const auto carousel = game.create(food_carousel, {}, carousel_depth, food_layout());
    // With a tutorial present the row ignores dragging, but a tap on a side card still scrolls to
    // it.
    carousel->follows_drag = !game.exists<CafeTutorial>();
    if (const auto cafe = game.find<Cafe>()) {
        // A finger on a card takes the hint away; letting go or the end of a scroll starts the
        // wait for the next one.
        carousel->on_scroll_end = cafe->then(&Cafe::rearm_hint);
        carousel->on_card_press = cafe->then([self = cafe.get()] { self->stop_hints(); });
        carousel->on_card_release = cafe->then(&Cafe::rearm_hint);
    }
    // Cards are added from the cheapest up, so a card's index in the row is its price minus one.
    for (int price = 1; price <= highest_food_price; ++price) carousel->add(game.create<FoodCard>({}, {}, price));
}

}  // namespace

bool cafe_tutorial_runs(const Actor& actor) { return actor.exists<CafeTutorial>(); }

void Cafe::on_create() {
    // Paired with end_sound_session in on_room_end.
    begin_sound_session();
    play_sound(Streamed::cafe_ambience, {.loop = true, .gain = 0.5});
    if (!cafe_tutorial_runs(*this)) greet();
    metrics().session_pair(Family::shops, {"shop_food", "enter"});
    metrics().start_timing();
    // Noted before a purchase can raise it; the exit report sets it beside the fullness bought.
    entry_fullness_ = state<Shop>().squirrel_hunger();
    make_scenery();
    create<FullnessBar>(bar_place, widget_depth);
    create<NutBar>(nut_panel_place, widget_depth);
    close_button_ = create<ShopCloseButton>(ShopCloseButton::place, ShopCloseButton::own_depth);
}

void Cafe::make_scenery() {
    for (const Vec2 place : table_places) create<CafeTable>(place, table_depth);
    for (const Vec2 place : digit_places) create<WallDigit>(place, digit_depth);
    create<CafeSquirrel>(squirrel_place, squirrel_depth);
    table_foods_[0] = random().between(1, food_kinds);
    // Draws again until the two tables show different foods. This ends because there is more than
    // one kind to draw from.
    do {
        table_foods_[1] = random().between(1, food_kinds);
    } while (table_foods_[1] == table_foods_[0]);
}

void Cafe::greet() { play_voices({"cg_cafe_3", "cg_cafe_1"}, then(&Cafe::rearm_hint)); }

// Starts the wait for on_idle, which calls this again when it has shown its hint, so hints repeat
// until something stops them.
void Cafe::rearm_hint() {
    if (!cafe_tutorial_runs(*this)) idle_hint_timer.start(help_timer);
}

void Cafe::on_draw(Canvas& canvas) {
    for (std::size_t table = 0; table < table_foods_.size(); ++table) {
        canvas.draw(slot(fmt::format("spr_item_{}", table_foods_[table])), table_food_places[table],
                    {.scale = uniform(table_food_scale)});
    }
}

void Cafe::on_idle() {
    if (cafe_tutorial_runs(*this)) return;  // it leads alone
    const Shop& shop = state<Shop>();
    // This case comes before the dialog's: without nuts, or with the squirrel fed enough, the hand
    // points at the way out even if a dialog is open.
    if (shop.nuts_count() < 1 || shop.squirrel_hunger() >= fed_enough_fullness) {
        if (close_button_) show_tap_hand(close_button_->position);
    } else if (const auto dialog = find<ShopPurchaseDialog>()) {
        if (dialog->ok_button()) show_tap_hand(dialog->ok_button()->position);
    } else {
        point_at_food();
    }
    rearm_hint();
}

// Looks for the card whose price equals the best affordable one. If no card carries that price,
// the loop runs out and the hand goes to the close button instead.
void Cafe::point_at_food() {
    const int price = state<Shop>().best_affordable_price();
    for (const auto& card : all<FoodCard>()) {
        if (card->price != price) continue;
        play_voice("cg_shop_1");
        show_tap_hand(card->position);
        return;
    }
    game().log.warning("cafe hint: no food fits, pointing at the way out");
    if (close_button_) show_tap_hand(close_button_->position);
}

void Cafe::say_nuts_are_short() {
    // While the earlier voice is still referred to, more taps start no second one.
    if (short_of_nuts_voice_) return;
    // One phrase is for having some nuts but too few for this food, the other for having none.
    short_of_nuts_voice_ = play_voice(state<Shop>().nuts_count() >= 1 ? "gm_tutorial_more_1" : "gm_tutorial_more_2");
}

void Cafe::say_she_is_full() {
    // Counted before the voice check below, so the report gets the number of refused taps and not
    // of phrases spoken. The limit that leads here is the card's own, 95, not a full 100.
    ++state<ShopVisit>().cafe_attempts_buy_after_100_percent;
    if (const auto squirrel = find<CafeSquirrel>()) squirrel->refuse();
    if (full_voice_) return;
    if (const auto phrase = full_phrases_.draw(random())) full_voice_ = play_voice(*phrase);
}

void Cafe::on_room_end() {
    end_sound_session();
    send_exit_report();
}

void Cafe::send_exit_report() {
    auto& visit = state<ShopVisit>();
    metrics().send_time_spent(Family::counts, "shop_food");
    // With 42 on entry and 13 bought, the last part reads "40_10", because both numbers pass
    // through report_fullness.
    send_shop_behaviour(game(), {visit.shop_last, fmt::format("total_purch+{}", visit.shop_purchases),
                                 fmt::format("{}_{}", report_fullness(entry_fullness_),
                                             report_fullness(visit.cafe_bought_items_hunger))});
    report_shop_spending(game(), "shop_cafe");
    send_shop_behaviour(game(), {visit.shop_last, "null_purch_num", visit.cafe_attempts_buy_after_100_percent});
    // Cleared once it is sent, so the same refusals are not reported twice.
    visit.cafe_attempts_buy_after_100_percent = 0;
}

RoomScript cafe_room() { return {.creation_code = set_up_cafe}; }

}  // namespace tt
