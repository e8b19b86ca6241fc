/*
 * Edits a trace as a set of handles. hand_over_to_trace_editor puts an editor in the stage's
 * place, and its timer calls load, which makes a handle of each record in the trace file. From
 * then on the handles themselves hold the trace, in their position, scale, part and index. Keys
 * add or remove handles, and write gathers them into records again, for the assets or for the data
 * folder.
 */
#include "levels/numbers/common/tracing/trace_editor.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/editing/hand_over.h"
#include "core/editing/message_lines.h"
#include "core/text/text.h"
#include "engine/storage/save_map.h"
#include "engine/storage/storage.h"

namespace tt {
namespace {

constexpr double resize_per_notch = 0.02;
constexpr double label_size = 20;
constexpr Colour link_ink = Colour::hex(0x0000ff);
constexpr Colour cross_ink = Colour::hex(0xff0000);
constexpr Colour active_ink = Colour::hex(0x00ff00);
constexpr Colour label_outline{0, 0, 0};
constexpr double line_width = 2;

const TypeName<TraceHandle> bathroom_handle{"g11_tpoint"};
const TypeName<TraceHandle> polish_handle{"g14_tpoint"};
const TypeName<TraceEditor> bathroom_editor{"g11_control_dev"};
const TypeName<TraceEditor> polish_editor{"g14_control_dev"};

std::string data_name(int number) { return fmt::format("trace_{}.dat", number); }

}  // namespace

void TraceHandle::on_create() { set_sprite(load_sprite("spr_trace_handle", "sd/dev_assets/trace_handle.png")); }

void TraceHandle::on_press() {
    if (editor_) editor_->choose(*this);
    drag_.press(finger_at, position);
}

void TraceHandle::on_update() {
    if (drag_.dragged()) {
        drag_.tick();
        position = drag_.follow(finger_at);
    }
    // Only the active handle heeds the wheel. A notch changes the scale by 0.02, which is 64 / 2 *
    // 0.02 = 0.64 of radius.
    if (active && game().input.wheel() != 0) scale = uniform(scale.y + resize_per_notch * game().input.wheel());
}

void TraceHandle::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    // Each handle draws the link to the one before it in its part. The first handle, or one after
    // a gap in the indices, finds none and draws no link.
    each<TraceHandle>([&](const TraceHandle& other) {
        if (other.part == part && other.index == index - 1)
            canvas.line(other.position, position, {link_ink, 1, line_width});
    });
    // The cross and the circle have the radius that is written to the file, so they show the
    // tool's true reach.
    const double half = radius();
    canvas.line(position - Vec2{0, half}, position + Vec2{0, half}, {cross_ink, 1, line_width});
    canvas.line(position - Vec2{half, 0}, position + Vec2{half, 0}, {cross_ink, 1, line_width});
    canvas.outline_circle(position, half, {.colour = active ? active_ink : link_ink, .width = line_width});
}

std::vector<Field> TraceHandle::fields() {
    auto all = Base::fields();
    all.insert(all.end(), {{"part", &part}, {"ind", &index}, {"active", &active}});
    return all;
}

void TraceHandle::join_part() {
    Ref<TraceHandle> last;
    each<TraceHandle>([&](TraceHandle& other) {
        // This handle is of the part already, so it must leave itself out. After indices 0 to 3 it
        // becomes 4; in an empty part it becomes 0, with scale 1 and so a radius of 32.
        if (&other != this && other.part == part && (!last || other.index > last->index)) last = &other;
    });
    index = last ? last->index + 1 : 0;
    scale = last ? last->scale : uniform(1);
    if (editor_) editor_->choose(*this);
}

void TraceEditor::on_key(std::string_view key) {
    // Sets the part for handles added later; the selected handle stays in its own. Parts count
    // from 1, so 0 does nothing.
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '9') current_part = key[0] - '0';
    if (key == "keypad +") add();
    if (key == "delete") remove();
    if (key == "return") write();
}

// Over all the handles, which overlap where the tool reaches far.
void TraceEditor::on_draw(Canvas& canvas) {
    each<TraceHandle>([&](const TraceHandle& handle) {
        draw_outlined_text(game(), canvas, handle.position, fmt::format("{}:{}", handle.part, handle.index),
                           label_outline, {.size = label_size});
    });
}

std::vector<Field> TraceEditor::fields() {
    auto all = Base::fields();
    all.push_back({"cpart", &current_part});
    return all;
}

void TraceEditor::choose(TraceHandle& handle) {
    each<TraceHandle>([](TraceHandle& other) { other.active = false; });
    handle.active = true;
    current_part = handle.part;
}

void TraceEditor::load() {
    const std::string file = trace_file(std::to_string(number_));
    try {
        const auto text = read_whole_file(game().assets / file);
        if (!text) throw BadTrace("no file");
        log_debug(game(), *text);
        // The lenient reader lets an unfinished trace be opened and completed. The index is taken
        // from the record and not from join_part, since a file may list its points in any order.
        for (const auto& [point, part, index] : parse_trace_records(*text)) {
            const auto handle = create(handle_name(), point.position, {}, this, part);
            handle->index = index;
            handle->resize(point.radius);
        }
    } catch (const BadTrace& fault) {
        show_message(game(), fmt::format("{} is not read: {}", file, fault.what()));
    }
    // Also after a failed read, so that a trace can be started from nothing over the number.
    reference_(*this);
}

// The new handle is the selected one, and the part stays the current one.
void TraceEditor::add() { create(handle_name(), game().input.finger(0).position, {}, this, current_part)->join_part(); }

void TraceEditor::remove() {
    const Ref<TraceHandle> chosen = [&] {
        Ref<TraceHandle> found;
        each<TraceHandle>([&](TraceHandle& handle) { found = handle.active ? &handle : found; });
        return found;
    }();
    // Nothing is selected at first, nor after the selected handle has been removed.
    if (!chosen) return;
    const bool whole_part = game().input.key_held("shift");
    each<TraceHandle>([&](TraceHandle& handle) {
        if (handle.part != chosen->part || &handle == &*chosen) return;
        if (whole_part) return handle.destroy();
        // Closes the gap: removing 2 from 0 to 4 turns 3 and 4 into 2 and 3. The chosen handle is
        // skipped here and destroyed last, because its part and index are compared throughout the
        // loop.
        if (handle.index > chosen->index) --handle.index;
    });
    chosen->destroy();
}

void TraceEditor::write() {
    std::vector<TraceRecord> records;
    // The handles need no sorting, as parse_trace puts the points in order itself.
    each<TraceHandle>([&](const TraceHandle& handle) {
        records.push_back({{handle.position, handle.radius()}, handle.part, handle.index});
    });
    log_debug(game(), trace_text(records));
    keeping_ == TraceKeeping::in_assets ? keep_in_assets(records) : keep_in_data(records);
}

// Into the assets that the game runs from, so that the stages play it from their next visit on.
void TraceEditor::keep_in_assets(const std::vector<TraceRecord>& records) {
    const std::string file = trace_file(std::to_string(number_));
    const std::string text = trace_text(records);
    if (!replace_whole_file(game().assets / file, text)) return show_message(game(), "file is not saved, try again");
    show_message(game(), "file saved as " + (game().assets / file).string());
    show_message(game(), "to keep it, copy it to content/" + file);
    try {
        // Parsed only for the check, after saving, so that unfinished work is kept too. A part 2
        // without a part 1, for example, is saved and then reported.
        parse_trace(text);
    } catch (const BadTrace& fault) {
        show_message(game(), fmt::format("the stages will not play it: {}", fault.what()));
    }
}

void TraceEditor::keep_in_data(const std::vector<TraceRecord>& records) {
    SaveValue::List points;
    for (const auto& [point, part, index] : records) {
        points.emplace_back(SaveValue::Map{
            {"x", point.position.x}, {"y", point.position.y}, {"r", point.radius}, {"p", part}, {"i", index}});
    }
    SaveMap map(game().storage, data_name(number_));
    map.set("points", std::move(points));
    show_message(game(), map.save() ? "file saved as " + data_name(number_) : "file is not saved, try again");
}

const TypeName<TraceHandle>& TraceEditor::handle_name() const {
    return keeping_ == TraceKeeping::in_assets ? bathroom_handle : polish_handle;
}

bool hand_over_to_trace_editor(Actor& stage, int number, TraceKeeping keeping, ReferenceNumber reference) {
    if (!asks_for_editor(stage.game())) return false;
    const auto& name = keeping == TraceKeeping::in_assets ? bathroom_editor : polish_editor;
    // One less than the depth of the handles, so that the editor draws its labels over them. The
    // stage creates the editor and gives it its place, so it is destroyed only afterwards.
    stage.create(name, stage.position, TraceHandle::handle_depth - 1, number, keeping, reference);
    stage.destroy();
    return true;
}

}  // namespace tt
