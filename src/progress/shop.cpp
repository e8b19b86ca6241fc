/*
 * Keeps the nuts, costumes, furniture and the squirrel's fullness in `shops_file`, and applies the
 * rules for changing them. A purchase first takes the nuts through `count_nuts`, which may refuse,
 * then records the goods and saves once, so payment and goods reach the file together. Feeding
 * weighs a price against the room left in the stomach, with a rate that comes from the remote
 * settings. Values read back from the file are clamped where they choose a costume, a furniture
 * variant or a tutorial stage.
 */
#include "progress/shop.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/logging.h"
#include "core/metrics.h"
#include "core/remote.h"
#include "core/utilities.h"
#include "engine/game.h"
#include "progress/prices.h"
#include "progress/shop_keys.h"
#include "progress/tracks.h"

namespace tt {

namespace {

constexpr int usual_nut_limit = 200;
constexpr int hunger_per_level = 10;
constexpr int plainest_food = 1;

int fullness_per_nut(int satiety_state) {
    switch (satiety_state) {
        case 0: return 9;
        case 1: return 6;
        case 2: return 3;
        default: return 1;
    }
}

// Changes the saved value in place and returns the new total, so that the metrics report the
// lifetime sum and not the single amount.
int add_to(SaveValue& total, int amount) {
    total = total.whole() + amount;
    return total.whole();
}

}  // namespace

// Changes the count without saving; whoever calls this must save afterwards. On false nothing has
// changed and the purchase must stop.
bool Shop::count_nuts(int amount, NutLimit limit) {
    const int count = nuts_count();
    if (count + amount < 0) {
        logging(game_, LogLevel::debug, "scr 'changfe_nuts_amount' : not enough nuts");
        return false;
    }
    // The usual limit stops growth but doesn't take nuts away: 190 + 20 gives 200, while a count
    // of 250 stays at 250 when 5 are added and drops to 240 when 10 are spent.
    const int cap = limit == NutLimit::ignored ? most_nuts : std::max(usual_nut_limit, count);
    shops_file.set("nuts_count", std::min(count + amount, cap));

    auto& metrics = game_.state<Metrics>();
    if (amount < 0) {
        metrics.session_pair(Family::players, {"spent_nuts", add_to(shops_file.edit("all_nuts_spent"), -amount)});
    } else if (amount > 0) {
        // The lifetime total takes the full amount, even the part that the cap cuts off the count.
        metrics.session_pair(Family::players, {"earn_nuts", add_to(shops_file.edit("all_nuts_earned"), amount)});
        metrics.send_prefixed("get_nuts", {nuts_source});
    }
    return true;
}

bool Shop::change_nuts_amount(int amount, NutLimit limit) {
    if (!count_nuts(amount, limit)) return false;
    shops_file.save();
    return true;
}

bool Shop::buy_costume(int costume, int price) {
    if (!count_nuts(-price, NutLimit::usual)) return false;
    shops_file.edit("map_showroom").set(std::to_string(costume), 1);
    // A bought costume is put on at once, and this call also does the save for the nuts and the
    // ownership set above.
    wear(costume);
    return true;
}

bool Shop::owns_costume(int costume) const {
    // Costume 0 has no entry in the file and is owned from the start.
    return costume == 0 || shops_file["map_showroom"][std::to_string(costume)].flag();
}

void Shop::wear(int costume) {
    shops_file.edit("map_showroom").set("selected_skin", costume);
    shops_file.save();
}

int Shop::selected_skin() const {
    // Keeps an out-of-range number in the file from naming a skin or a price that doesn't exist.
    return std::clamp(shops_file["map_showroom"]["selected_skin"].whole(), 0, last_costume);
}

bool Shop::buy_furniture(std::string_view type, int variant, int price) {
    if (!count_nuts(-price, NutLimit::usual)) return false;
    shops_file.edit("map_interrior").set(furniture_key(type, variant), 1);
    shops_file.save();
    return true;
}

bool Shop::owns_furniture(std::string_view type, int variant) const {
    return shops_file["map_interrior"][furniture_key(type, variant)].flag();
}

void Shop::choose_furniture(std::string_view type, int variant) {
    shops_file.edit("map_interrior_chosen").set(type, variant);
    shops_file.save();
}

int Shop::chosen_furniture(std::string_view type) const {
    // 0 is the piece that the home starts with, so a value below the range falls back to it.
    return std::clamp(shops_file["map_interrior_chosen"][type].whole(), 0, furniture_variants);
}

void Shop::set_fullness(int fullness) {
    // Despite its key, the saved number grows as the squirrel gets fuller; hunger lowers it.
    shops_file.edit("cafe_hub").set("squirrel_hunger", std::clamp(fullness, starving, full));
}

void Shop::set_squirrel_hunger(int fullness) {
    set_fullness(fullness);
    shops_file.save();
}

bool Shop::buy_food(int price, int fullness) {
    if (!count_nuts(-price, NutLimit::usual)) return false;
    set_fullness(fullness);
    shops_file.save();
    return true;
}

void Shop::grow_hungrier(Room next_room) {
    const Room room = current_room(game_);
    const bool level_ended = track_of(room) || one_of(room, Room::clock, Room::end_of_level);
    // Hunger grows only on the way from a level, or its closing rooms, into another level, and not
    // before the hub tutorial is done. Going back to the menu costs nothing.
    if (hub_tutorial_stage() != HubTutorial::done || !level_ended || !track_of(next_room)) return;
    log_debug(game_, "HUNGER -10");
    set_squirrel_hunger(squirrel_hunger() - hunger_per_level);
}

int Shop::fullness_for_price(int price) const {
    const int satiety = price * fullness_per_nut(game_.state<Remote>().cafe_food_satiety_state);
    logging(game_, LogLevel::debug, fmt::format("scr 'get_satiety_from_price' returned : {}", satiety));
    return satiety;
}

// Starts from the dearest food that the nuts allow and goes down until the meal fits. With 4 nuts,
// 9 points per nut and room for 20 points, 36 and 27 are too much and 18 fits, so the answer is 2.
// A full squirrel or an empty purse gives 0.
int Shop::best_affordable_price() const {
    int price = std::min(highest_food_price, nuts_count());
    while (price > 0 && fullness_for_price(price) > full - squirrel_hunger()) --price;
    logging(game_, LogLevel::debug, fmt::format("scr 'get_best_price' returned : {}", price));
    return price;
}

int Shop::food_at_price(int price, bool take) {
    const SaveValue::List& offers = shops_file["cafe_hub"][food_offer_key(price)].list();
    if (offers.empty()) return plainest_food;
    // The number is copied out before the queue is edited below, so the result doesn't depend on
    // `offers` after the change.
    const int food = offers.front().whole();
    logging(game_, LogLevel::debug, fmt::format("delete : {:d}", take));
    if (take) {
        auto& queue = shops_file.edit("cafe_hub").edit(food_offer_key(price)).edit_list();
        // The food taken goes to the back of the queue, so offers come round in turn and don't run
        // out: 3, 7, 2 gives 3 and leaves 7, 2, 3.
        std::rotate(queue.begin(), queue.begin() + 1, queue.end());
        shops_file.save();
    }
    return food;
}

HubTutorial Shop::hub_tutorial_stage() const {
    const int stage = shops_file["hub_tutorial_stage"].whole();
    // Clamped before the cast, so a number outside the known stages can't become an invalid enum
    // value.
    return static_cast<HubTutorial>(std::clamp(stage, 0, static_cast<int>(HubTutorial::done)));
}

void Shop::set_hub_tutorial_stage(HubTutorial stage) {
    shops_file.store("hub_tutorial_stage", static_cast<int>(stage));
}
void Shop::finish_furniture_tutorial() { shops_file.store("tutorial_v2_inter_shop", 1); }

void Shop::skip_tutorials_after_update() {
    // Whoever has finished the hub tutorial is taken to know the furniture shop too, so its
    // tutorial is marked as done.
    if (hub_tutorial_stage() == HubTutorial::done) finish_furniture_tutorial();
}

int dress_squirrel(Instance& squirrel) {
    const int costume = squirrel.state<Shop>().selected_skin();
    squirrel.set_skin("skin_" + std::to_string(costume));
    return costume;
}

}  // namespace tt
