#pragma once

#include "core/editing/selection.h"
#include "core/touch/touch.h"
#include "levels/numbers/common/tracing/trace.h"

namespace tt {

class TraceEditor;

// One point of the trace being edited. Its radius is half its drawn height; a finger drags it, the wheel resizes it.
class TraceHandle : public Touchable {
    OBJECT_TYPE(TraceHandle, Touchable);

    static constexpr double height = 64;         // of its picture
    static constexpr double handle_depth = -20;  // over the number and all its layers

    TraceHandle(Ref<TraceEditor> editor, int part) : part(part), editor_(std::move(editor)) { depth = handle_depth; }
    void on_create() override;
    void on_press() override;
    void on_global_release() override { drag_.release(); }
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    std::vector<Field> fields() override;

    double radius() const { return height / 2 * scale.y; }
    void resize(double radius) { scale = uniform(radius * 2 / height); }
    // Follows the last handle of its part, as large as that one, and is the one selected.
    void join_part();

    int part;
    int index = -2;  // none yet
    bool active = false;

private:
    Ref<TraceEditor> editor_;
    DragSelection drag_;
};

// Where an editor keeps what it writes: the trace file that the stages play, or a map of the data folder that
// nothing reads.
enum class TraceKeeping { in_assets, in_data };

// Shows the number that the trace lies over, as a stage would, with no stage to call back.
using ReferenceNumber = void (*)(Actor& editor);

// Lays a number's trace out as handles over its picture, to be added, resized, regrouped, removed and written.
class TraceEditor : public Actor {
    OBJECT_TYPE(TraceEditor, Actor);

    TraceEditor(int number, TraceKeeping keeping, ReferenceNumber reference)
        : number_(number), keeping_(keeping), reference_(reference) {}
    void on_create() override { load_timer_.start(1); }
    void on_key(std::string_view key) override;
    void on_draw(Canvas& canvas) override;
    std::vector<Field> fields() override;

    // One handle is active at most; new handles join the part of the last one chosen.
    void choose(TraceHandle& handle);

    int current_part = 1;

private:
    void load();
    void add();
    void remove();
    void write();
    void keep_in_assets(const std::vector<TraceRecord>& records);
    void keep_in_data(const std::vector<TraceRecord>& records);
    const TypeName<TraceHandle>& handle_name() const;

    int number_;
    TraceKeeping keeping_;
    ReferenceNumber reference_;
    Timer load_timer_{this, &TraceEditor::load};
};

// When a developer holds Ctrl as the stage starts, the stage gives way to its number's trace editor, at its place,
// and is gone.
bool hand_over_to_trace_editor(Actor& stage, int number, TraceKeeping keeping, ReferenceNumber reference);

}  // namespace tt
