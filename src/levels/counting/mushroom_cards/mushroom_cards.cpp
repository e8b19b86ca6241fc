/*
 * Runs an addition level played by dragging cards. Each card asks the level through its hooks
 * which sign is free, flies there or back, and reports both its release and its arrival. At the
 * release the level claims the sign and strikes the card off unplaced_; at the landing it swaps
 * the card for a number figure. The second landing starts passage_timer_, which leads through
 * next_task to fresh cards or to the end. The tasks must be dealt before cards are set out, since
 * these read task().
 */
#include "levels/counting/mushroom_cards/mushroom_cards.h"

#include <array>

#include "core/scenery/animations.h"
#include "core/text/text.h"
#include "levels/common/drag_piece.h"
#include "levels/counting/common/number_figure.h"
#include "levels/counting/common/pop_in.h"
#include "levels/counting/common/sign_row.h"
#include "levels/counting/common/task_level.h"

// The sum hangs on its sign. Three mushroom cards lie below, and the child puts the two addends on the empty signs.
namespace tt {
namespace {

// Rows 1 and 4 are alike, so a play may ask 2 + 3 twice. The wrong number may be the sum.
constexpr Task sums[] = {{2, 3, 5, 1}, {1, 2, 3, 3}, {1, 1, 2, 2}, {2, 3, 5, 1},  {2, 2, 4, 1},
                         {3, 1, 4, 2}, {1, 3, 4, 5}, {4, 1, 5, 3}, {3, 2, 5, 4},  {1, 4, 5, 2},
                         {4, 2, 6, 1}, {5, 1, 6, 3}, {3, 3, 6, 4}, {2, 4, 6, 5},  {5, 2, 7, 3},
                         {4, 3, 7, 6}, {6, 1, 7, 2}, {6, 2, 8, 4}, {5, 3, 8, 7},  {4, 4, 8, 3},
                         {7, 2, 9, 5}, {5, 4, 9, 6}, {8, 1, 9, 4}, {6, 4, 10, 7}, {9, 1, 10, 8}};
static_assert(adds_up(sums));
// landing_place refuses by role, not by number, so a wrong card showing an addend's number would
// be turned away though it fits the sum. {1, 2, 3, 3} passes, as 3 is neither 1 nor 2; {1, 2, 3,
// 2} would stop the build.
constexpr bool wrong_is_never_an_addend(TaskTable table) {
    for (const Task& task : table) {
        if (task.wrong == task.count_left || task.wrong == task.count_right) return false;
    }
    return true;
}
static_assert(wrong_is_never_an_addend(sums));

enum class Role { left, right, wrong };

constexpr std::array<double, 3> card_xs{325, 565, 805};
constexpr double card_y = 410;
constexpr std::array<SumPlace, 2> slots{SumPlace::left, SumPlace::right};
constexpr double reach = 100;

// A smaller depth lies further in front: the backdrop at 10 is hindmost, and a held card at -3
// passes over the numbers at -1 and the resting cards at -2.
constexpr double backdrop_depth = 10;
constexpr double backdrop_scale = 0.5;
constexpr double decor_depth = 0;
constexpr double number_depth = -1;
constexpr double card_depth = -2;
constexpr double held_card_depth = -3;
constexpr double number_size = 0.4;
constexpr double card_scale = 0.6;
constexpr Vec2 print_offset{7, 35};  // the plain label of the picture
constexpr double print_scale = 0.8;
constexpr double flight_speed = 15;

constexpr double first_hint = seconds(5);
constexpr double task_hint = seconds(9);
constexpr double later_hint = seconds(8);
constexpr double time_to_admire = seconds(3);
constexpr int pause_between_lines = 5;

const TypeName<Backdrop> backdrop_name{"mg_12_background"};
const TypeName<HangingSign> sign_name{"mg_12_sign"};

class CardNumber : public NumberFigure {
    OBJECT_TYPE(CardNumber, NumberFigure, "mg_12_number");

    explicit CardNumber(int value) : NumberFigure(value, number_size) { touch_enabled = true; }
};

class MushroomCard : public DragPiece {
    OBJECT_TYPE(MushroomCard, DragPiece, "mg_12_mushrooms");

    struct Hooks {
        // The free slot within reach of a card let go there.
        std::function<std::optional<SumPlace>(Vec2)> free_slot_near;
        std::function<void(MushroomCard&, std::optional<SumPlace>)> on_drop;
        std::function<void(MushroomCard&)> on_arrival;
    };

    MushroomCard(Role role, int value, Hooks hooks)
        : DragPiece({.speed = flight_speed,
                     .held_depth = held_card_depth,
                     .keeps_grip = false,
                     .corner_margin = 0,
                     .one_at_a_time = false}),
          role_(role),
          value_(value),
          hooks_(std::move(hooks)) {}

    void on_create() override {
        set_sprite(slot("spr_mushrooms"));
        scale = uniform(card_scale);
    }
    void on_update() override {
        pop_.update(scale);
        Base::on_update();
    }
    // The number is drawn after the picture so as to lie on it, and its offset turns with the card
    // to keep it on the same spot when the card tilts.
    void on_draw(Canvas& canvas) override {
        Base::on_draw(canvas);
        draw_text(game(), canvas, position + rotated(print_offset, angle), std::to_string(value_),
                  {.scale = print_scale, .angle = angle});
    }

    Role role() const { return role_; }
    int value() const { return value_; }
    // Where it flies, once let go within reach of a free slot.
    std::optional<SumPlace> slot_taken() const { return slot_taken_; }

private:
    // An empty result means there is nowhere to land. The wrong card gets one even right over a
    // sign, while either addend may take either sign: 2 + 3 can be laid as 3 + 2.
    std::optional<Vec2> landing_place() const override {
        if (role_ == Role::wrong) return {};
        const std::optional<SumPlace> slot = hooks_.free_slot_near(position);
        if (!slot) return {};
        return number_place(*slot);
    }
    void on_picked_up() override { play_sound(Streamed::leaves_rustle); }
    // The slot is stored before on_drop runs, because the level claims it there and free_slot_near
    // would no longer offer it.
    void on_dropped(bool hit) override {
        if (hit) slot_taken_ = hooks_.free_slot_near(position);
        hooks_.on_drop(*this, slot_taken_);
    }
    void on_landed() override { hooks_.on_arrival(*this); }
    void on_returned() override { hooks_.on_arrival(*this); }

    Role role_;
    int value_;
    Hooks hooks_;
    std::optional<SumPlace> slot_taken_;
    PopIn pop_{card_scale};
};

class MushroomCards : public TaskLevel {
    OBJECT_TYPE(MushroomCards, TaskLevel, "mg_12_control");

    MushroomCards() : TaskLevel({.name = "level_12_mushrooms", .ambient = Streamed::sunny_meadow}) {}

    // Shows the drag of the first addend still to be placed. Three cards become two when one
    // addend has landed and one when both have, so with fewer than two there is nothing to show.
    // The timer restarts either way.
    void on_idle() override {
        if (!unplaced_.empty() && count<MushroomCard>() >= 2 && unplaced_.front()) {
            const MushroomCard& card = *unplaced_.front();
            show_drag_hand({card.position, number_place(goal_for(card))});
        }
        idle_hint_timer.start(later_hint);
    }

private:
    void start() override {
        deal_tasks(sums, FirstTask::top_row);
        create(backdrop_name, screen_centre, backdrop_depth, slot("spr_background"))->scale = uniform(backdrop_scale);
        set_out_cards();
        each<MushroomCard>([](MushroomCard& card) { card.touch_enabled = false; });
        signs_ = create<SignRow>({}, decor_depth, sign_name);
        sum_ = create<CardNumber>(number_place(SumPlace::equal), number_depth, task().sum);
        sum_->fade_in();
        play_voice("cg_4_1", then(&MushroomCards::introduce_cards), {.pause = pause_between_lines});
    }

    // While a hand points at each addend's card in turn, its number is named.
    void introduce_cards() {
        // Each voice line leads back here, and intro_step_ carries the place from call to call.
        // For 2 + 3, step 0 names 2, step 1 names 3, step 2 speaks one more line and step 3
        // unlocks the cards.
        const int step = intro_step_++;
        if (step < 2) {
            const Ref<MushroomCard>& card = unplaced_[step];
            if (settings().sound && card) show_tap_hand(card->position);
            const int value = step == 0 ? task().count_left : task().count_right;
            play_voice("cg_4_3" + std::to_string(value), then(&MushroomCards::introduce_cards),
                       {.pause = pause_between_lines});
        } else if (step == 2) {
            play_voice("cg_4_30", then(&MushroomCards::introduce_cards), {.pause = pause_between_lines});
        } else {
            stop_hints();
            each<MushroomCard>([](MushroomCard& card) { card.touch_enabled = true; });
            idle_hint_timer.start(first_hint);
        }
    }

    void set_out_cards() {
        std::array<double, 3> xs = card_xs;
        random().shuffle(xs);
        const MushroomCard::Hooks hooks{
            .free_slot_near = [this](Vec2 at) { return free_slot_near(at); },
            .on_drop = [this](MushroomCard& card, std::optional<SumPlace> slot) { dropped(card, slot); },
            .on_arrival = [this](MushroomCard& card) { arrived(card); },
        };
        unplaced_.clear();
        // Only the first tuple spells out its type; the braces after it take the same. The left
        // addend must come first, as introduce_cards counts on that order in unplaced_.
        for (const auto& [role, value, x] : {std::tuple{Role::left, task().count_left, xs[0]},
                                             {Role::right, task().count_right, xs[1]},
                                             {Role::wrong, task().wrong, xs[2]}}) {
            const Ref<MushroomCard> card = create<MushroomCard>({x, card_y}, card_depth, role, value, hooks);
            if (role != Role::wrong) unplaced_.push_back(card);
        }
        claimed_ = {};
        report({"task_" + std::to_string(task_number()), "show_number"});
    }

    // Measures to the place of the number on each sign; exactly 100 away is out of reach. The left
    // sign is tried first and wins if both are near enough.
    std::optional<SumPlace> free_slot_near(Vec2 at) const {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (!claimed_[i] && distance(at, number_place(slots[i])) < reach) return slots[i];
        }
        return {};
    }

    // The other slot when one is taken; else the nearer.
    SumPlace goal_for(const MushroomCard& card) const {
        if (claimed_[0] != claimed_[1]) return claimed_[0] ? SumPlace::right : SumPlace::left;
        // With both free, a card at or beyond the right sign's x is led there, any other to the
        // left sign.
        return card.position.x >= number_place(SumPlace::right).x ? SumPlace::right : SumPlace::left;
    }

    // A slot is taken at the release, so that no second card can fly to it.
    void dropped(MushroomCard& card, std::optional<SumPlace> slot) {
        stop_hints();
        if (!slot) {
            play_game_drop_failure();
            return;
        }
        claimed_[slot == SumPlace::left ? 0 : 1] = true;
        std::erase_if(unplaced_, [&](const Ref<MushroomCard>& unplaced) { return unplaced.get() == &card; });
        // Counts the claims, this one included, so the praise comes as the second card is let go,
        // not when it lands.
        const int match = claimed_[0] && claimed_[1] ? 2 : 1;
        if (match == 2) praise();
        report({"task_" + std::to_string(task_number()), "match_" + std::to_string(match)});
        play_game_drop_success();
    }

    void arrived(MushroomCard& card) {
        // A card that flew back arrives here too; it is not placed, so nothing but the next hint
        // is due.
        if (card.stage() != DragPiece::Stage::placed) {
            idle_hint_timer.start(later_hint);
            return;
        }
        const SumPlace slot = *card.slot_taken();
        const Ref<CardNumber> number = create<CardNumber>(number_place(slot), number_depth, card.value());
        number->fade_in();
        number->celebrate();
        card.destroy();
        play_sound(Streamed::card_placed);
        // The second card may be let go while the first still flies, so landings are counted apart
        // from claims: with both signs claimed and one card in the air, the level waits.
        if (++placed_ < 2) {
            idle_hint_timer.start(later_hint);
            return;
        }
        placed_ = 0;
        each<MushroomCard>([](MushroomCard& left_over) { left_over.touch_enabled = false; });
        passage_timer_.start(time_to_admire);
    }

    void next_task() {
        destroy_all<MushroomCard>();
        // Moves task() on, which set_out_cards and refill_sum then read; false ends the level. The
        // base is named because this method hides its namesake, and a bare call would call itself.
        if (!TaskLevel::next_task()) {
            finish();
            return;
        }
        std::vector<Ref<NumberFigure>> placed;
        // The sum's own figure is among these but stays for the whole level, getting only a new
        // number in refill_sum, so it is kept apart from the two placed ones.
        each<CardNumber>([&](CardNumber& number) {
            if (&number != sum_.get()) placed.emplace_back(&number);
        });
        signs_->change_task(placed, {sum_}, then(&MushroomCards::refill_sum));
        set_out_cards();
        // Only ever lengthens the wait: 3 seconds left become 9, while a longer wait stands.
        if (idle_hint_timer.frames_left() < task_hint) idle_hint_timer.start(task_hint);
    }

    void refill_sum() {
        sum_->show(task().sum);
        sum_->fade_in();
    }

    Ref<SignRow> signs_;
    Ref<CardNumber> sum_;
    std::vector<Ref<MushroomCard>> unplaced_;  // the addends' cards, the left one's first
    std::array<bool, 2> claimed_{};
    int placed_ = 0;
    int intro_step_ = 0;
    Timer passage_timer_{this, &MushroomCards::next_task};
};

}  // namespace

RoomScript mushroom_cards_room() { return controlled_by<MushroomCards>(); }

}  // namespace tt
