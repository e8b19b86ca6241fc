#include "core/view/fitted_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/game.h"

namespace tt {

void setup_view(Game& game) {
    // A portrait window is fitted as if it were turned on its side.
    const Vec2 window = game.display.window;
    const double width = std::max(window.x, window.y);
    const double height = std::min(window.x, window.y);
    if (height < 1) return;

    const double ratio = clamp(width / height, ref_width / max_height, ref_width / ref_height);
    auto& fit = game.state<FittedView>();
    fit.game_height = ref_width / ratio;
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

void align_ui(Instance& element) {
    Game& game = element.game();
    // A resumed room starts a second time, with its elements already in place.
    if (!game.rooms.keep) {
        const double view_y = game.state<FittedView>().view_y;
        element.position.y += greater(element.position.y, screen_centre.y) ? -view_y : view_y;
    }
    element.start_position = element.position;
}

}  // namespace tt
