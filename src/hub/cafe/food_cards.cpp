/*
 * Carries a food card from tap to purchase. Choosing the middle card checks fullness, then nuts,
 * then opens a dialog whose OK button calls the purchase. The purchase takes the nuts, sends the
 * food to the table, sets the squirrel eating and tells the tutorial, if there is one. Meanwhile
 * the card hides its food until a timer brings the next one of the same price.
 */
#include <fmt/format.h>

#include "core/text/text.h"
#include "hub/cafe/cafe_parts.h"
#include "hub/cafe/cafe_tutorial.h"
#include "hub/common/fading.h"
#include "hub/common/purchase_dialog.h"
#include "hub/common/visit_report.h"
#include "progress/shop.h"
#include "progress/shop_visit.h"

namespace tt {
namespace {

constexpr double frame_drop = 10;
constexpr Vec2 price_offset{-80, 80};
constexpr int full_enough = 95;  // she refuses from here
constexpr int next_food_delay = 10;
constexpr Vec2 dialog_place{512, 190};
constexpr double dialog_food_scale = 1.5;
constexpr Vec2 food_start{510, 260};
constexpr double food_depth = -2;
constexpr double food_scale = 0.3;
constexpr double food_speed = 10;

std::string food_picture(int food) { return fmt::format("spr_item_{}", food); }

}  // namespace

void FoodCard::on_create() {
    set_sprite(slot("spr_frame"));  // the whole frame takes the touch
    take_next_food();
}

void FoodCard::take_next_food() {
    food = state<Shop>().food_at_price(price);
    // Only a food that follows a purchase starts invisible and fades in. At creation the flag is
    // false, so the first food shows at once.
    if (std::exchange(purchased, false)) food_alpha_ = 0;
}

void FoodCard::on_update() {
    CarouselCard::on_update();
    food_alpha_ = approach(food_alpha_, 1, shop_fade_step);
}

void FoodCard::on_draw(Canvas& canvas) {
    const Look look{0, scale, 0, white, alpha};
    // Offsets shrink with the card: at scale 0.8 the frame drops by 8 and the price sits at -64,
    // 64 from the centre.
    const Vec2 frame_at = position + Vec2{0, frame_drop * scale.y};
    canvas.draw(slot("spr_frame_back"), frame_at, look);
    if (!purchased) canvas.draw(slot(food_picture(food)), position, {0, scale, 0, white, alpha * food_alpha_});
    // The frame is drawn after the food and so overlaps its edges.
    canvas.draw(sprite(), frame_at, look);
    if (purchased) return;
    draw_text(game(), canvas, position + price_offset * scale.x, std::to_string(price),
              {.colour = text_brown, .scale = scale.x, .alpha = alpha});
}

void FoodCard::on_choose() {
    const auto cafe = find<Cafe>();
    const Shop& shop = state<Shop>();
    // Fullness is tested before nuts, so a full squirrel refuses even when the player has none. A
    // card still waiting for its next food does nothing when both tests pass.
    if (shop.squirrel_hunger() >= full_enough) {
        if (cafe) cafe->say_she_is_full();
    } else if (shop.nuts_count() < price) {
        if (cafe) cafe->say_nuts_are_short();
    } else if (!purchased) {
        offer();
    }
}

void FoodCard::offer() {
    const auto dialog = open_purchase_dialog(game(), dialog_place,
                                             {.frame = slot("spr_frame_icon_1"),
                                              .item = slot(food_picture(food)),
                                              .item_scale = dialog_food_scale,
                                              .on_ok = then(&FoodCard::buy)});
    if (!dialog) return;
    if (const auto tutorial = find<CafeTutorial>()) tutorial->dialog_opened(dialog);
}

// The order matters to the reports: the fullness before, the nuts after the first report.
void FoodCard::buy() {
    auto& shop = state<Shop>();
    // Checked again here because time passes between the offer and the OK press.
    if (purchased) return;
    if (shop.nuts_count() - price < 0) {
        play_voice("cg_shop_4");
        return;
    }
    // Clears the previous food before the new one exists; done after the create below, it would
    // take the new one too.
    destroy_all<FoodOnTable>();
    auto& visit = state<ShopVisit>();
    ++visit.shop_purchases;
    visit.shop_start_spent_nuts += price;
    // Must be read before buy_food raises it, as both the report and the new value start from it.
    const int fullness = shop.squirrel_hunger();
    const int satiety = shop.fullness_for_price(price);
    // In the tutorial the squirrel ends up full whatever the price, so the amount reported is all
    // that was missing: at 40 that is Shop::full less 40.
    const int bought = cafe_tutorial_runs(*this) ? Shop::full - fullness : satiety;
    visit.cafe_bought_items_hunger += bought;
    send_shop_behaviour(game(), {visit.shop_last, fmt::format("{}+{}", food_picture(food), price),
                                 fmt::format("{}_{}", fullness, bought)});
    play_sound(Streamed::food_bought);
    shop.buy_food(price, fullness + satiety);
    purchased = true;
    metrics().session_pair(Family::shops, {"shop_food", food_picture(food), "success"});
    next_food_timer_.start(next_food_delay);
    create<FoodOnTable>(food_start, food_depth, food);
    // Silences what is still being said. This has to come before food_bought, which starts the
    // tutorial's next voice.
    destroy_all<Voice>();
    if (const auto squirrel = find<CafeSquirrel>()) squirrel->eat();
    if (const auto tutorial = find<CafeTutorial>()) tutorial->food_bought();
}

void FoodOnTable::on_create() {
    set_sprite(slot(food_picture(food)));
    scale = uniform(food_scale);
    // The path starts wherever the food was created, so moving food_start moves the whole flight.
    start_path(Path::straight({position, table_place}), food_speed);
}

}  // namespace tt
