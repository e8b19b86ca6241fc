/*
 * Answers from the shop's progress whether a named tutorial is due. The showroom and the cafe
 * compare one shared stage, so they are never due together, while the furniture has a done flag of
 * its own.
 */
#include "hub/common/tutorial_check.h"

#include <fmt/format.h>

#include "core/logging.h"
#include "engine/game.h"
#include "progress/shop.h"

namespace tt {

bool check_if_tutorial_available(Game& game, std::string_view name) {
    const Shop& shop = game.state<Shop>();
    if (name == "showroom" || name == "showroom_v2") return shop.hub_tutorial_stage() == HubTutorial::showroom_due;
    if (name == "interrior") return !shop.furniture_tutorial_done();
    if (name == "cafe") return shop.hub_tutorial_stage() == HubTutorial::cafe_due;
    log_debug(game,
              fmt::format("ERROR scr 'check_if_tutorial_available' no such tutorial : {}, returning false", name));
    return false;
}

}  // namespace tt
