#pragma once

#include "levels/numbers/common/number_scene.h"
#include "levels/numbers/common/tracing/trace.h"

namespace tt {

constexpr double tracing_hint_interval = seconds(8);

// A room in which tools are led along the number. While the child is idle, a hand shows the way.
class TracingScene : public NumberScene {
    OBJECT_TYPE(TracingScene, NumberScene);

    using NumberScene::NumberScene;
    void on_idle() override;

    const Trace& points() const { return points_; }
    // A tool's step, such as "soap_start".
    virtual void report_step(const std::string& step) const { report({step}); }

protected:
    // False, with a note in the log, if the number's file is missing or damaged.
    bool read_trace(std::string_view scene_name);

private:
    Trace points_;
};

}  // namespace tt
