/*
 * Works out how much of the game's height a window shows and stores it in the shared `FittedView`,
 * the game's view and the display port. The width shown stays the reference width, and extra
 * height is split evenly above and below the reference area. `align_ui` reads the stored result,
 * so the view has to be fitted before it runs.
 */
#include "core/view/fitted_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/logging.h"
#include "engine/game.h"

namespace tt {
namespace {

void fit_to(Game& game, double width, double height) {
    // A window without a size keeps the last fit and avoids a division by zero.
    if (width < 1 || height < 1) return;

    // These bounds keep the game's height between `ref_height` and `max_height`. `display_h` below
    // equals the window's height only when the ratio was not clamped.
    const double ratio = clamp(width / height, ref_width / max_height, ref_width / ref_height);
    auto& fit = game.state<FittedView>();
    fit.game_height = ref_width / ratio;
    // Zero or negative: 100 units of extra height give -50, and the view ends 50 below the
    // reference area.
    fit.view_y = (ref_height - fit.game_height) / 2;
    fit.view_y2 = fit.view_y + fit.game_height;
    fit.display_w = width;
    fit.display_h = width / ratio;

    game.view = fit.rect();
    game.display.port = {fit.display_w, fit.display_h};
    game.log.trace(fmt::format("Game width: {} Game height: {}", to_text(fit.game_width), to_text(fit.game_height)));
    game.log.trace(fmt::format("Current width: {} Current height: {}", to_text(width), to_text(fit.display_h)));
    game.log.trace(fmt::format("View x: {} View y: {}", to_text(fit.view_x), to_text(fit.view_y)));
}

}  // namespace

void setup_view(Game& game) {
    const Vec2 window = game.display.window;
    // The longer side counts as the width, so a window reported upright is still fitted as
    // landscape.
    fit_to(game, std::max(window.x, window.y), std::min(window.x, window.y));

    const auto& fit = game.state<FittedView>();
    const std::pair<const char*, double> results[] = {{"game_width", fit.game_width}, {"game_height", fit.game_height},
                                                      {"view_x", fit.view_x},         {"view_y", fit.view_y},
                                                      {"display_w", fit.display_w},   {"display_h", fit.display_h}};
    for (const auto& [name, value] : results) log_debug(game, fmt::format("{} : {}", name, to_text(value)));
}

void setup_view_start(Game& game) { fit_to(game, game.display.window.x, game.display.window.y); }

void align_ui(Instance& element) {
    Game& game = element.game();
    // A resumed room starts a second time, with its elements already in place.
    if (!game.rooms.keep) {
        const double view_y = game.state<FittedView>().view_y;
        // `view_y` is not positive, so the upper half moves up and the lower half down. At -50, an
        // element at y 20 goes to -30.
        element.position.y += greater(element.position.y, screen_centre.y) ? -view_y : view_y;
    }
    // Camera-held widgets are placed from `start_position`, so it has to follow the move.
    element.start_position = element.position;
}

}  // namespace tt
