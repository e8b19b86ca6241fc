#pragma once

#include "levels/numbers/common/tracing/coated_number.h"
#include "levels/numbers/common/tracing/tracing_scene.h"

namespace tt {

class TracingTool;

// A room in which tools take a number's coats off one after another, and the number is glad after each.
class CleaningScene : public TracingScene {
    OBJECT_TYPE(CleaningScene, TracingScene);

    using TracingScene::TracingScene;

protected:
    // The tool's turn: the number keeps still in these coats until the tool has passed all along it.
    void hand_over(TracingTool& tool, const Coats& coats, Callback on_done);
    // Between two tools.
    void enjoy(const Coats& coats, Callback next);
    // Clean at last, and off it goes.
    void rejoice(Callback after);

    Ref<CoatedNumber> number_;

private:
    void end_task(const Coats& coats);
};

}  // namespace tt
