/*
 * Sends the metrics events of a hub visit and keeps the nut counts behind them. A visit begins by
 * clearing its counts and noting the nuts in hand. A shop's spending is reported as a share of
 * those nuts and then added to the visit's total, which the end of the visit reports in the same
 * way.
 */
#include "hub/common/visit_report.h"

#include <fmt/format.h>

#include "engine/game.h"
#include "progress/shop.h"
#include "progress/shop_visit.h"

namespace tt {
namespace {

constexpr int percent_step = 5;

}  // namespace

int spend_percentage(int spent, int starting_nuts) {
    if (starting_nuts <= 0 || spent <= 0) return 0;
    // In whole numbers, since 3 / (10 / 100.0) may come out a hair under 30.
    const int percent = spent * 100 / starting_nuts;
    // 17 of 60 nuts is 28 per cent and gives 25; 1 of 100 would round down to 0, so the least step
    // makes it 5.
    return percent_step * std::max(1, percent / percent_step);
}

void send_shop_entry(Game& game, const EventWords& words) {
    game.state<Metrics>().send_prefixed("shop_enter_" + game.state<ShopVisit>().shop_enter_source, words);
}

void send_shop_behaviour(Game& game, const EventWords& words) {
    auto& metrics = game.state<Metrics>();
    metrics.send_prefixed(fmt::format("shop_behavior*{}", metrics.number_of_hub_visits), words);
}

void begin_hub_visit(Game& game) {
    auto& visit = game.state<ShopVisit>();
    auto& shop = game.state<Shop>();
    send_shop_entry(game, {"have_nuts_ever", shop.shops_file["all_nuts_earned"].whole() > 0 ? "1" : "0"});
    // Sent before the visit is counted below, so this event carries the number that stood until
    // now.
    send_shop_behaviour(game, {"last_activity_" + visit.shop_enter_last_activity});
    visit.shop_visited = false;
    visit.inter_item_tapped_when_disabled = 0;
    visit.shop_start_spent_nuts = 0;
    visit.shop_total_spent_nuts = 0;
    visit.shop_total_nuts = shop.nuts_count();
    game.state<Metrics>().count_hub_visit();
}

void end_hub_visit(Game& game) {
    auto& visit = game.state<ShopVisit>();
    send_shop_entry(game, {"exit", fmt::format("visit_shop_{:d}", visit.shop_visited)});
    send_shop_behaviour(game,
                        {"spend_nuts", "total", spend_percentage(visit.shop_total_spent_nuts, visit.shop_total_nuts)});
    visit.shop_total_spent_nuts = 0;
}

void report_shop_purchases(Game& game, std::string_view shop) {
    send_shop_behaviour(game, {shop, fmt::format("total_purch+{}", game.state<ShopVisit>().shop_purchases)});
}

void report_shop_spending(Game& game, std::string_view spending) {
    auto& visit = game.state<ShopVisit>();
    send_shop_behaviour(game,
                        {"spend_nuts", spending, spend_percentage(visit.shop_start_spent_nuts, visit.shop_total_nuts)});
    visit.shop_total_spent_nuts += visit.shop_start_spent_nuts;
    visit.shop_start_spent_nuts = 0;
    // This clears the purchase count as well, so report_shop_purchases() has to run first for the
    // same shop.
    visit.shop_purchases = 0;
}

}  // namespace tt
