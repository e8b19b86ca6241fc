/*
 * Turns a digit's layout into bubbles that can be edited by hand, and turns the bubbles back into
 * text. The bubbles themselves are the only copy of the edited state: the table is read to create
 * them, and writing out collects whichever exist at that moment. The digit being edited is
 * journey().game_set, which the buttons change and which loading, adding and writing all read.
 * Indices count within a stroke, and links are lists of such indices, so adding, removing and
 * linking work stroke by stroke.
 */
#include "levels/numbers/popit_iron/bubble_editor.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "core/buttons/buttons.h"
#include "core/editing/message_lines.h"
#include "core/editing/selection.h"
#include "core/text/text.h"
#include "levels/numbers/common/number_scene.h"
#include "levels/numbers/popit_iron/popit_pieces.h"

namespace tt {
namespace {

constexpr double buttons_x = 950;
constexpr double button_scale = 0.3;
constexpr double button_depth = -10;
constexpr double button_text_size = 24;
constexpr double placed_depth = -1;
// Further in front than the placed bubbles and the buttons, so a new bubble is not covered where
// it appears.
constexpr double added_depth = -100;
constexpr double index_text_size = 22;
constexpr Colour button_ink{110, 52, 14};
constexpr Colour index_outline{0, 0, 0};

// A bubble that a finger drags, and that a short click selects, or with Ctrl links to the selected one.
class EditableBubble : public Bubble {
    OBJECT_TYPE(EditableBubble, Bubble, "popit_iron_debug_bubble");

    using Bubble::Bubble;

    void on_press() override { drag_.press(finger_at, position); }

    void on_update() override {
        if (!drag_.dragged()) return;
        drag_.tick();
        position = drag_.follow(finger_at);
    }

    void on_global_release() override {
        // The first test keeps out releases that did not begin on this bubble. The second is true
        // only for a short click, so a real drag leaves selection and links as they were.
        if (!drag_.dragged() || !drag_.release()) return;
        if (game().input.key_held("ctrl")) {
            link_to_selected();
        } else {
            select(!drag_.selected);
        }
    }

    void on_key(std::string_view key) override {
        if (key == "escape") select(false);
        if (key == "keypad -" && drag_.selected) destroy();
    }

    void on_destroy() override {
        // Closes the gap in the numbering: when 2 of 0 to 4 goes, 3 becomes 2 and 4 becomes 3.
        // follow_stroke and the written order count on these indices.
        each<EditableBubble>([&](EditableBubble& other) {
            if (&other != this && other.stroke_index == stroke_index && other.index > index) --other.index;
        });
    }

    void on_draw(Canvas& canvas) override {
        safe_draw_self(canvas);
        draw_outlined_text(game(), canvas, position, std::to_string(index), index_outline, {.size = index_text_size});
        draw_outline_box(canvas);
        draw_links(canvas);
    }

    // Takes the index after the last of its stroke's.
    void follow_stroke() {
        // The bubble leaves itself out, as its own index is only a placeholder. In a stroke with 0
        // to 6 it gets 7, in an empty one 0.
        index = 0;
        each<EditableBubble>([&](const EditableBubble& other) {
            if (&other != this && other.stroke_index == stroke_index) index = std::max(index, other.index + 1);
        });
    }

    bool selected() const { return drag_.selected; }

private:
    // Only one is selected at a time.
    void select(bool on) {
        if (on) {
            // This also clears the bubble itself, so the flag is set afterwards. The calls pass
            // false and skip this loop, which ends the recursion.
            each<EditableBubble>([](EditableBubble& other) { other.select(false); });
        }
        drag_.selected = on;
        tint_for_selection(*this, on);
    }

    // A link that is there goes, one that is not comes, in both bubbles' lists.
    void link_to_selected() {
        Ref<EditableBubble> chosen;
        each<EditableBubble>([&](EditableBubble& other) {
            // An index means something only within its own stroke, so a selected bubble of another
            // stroke is passed over and the click does nothing.
            if (&other != this && other.selected() && other.stroke_index == stroke_index) chosen = &other;
        });
        if (!chosen) return;
        // Decided once, before either list changes, so both sides get the same treatment. Clicking
        // 3 while 5 is selected adds 5 to the list of 3 and 3 to the list of 5; a second click
        // removes both.
        const bool linked = std::ranges::count(nodes, chosen->index) > 0;
        for (auto [from, to] : {std::pair{this, &*chosen}, std::pair{&*chosen, this}}) {
            if (linked) {
                std::erase(from->nodes, to->index);
            } else {
                from->nodes.push_back(to->index);
            }
        }
    }

    DragSelection drag_;
};

// One of the digits 0 to 10 down the right, which shows that digit's layout.
class DigitButton : public SqueezeButton {
    OBJECT_TYPE(DigitButton, SqueezeButton, "popit_iron_debug_btn");

    DigitButton(Ref<BubbleEditor> editor, int digit) : digit_(digit), editor_(std::move(editor)) {
        snap_to_view_edge = false;
        scale = uniform(button_scale);
        animation_speed = 0;
    }
    void on_create() override { set_sprite(load_sprite("spr_popit_iron_debug_btn", "sd/dev_assets/digit_button.png")); }
    void on_click() override {
        if (editor_) editor_->show_digit(digit_);
    }
    void on_draw(Canvas& canvas) override {
        Base::on_draw(canvas);
        draw_text(game(), canvas, position, std::to_string(digit_), {.colour = button_ink, .size = button_text_size});
    }

private:
    int digit_;
    Ref<BubbleEditor> editor_;
};

}  // namespace

void BubbleEditor::on_create() {
    show_layout();
    for (int digit = 0; digit <= last_popit_number; ++digit) {
        // Centres each button in an equal band of the height: with eleven buttons, digit 0 sits at
        // 0.5/11 of it and digit 10 at 10.5/11.
        const double y = (digit + 0.5) * ref_height / (last_popit_number + 1);
        create<DigitButton>({buttons_x, y}, button_depth, this, digit);
    }
}

void BubbleEditor::on_key(std::string_view key) {
    if (key == "return") write_out();
    if (key == "keypad +") add_bubble();
    // The keys count strokes from 1, the code from 0. Choosing a stroke that has no bubbles yet is
    // how a second one is begun.
    if (key == "1" || key == "2") current_part = key == "1" ? 0 : 1;
}

std::vector<Field> BubbleEditor::fields() {
    auto all = Base::fields();
    all.push_back({"current_part", &current_part});
    return all;
}

void BubbleEditor::show_digit(int digit) {
    // Has to come before show_layout, which takes the digit from here. The old bubbles go first
    // too, as write_out would otherwise collect them along with the new ones.
    journey().game_set = digit;
    destroy_all<EditableBubble>();
    if (const auto toy = find<PopItToy>()) toy->show(digit);
    show_layout();
}

void BubbleEditor::show_layout() {
    const int digit = journey().game_set;
    // bubble_layout throws for a number the table does not list, so a game_set outside the range
    // is logged and leaves the editor empty.
    if (digit < 0 || digit > last_popit_number) return log_debug(game(), fmt::format("no bubble layout for {}", digit));
    const auto& layout = bubble_layout(journey().game_set);
    for (int part = 0; part < std::ssize(layout); ++part) {
        for (int index = 0; index < std::ssize(layout[part]); ++index) {
            const BubblePlace& place = layout[part][index];
            create<EditableBubble>(place.position, placed_depth, journey().game_set, part, index, place.nodes);
        }
    }
}

void BubbleEditor::add_bubble() {
    logging(game(), LogLevel::debug, " + pressed");
    const auto bubble = create<EditableBubble>(game().input.finger(0).position, added_depth, journey().game_set,
                                               current_part, 0, std::vector<int>{});
    // The index 0 given above is provisional; the real one depends on the bubbles already in
    // current_part.
    bubble->follow_stroke();
}

// Each stroke's bubbles in the order of their indices, as the table lists them.
void BubbleEditor::write_out() {
    // Starting with one stroke means that even an editor without bubbles writes a list that
    // read_layouts accepts.
    std::vector<BubbleStroke> layout(1);
    std::vector<const EditableBubble*> bubbles;
    each<EditableBubble>([&](const EditableBubble& bubble) { bubbles.push_back(&bubble); });
    // Sorting over all strokes at once is enough, because the loop below hands the bubbles out to
    // their strokes in this order.
    std::ranges::stable_sort(bubbles, {}, [](const EditableBubble* bubble) { return bubble->index; });
    for (const EditableBubble* bubble : bubbles) {
        // Grows to the highest stroke met. If only stroke 1 has bubbles, stroke 0 is written as an
        // empty list, so the numbering holds.
        if (bubble->stroke_index >= std::ssize(layout)) layout.resize(bubble->stroke_index + 1);
        layout[bubble->stroke_index].push_back({bubble->position, bubble->nodes});
    }
    const std::string text = layout_text(journey().game_set, layout);
    log_debug(game(), text);
    game().clipboard->set_text(text);
    show_message(game(), fmt::format("the layout of {} is on the clipboard", journey().game_set));
}

}  // namespace tt
