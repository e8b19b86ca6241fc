#pragma once

#include <string>

namespace tt {

// What analytics is told about the child's current or last visit to the hub and its shops.
struct ShopVisit {
    std::string shop_enter_source = "undefined";
    std::string shop_enter_last_activity = "undefined";
    bool shop_visited = false;
    std::string shop_last = "undefined";  // the analytics name of the shop opened last
    int inter_item_tapped_when_disabled = 0;
    int shop_start_spent_nuts = 0;
    int shop_total_spent_nuts = 0;
    int shop_total_nuts = 0;
    int shop_purchases = 0;
    int cafe_bought_items_hunger = 0;
    int tutorial2_next_action = 0;
    int cafe_attempts_buy_after_100_percent = 0;
};

}  // namespace tt
