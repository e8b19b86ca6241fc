/*
 * Frames each tool's turn. hand_over stills the number, puts its coats on, and starts the hint
 * timer and then the tool; enjoy and rejoice close the turn through end_task, which stops the
 * hints. number_ must be set before the first call.
 */
#include "levels/numbers/common/tracing/cleaning_scene.h"

#include "levels/numbers/common/tracing/tracing_tool.h"

namespace tt {

void CleaningScene::hand_over(TracingTool& tool, const Coats& coats, Callback on_done) {
    log_debug(game(), "NEW STAGE");
    number_->hold_still();
    number_->wear(coats);
    idle_hint_timer.start(help_timer);
    tool.start(number_, std::move(on_done));
}

void CleaningScene::enjoy(const Coats& coats, Callback next) {
    end_task(coats);
    number_->perform("happy_2", std::move(next));
}

void CleaningScene::rejoice(Callback after) {
    end_task({});
    praise();
    number_->laugh();
    number_->perform("action_2", std::move(after));
}

void CleaningScene::end_task(const Coats& coats) {
    log_debug(game(), "NEW STAGE");
    stop_hints();
    number_->wear(coats);
}

}  // namespace tt
