/*
 * Runs the lesson as a chain of steps: `lesson_.next` names the step to come, and
 * `run_lesson_step` runs it and moves `next` on. The opening steps and `done` cue their successor
 * when their voice ends, while the steps that ask for a tap or a drag stop until `run_lesson_step`
 * is called again. Touch is off for the piles at first, and the steps open just the ones they ask
 * for. The hint methods read the same `next` to choose what to show.
 */
#include "levels/arcade/merge/kitchen.h"

// The first visit's lesson, inside the first recipe: what the notepad says, how two pancakes become one, and then the
// strawberries by the child alone.
namespace tt {
namespace {

constexpr int pause_after_voice = 15;
constexpr double arrow_gap = 120;  // right of the pile that it points at
constexpr double arrow_depth = -3;
constexpr Vec2 notepad_top_line{867, 190};
constexpr Vec2 notepad_next_line{867, 265};

}  // namespace

// The pancakes and strawberries must already be on the table, at most two of each, since `at`
// throws on a third. With fewer, a slot keeps what it held, and the later steps check each Ref
// before they use it.
void MergeKitchen::begin_lesson() {
    each<IngredientPile>([](IngredientPile& pile) { pile.touch_enabled = false; });
    int pancakes = 0;
    int berries = 0;
    for (const auto& pile : stock_of("blin").piles) lesson_.pancakes.at(pancakes++) = pile;
    for (const auto& pile : stock_of("klubnika").piles) lesson_.berries.at(berries++) = pile;
    lesson_.next = Step::start;
    run_lesson_step();
}

void MergeKitchen::run_lesson_step_after_voice(const char* voice) {
    play_voice(voice, then(&MergeKitchen::run_lesson_step), {.pause = pause_after_voice});
}

void MergeKitchen::allow(const Ref<IngredientPile>& pile, bool allowed) {
    if (pile) pile->touch_enabled = allowed;
}

void MergeKitchen::point_at(const IngredientPile& pile) {
    lesson_.arrows.push_back(create<LessonArrow>(pile.position + Vec2{arrow_gap, 0}, arrow_depth));
}

void MergeKitchen::dismiss_arrows() {
    for (const auto& arrow : lesson_.arrows) {
        if (arrow) arrow->dismiss();
    }
    lesson_.arrows.clear();
}

void MergeKitchen::run_lesson_step() {
    auto& [first_pancake, second_pancake] = lesson_.pancakes;
    switch (lesson_.next) {
        case Step::start:
            stop_hints();
            // Stored before the voice starts, because the voice's end calls this method again and
            // must find the new step.
            lesson_.next = Step::recipe;
            return run_lesson_step_after_voice("mg_merge_start");
        case Step::recipe:
            lesson_.next = Step::ingredients;
            run_lesson_step_after_voice("mg_merge_receipt");
            show_tap_hand({notepad_->x(), Notepad::y});
            return;
        case Step::ingredients:
            lesson_.next = by_drag_ ? Step::drag : Step::tap;
            run_lesson_step_after_voice("mg_merge_ingriedients");
            show_drag_hand({notepad_top_line, notepad_next_line});
            return;
        case Step::tap:
            lesson_.next = Step::tap_again;
            play_voice("mg_merge_tap");
            allow(first_pancake, true);
            if (first_pancake) point_at(*first_pancake);
            arm_hint();
            return;
        case Step::tap_again:
            lesson_.next = Step::done;
            // Closed before the second pancake opens, so that the pair is tapped in the order that
            // the arrows show.
            allow(first_pancake, false);
            play_voice("mg_merge_tap_2");
            allow(second_pancake, true);
            dismiss_arrows();
            if (second_pancake) point_at(*second_pancake);
            return;
        case Step::drag:
            lesson_.next = Step::done;
            play_voice("mg_merge_drag");
            allow(first_pancake, true);
            allow(second_pancake, true);
            if (first_pancake && second_pancake) show_drag_hand({first_pancake->position, second_pancake->position});
            arm_hint();
            return;
        case Step::done:
            lesson_.next = by_drag_ ? Step::berries_by_drag : Step::berries;
            stop_hints();
            dismiss_arrows();
            allow(first_pancake, false);
            allow(second_pancake, false);
            return run_lesson_step_after_voice("mg_merge_done");
        case Step::berries:
        case Step::berries_by_drag:
            // The line is picked while `next` still tells the two cases apart. Set to `end` first,
            // it would give "mg_merge_berry_2" even to a child who taps.
            play_voice(lesson_.next == Step::berries ? "mg_merge_berry" : "mg_merge_berry_2");
            lesson_.next = Step::end;
            arm_hint();
            for (const auto& berry : lesson_.berries) allow(berry, true);
            return;
        case Step::end:
            // Returning here leaves `next` at `end`, so a later cue tries again once one
            // strawberry has gone into the other.
            if (lesson_.berries[0] && lesson_.berries[1]) return;  // the second of two taps is still on its way
            lesson_.next = Step::over;
            stop_hints();
            play_voices({"mg_merge_end", "mg_merge_end_2"});
            each<IngredientPile>([](IngredientPile& pile) { pile.touch_enabled = false; });
            in_lesson_ = false;
            settings().mark_done(LevelTutorial::merge_kitchen);
            return start_movie();
        case Step::over: return;
    }
}

// The lesson's own hands: the pancakes, then the strawberries. A tap on a pancake is shown with its line again, since
// the arrow alone does not tell a child to tap.
void MergeKitchen::hint_lesson() {
    // `next` is one step ahead of what the child is doing: `tap_again` means that the first tap is
    // awaited, and `done` the second tap or the drag. In the same way `end` means that the
    // strawberries are being joined.
    if (lesson_.next == Step::tap_again || (lesson_.next == Step::done && !by_drag_)) return hint_pancake_tap();
    const bool on_pancakes = lesson_.next == Step::done;
    if (!on_pancakes && lesson_.next != Step::end) return;
    const auto& [first, second] = on_pancakes ? lesson_.pancakes : lesson_.berries;
    if (!first || !second) return;
    if (by_drag_) return void(show_drag_hand({first->position, second->position}));
    show_tap_hand(chosen_ == first ? second->position : first->position);
}

void MergeKitchen::hint_pancake_tap() {
    const bool first_tap = lesson_.next == Step::tap_again;
    const auto& pancake = lesson_.pancakes[first_tap ? 0 : 1];
    if (!pancake) return;
    play_voice(first_tap ? "mg_merge_tap" : "mg_merge_tap_2");
    show_tap_hand(pancake->position);
}

}  // namespace tt
