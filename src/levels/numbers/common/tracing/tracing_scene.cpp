/*
 * Repeats the hint for idle children and loads the number's trace, turning a bad one into a logged
 * failure.
 */
#include "levels/numbers/common/tracing/tracing_scene.h"

#include <fmt/core.h>

#include "levels/numbers/common/tracing/tracing_tool.h"

namespace tt {

void TracingScene::on_idle() {
    each<TracingTool>([](TracingTool& tool) { tool.show_the_way(); });
    idle_hint_timer.start(tracing_hint_interval);
}

bool TracingScene::read_trace(std::string_view scene_name) {
    try {
        // If loading throws, the assignment does not happen and points_ keeps what it had. Faults
        // other than BadTrace pass through to the caller.
        points_ = load_trace(game().assets, std::to_string(number()));
        return true;
    } catch (const BadTrace& fault) {
        log_debug(game(), fmt::format("Error {} game_set: {} invalid trace: {}", scene_name, number(), fault.what()));
        game().log.fault(fmt::format("{}: {}", trace_file(std::to_string(number())), fault.what()));
        return false;
    }
}

}  // namespace tt
