#pragma once

#include <string_view>

#include "core/metrics.h"

namespace tt {

class Game;

// The share of the visit's starting nuts that `spent` is, in whole steps of 5 per cent and at least 5; 0 when the
// visit began with none or nothing was spent.
int spend_percentage(int spent, int starting_nuts);

// A visit runs from entering the hub from outside its shops to leaving it for outside them.
void begin_hub_visit(Game& game);
void end_hub_visit(Game& game);

// "shop_enter_" and how the hub was entered.
void send_shop_entry(Game& game, const EventWords& words);
// "shop_behavior*" and the number of visits.
void send_shop_behaviour(Game& game, const EventWords& words);

// On leaving a shop: what it sold under `shop`, then what it cost under `spending`, which goes into the visit's total.
void report_shop_purchases(Game& game, std::string_view shop);
void report_shop_spending(Game& game, std::string_view spending);

}  // namespace tt
