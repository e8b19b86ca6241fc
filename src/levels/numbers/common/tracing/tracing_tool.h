#pragma once

#include <optional>
#include <string>

#include "core/touch/touch.h"
#include "levels/numbers/common/tracing/trace_follower.h"
#include "levels/numbers/common/tracing/traced_number.h"
#include "levels/numbers/common/tracing/tracing_scene.h"

namespace tt {

struct ToolManner {
    std::string word;            // its name in analytics
    std::optional<Sound> sound;  // heard while it advances
    bool takes_early_press = false;
};

// A tool that the child leads along a number. It flies to the start of each part, follows the finger, and marks on
// the number where it has passed.
class TracingTool : public Touchable {
    OBJECT_TYPE(TracingTool, Touchable, "trace_pointer");

    TracingTool(Ref<TracingScene> scene, ToolManner manner) : scene_(std::move(scene)), manner_(std::move(manner)) {}

    void start(Ref<TracedNumber> number, Callback on_done);
    // A hand shows what is left of the part, if the tool stands on one.
    void show_the_way();
    bool is_on_part() const { return phase_ == Phase::tracing; }
    // From `start` on.
    const TraceFollower& follower() const { return *follower_; }

    bool awaits_touch() const override { return is_on_part() && !is_held(); }
    void on_press() override;
    void on_global_release() override;
    void on_update() override;
    void on_path_end() override;

protected:
    bool is_at_work() const { return is_on_part() && is_held(); }
    RevealMask& traced() const { return number_->traced(); }

    // Its turn has come.
    virtual void on_start() {}
    // It has reached a part, or moved along one.
    virtual void on_placed() {}
    virtual void mark(const TraceStep& step) { traced().stamp(step.stretch); }
    virtual void on_part_done() {}
    // After the last part.
    virtual void leave();
    void fly_away(Vec2 to);
    // A tool whose working end is not its own position moves that end instead.
    virtual void put(Vec2 place) { position = place; }
    virtual void fly_to(Vec2 place, double speed) { start_path(Path::straight({position, place}), speed); }
    bool is_last_part() const { return part_ + 1 == scene_->points().size(); }

private:
    enum class Phase { waiting, flying_in, tracing, leaving };

    bool is_held() const { return finger_ != no_finger; }
    bool has_two_digits() const { return scene_->number() >= 10; }
    void fly_to_part();
    void give_feedback();
    void finish_part();
    void report(std::string_view step) const;
    void report_start();

    Ref<TracingScene> scene_;
    ToolManner manner_;
    Ref<TracedNumber> number_;
    Callback on_done_;

    Phase phase_ = Phase::waiting;
    std::size_t part_ = 0;
    std::optional<TraceFollower> follower_;
    int finger_ = no_finger;
    int advances_ = 0;
    bool start_reported_ = false;  // for this digit
};

}  // namespace tt
