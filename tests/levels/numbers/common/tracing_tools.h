#pragma once

#include "levels/numbers/common/tracing/tracing_tool.h"
#include "support/player.h"

namespace tt {

// The tool that stands on the number's next part, once there is one.
inline Ref<TracingTool> await_tool(Player& player) {
    Ref<TracingTool> ready;
    EXPECT_TRUE(player.wait_until([&] {
        player.game().each<TracingTool>([&](TracingTool& tool) {
            if (tool.is_on_part()) ready = &tool;
        });
        return static_cast<bool>(ready);
    }));
    return ready;
}

}  // namespace tt
