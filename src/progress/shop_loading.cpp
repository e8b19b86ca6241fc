// How `Shop` comes by its save, and repairs one that is old or incomplete.

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "core/build_flags.h"
#include "core/logging.h"
#include "core/utilities.h"
#include "engine/game.h"
#include "engine/storage/clock.h"
#include "progress/prices.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "progress/shop_keys.h"

namespace tt {

namespace {

constexpr int starting_fullness = 50;
constexpr int cheated_nuts = 200;
constexpr int last_food = 26;
// A date that parses and lies long past, so `is_invitation_due` can read it and finds the 24 hours
// gone by.
constexpr const char* never_invited = "2022-09-12T00:00:00";
// Beyond this no child's totals go, and sums of them stay far from overflowing.
constexpr double largest_total = 1e9;
// Saved stages run from 0 to `done`, so this must follow if a stage is added after it.
constexpr int tutorial_stages = static_cast<int>(HubTutorial::done);

constexpr SavedRange ranges[] = {
    {"nuts_count", 0, Shop::most_nuts},
    {"all_nuts_earned", 0, largest_total},
    {"all_nuts_spent", 0, largest_total},
    {"hub_tutorial_stage", 0, tutorial_stages},
    {"tutorial_v2_inter_shop", 0, 1},
    {"shop_invite_count", 0, largest_total},
    {"cafe_hub/squirrel_hunger", Shop::starving, Shop::full},
};

void repair_flag(SaveValue& flag) { flag = flag.number() == 1; }

// Resets the worn skin and the fur together if either is not a number. The flags of the other
// costumes are left to the loop below, so purchases outlive the reset.
void repair_costumes(Game& game, SaveMap& shops) {
    SaveValue& showroom = shops.edit("map_showroom");
    if (!showroom["selected_skin"].is_number() || !showroom["0"].is_number()) {
        log_debug(game, "showroom_map is not ok");
        showroom.set("selected_skin", 0);
        showroom.set("0", 1);
        log_debug(game, "showroom_map created");
    }
    for (int costume = 1; costume <= last_costume; ++costume) repair_flag(showroom.edit(std::to_string(costume)));
    // A costume that is not there, or not owned, is nothing like the nearest one: the squirrel wears its fur.
    const double worn = showroom["selected_skin"].number();
    // The key is written from the number as saved, not rounded, so a worn 2.5 does not pass for
    // costume 2.
    const bool is_owned = worn >= 0 && worn <= last_costume && showroom[SaveValue(worn).to_json()].flag();
    if (!is_owned) shops.replace("map_showroom/selected_skin", 0);
}

// Ownership is one flag for a type and variant together, the choice one number for a type. A
// choice of 0 means that nothing was chosen, which is why the variants start at 1.
void repair_furniture(SaveValue& owned, SaveValue& chosen) {
    for (const FurnitureType& type : furniture_types) {
        for (int variant = 1; variant <= furniture_variants; ++variant) {
            repair_flag(owned.edit(furniture_key(type.key, variant)));
        }
        chosen.set(type.key, chosen[type.key].whole());
    }
}

void repair_cafe(Game& game, SaveValue& cafe) {
    if (!cafe.is_map()) {
        log_debug(game, "cafe_hub dont_exist");
        cafe = SaveValue::Map{};
        log_debug(game, "cafe_hub created");
    }
    // Index 0 holds the offers at price 1. Foods 1 to 26 each stand here once.
    const SaveValue::List first_offers[highest_food_price] = {
        {1, 2, 5, 6, 12, 13, 14}, {15, 16, 17, 7, 8, 9, 3}, {18, 19, 20, 21, 22, 11}, {4, 10, 23, 24, 25, 26}};
    const auto is_food = [](const SaveValue& item) { return item.whole() >= 1 && item.whole() <= last_food; };
    for (int price = 1; price <= highest_food_price; ++price) {
        SaveValue& offers = cafe.edit(food_offer_key(price));
        // `all_of` is true of an empty list, so emptiness needs its own test. One bad food
        // replaces the whole list: {3, 27} at price 1 goes back to {1, 2, 5, 6, 12, 13, 14}.
        if (!offers.list().empty() && std::ranges::all_of(offers.list(), is_food)) continue;
        log_debug(game, "cafe_hub smth wrong with : " + food_offer_key(price));
        offers = first_offers[price - 1];
        log_debug(game, fmt::format("cafe_hub  {} CREATED", food_offer_key(price)));
    }
    if (!cafe["squirrel_hunger"].is_number()) cafe.set("squirrel_hunger", starting_fullness);
}

// These prices are separate from the offers above: food 1 is first offered at 1 but gives back 2.
// A number that is no food gives 0 and so adds nothing to the refund.
int old_food_price(int food) {
    if (one_of(food, 1, 2, 5, 6, 15, 16, 17)) return 2;
    if (one_of(food, 4, 10, 12, 13, 14, 18, 22, 23, 24, 25)) return 3;
    if (one_of(food, 3, 7, 8, 9, 11, 19, 20, 21, 26)) return 4;
    return 0;
}

// An older cafe sold food for keeps. Returns the nuts to give back for it, the first time.
int food_refund(Game& game, SaveValue& shops) {
    const SaveValue& old_cafe = shops["map_cafe"];
    if (!old_cafe.is_map()) return 0;
    if (old_cafe.has("refunded")) {
        log_debug(game, "already refunded");
        return 0;
    }
    int nuts = 0;
    for (const auto& [food, bought] : old_cafe.map()) {
        // The keys are food numbers as text. With foods 1, 4 and 7 bought, the refund is 2 + 3 + 4
        // = 9.
        if (bought.number() == 1) nuts += old_food_price(SaveValue(food).whole());
    }
    // Set even when nothing is due. `load` writes it out along with the added nuts, so a later
    // launch does not pay again.
    shops.edit("map_cafe").set("refunded", 1);
    log_debug(game, fmt::format("refunded : {} nuts for food", nuts));
    return nuts;
}

}  // namespace

Shop::Shop(Game& game) : shops_file(game.storage, "shops_data.json"), game_(game) { load(); }

// The order matters: numbers are put in range first, then the nested maps are repaired, and the
// tutorials and the invitation come last because they read what was repaired. A missing save
// starts with just the showroom, and the same repairs fill in the rest.
void Shop::load() {
    if (!shops_file.load()) {
        log_debug(game_, "shops data don't exist");
        shops_file.set("map_showroom", SaveValue::Map{{"selected_skin", 0}, {"0", 1}});
        log_debug(game_, "shops_data.json created!!!");
    }
    shops_file.keep_in_range(ranges);
    for (const char* counter :
         {"all_nuts_earned", "all_nuts_spent", "hub_tutorial_stage", "tutorial_v2_inter_shop", "shop_invite_count"}) {
        shops_file.set(counter, shops_file[counter].whole());
    }
    shops_file.set("nuts_count", std::max(0, nuts_count()) + food_refund(game_, shops_file));
    if (game_.state<BuildFlags>().nuts_cheat) {
        log_debug(game_, "nuts cheat");
        // Replaces the count instead of adding to it, so a refund made above is overwritten.
        shops_file.set("nuts_count", cheated_nuts);
    }
    repair_costumes(game_, shops_file);
    repair_furniture(shops_file.edit("map_interrior"), shops_file.edit("map_interrior_chosen"));
    repair_cafe(game_, shops_file.edit("cafe_hub"));
    if (!DateTime::parse(shops_file["last_shop_invite"].text())) shops_file.set("last_shop_invite", never_invited);

    skip_outgrown_tutorials();
    shop_invite = is_invitation_due();
    shops_file.save();
}

// A level counts as passed when progress is beyond its index. In the first play order rescue_2 has
// index 2, so by this test a child at 3 skips the showroom's tutorial and one at 2 does not.
void Shop::skip_outgrown_tutorials() {
    const auto& progress = game_.state<Progress>();
    const int reached = progress.progress(Track::numbers);
    level_before_showroom_tutorial = progress.index_in_track(Room::rescue_2);
    level_before_furniture_tutorial = progress.index_in_track(Room::rescue_7);

    const bool owns_every_costume =
        std::ranges::all_of(std::views::iota(1, last_costume + 1), [&](int n) { return owns_costume(n); });
    // Moves a save on from the first stage alone, so a child already at `cafe_due` or `done` is
    // not set back.
    if (hub_tutorial_stage() == HubTutorial::showroom_due &&
        (owns_every_costume || reached > level_before_showroom_tutorial)) {
        set_hub_tutorial_stage(HubTutorial::cafe_due);
    }
    const bool has_furnished = std::ranges::any_of(
        furniture_types, [&](const FurnitureType& type) { return chosen_furniture(type.key) != 0; });
    if (has_furnished || reached > level_before_furniture_tutorial) finish_furniture_tutorial();
}

// Needs a date that parses, as `load` has seen to: `value()` throws on an empty result.
bool Shop::is_invitation_due() const {
    const DateTime last_shown = DateTime::parse(shops_file["last_shop_invite"].text()).value();
    return shops_file["shop_invite_count"].whole() < 1 && game_.clock.now().hours_since(last_shown) >= 24;
}

}  // namespace tt
