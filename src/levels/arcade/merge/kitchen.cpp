/*
 * Runs the kitchen level recipe by recipe: equal ingredients are merged on the table until each
 * pile holds what the recipe needs and goes off as a product. stocks_ is the shared state, with
 * the piles of each ingredient that lie on the table and those that still wait for a spot. Taps
 * and drops lead to pile_arrived(), full piles to pile_full() and products to product_arrived(),
 * which starts the end of the recipe once the table is empty. Then come the praise, the movie and
 * next_recipe(), while a lesson takes its own steps in between.
 */
#include "levels/arcade/merge/kitchen.h"

#include <fmt/core.h>

#include <cmath>
#include <exception>

#include "core/overlays/fades.h"
#include "core/scenery/animations.h"
#include "levels/arcade/merge/merge.h"
#include "scene/home_button.h"

namespace tt {
namespace {

constexpr double background_depth = 10;
constexpr double stand_depth = 1;
constexpr double notepad_depth = 1;
constexpr double puff_depth = -5;
constexpr double product_depth = -100;
constexpr double movie_depth = -10;
constexpr double top_row_depth = 0;
constexpr double bottom_row_depth = -1;
constexpr int frames_before_praise = 10;
constexpr const char* miss_vibration = "0,30,20,30";

// The bottom row is drawn in front of the top one.
double row_depth(int spot) { return in_top_row(spot) ? top_row_depth : bottom_row_depth; }

}  // namespace

MergeKitchen::MergeKitchen()
    : KitchenTable({.name = "level_15_v0_10_5_merge", .ambient = Streamed::squirrels_home, .ambient_gain = 0.5}) {}

void MergeKitchen::start() {
    by_drag_ = remote().merge_by_drag;
    // The lesson runs only with the sound on.
    in_lesson_ = settings().sound && settings().is_due(LevelTutorial::merge_kitchen);
    log_debug(game(), fmt::format("merge tutorial: {}", in_lesson_ ? 1 : 0));
    create<Backdrop>(screen_centre, background_depth, slot("spr_back"));
    for (int spot = 0; spot < spot_count; ++spot) stands_[spot] = create<PileStand>(spot_place(spot), stand_depth);
    notepad_ = create<Notepad>({}, notepad_depth);
    next_recipe();
    // Follows next_recipe(), so the table is already laid when the lesson begins, while in_lesson_
    // has been set early enough to silence the recipe's own voice.
    if (in_lesson_) begin_lesson();
}

// Gives 0 for a type that the recipe doesn't use.
int MergeKitchen::needed(const std::string& type) const {
    for (const Stock& stock : stocks_) {
        if (stock.ingredient.type == type) return stock.ingredient.needed;
    }
    return 0;
}

// Throws for a type outside the recipe, so it is for types taken from piles of this recipe. The
// reference lasts until next_recipe() clears the stocks.
MergeKitchen::Stock& MergeKitchen::stock_of(const std::string& type) {
    for (Stock& stock : stocks_) {
        if (stock.ingredient.type == type) return stock;
    }
    throw std::logic_error("no ingredient " + type + " in this recipe");
}

void MergeKitchen::next_recipe() {
    // Counts from 1 and wraps from the last recipe to the first.
    recipe_ = recipe_ % recipe_count + 1;
    const Recipe& dish = recipe(recipe_);
    stocks_.clear();
    for (const Ingredient& ingredient : dish.ingredients) {
        // An ingredient needed five times starts as five waiting piles of 1. Merging only moves
        // counts together, so its piles, laid and waiting, go on adding up to five.
        stocks_.push_back({ingredient, std::deque<int>(ingredient.needed, 1), {}});
    }
    notepad_->show(dish);
    destroy_all<IngredientPile>();
    for (const auto& stand : stands_) stand->show_plain();
    if (recipe_ > 1) snapshot_fade(game());
    arm_hint();
    lay_the_table();
    if (!in_lesson_) play_voice(dish.voice);
    report({fmt::format("recipe_{}", recipe_), "start"});
}

// Spot by spot, each ingredient in the notepad's order until the table is full.
void MergeKitchen::lay_the_table() {
    int spot = 0;
    for (Stock& stock : stocks_) {
        while (!stock.waiting.empty() && spot < spot_count) place_pile(stock, spot++, false);
    }
}

// Some of the stock has to be waiting, as the front of the queue is taken without a check; both
// callers look first.
void MergeKitchen::place_pile(Stock& stock, int spot, bool appearing) {
    const int count = stock.waiting.front();
    stock.waiting.pop_front();
    const auto pile = create<IngredientPile>(spot_place(spot), row_depth(spot), stock.ingredient.type, count, spot);
    if (appearing) pile->appear();
    stock.piles.push_back(pile);
}

// The spot goes to the same ingredient while any of it waits, else to the first that still waits.
void MergeKitchen::refill(int spot, const std::string& type) {
    Stock* next = &stock_of(type);
    // Stops at the first stock with something waiting, or leaves `next` at the last one, which is
    // empty too; then the spot stays free.
    for (auto stock = stocks_.begin(); next->waiting.empty() && stock != stocks_.end(); ++stock) next = &*stock;
    if (!next->waiting.empty()) place_pile(*next, spot, true);
}

void MergeKitchen::forget(const IngredientPile& pile) {
    std::erase_if(stock_of(pile.type()).piles, [&](const Ref<IngredientPile>& kept) { return kept.get() == &pile; });
}

bool MergeKitchen::has_partner(const IngredientPile& pile) const {
    for (const Stock& stock : stocks_) {
        if (stock.ingredient.type != pile.type()) continue;
        for (const auto& other : stock.piles) {
            // A reference may have gone empty, and the pile itself is no partner.
            if (other && other.get() != &pile) return true;
        }
    }
    return false;
}

void MergeKitchen::pile_tapped(IngredientPile& pile) {
    if (!chosen_) {
        // Set before the check, since refuse_choice() finds the stand to mark through chosen_ and
        // then clears it.
        chosen_ = &pile;
        return has_partner(pile) ? choose(pile) : refuse_choice();
    }
    if (chosen_.get() != &pile) return join_chosen_to(pile);
    // A second tap on the chosen pile lets go of it.
    chosen_ = {};
    stands_[pile.spot()]->show_plain();
}

void MergeKitchen::choose(IngredientPile& pile) {
    stop_hints();
    arm_hint();
    play_sound(Streamed::pile_chosen);
    stands_[pile.spot()]->show_chosen();
    if (in_lesson_ && lesson_.next == Step::tap_again) run_lesson_step();
}

void MergeKitchen::refuse_choice() {
    complain();
    // chosen_ is read here and cleared after, so the next tap starts afresh.
    if (chosen_) stands_[chosen_->spot()]->show_refused();
    chosen_ = {};
}

void MergeKitchen::join_chosen_to(IngredientPile& second) {
    stop_hints();
    arm_hint();
    IngredientPile& first = *chosen_;
    const bool alike = first.type() == second.type();
    // Reported before the join, while both piles still have their own counts.
    report_match(first, &second, alike);
    if (!alike) {
        stands_[second.spot()]->show_refused();
        // This marks the first pile's stand; the second's is marked just above.
        return refuse_choice();
    }
    play_sound(Streamed::right_answer);
    first.join(second);
    stands_[second.spot()]->show_chosen();
    chosen_ = {};
    if (in_lesson_) run_lesson_step();
}

void MergeKitchen::complain() const {
    if (!effect_is_playing(Streamed::move_refused)) play_sound(Streamed::move_refused);
}

// The result's last number is 1 when either pile was a single one; the third value is how many times larger the
// moving pile was.
void MergeKitchen::report_match(const IngredientPile& moving, const IngredientPile* other, bool success) const {
    const std::string other_type = other ? other->type() : "";
    // A pile dropped on nothing counts as meeting a single one. Three dropped there give
    // "fail_<>_<1>" and "3.00", while three onto two of the same type give a last number of 0 and
    // "1.50".
    const int other_count = other ? other->count() : 1;
    const int single = moving.count() == 1 || other_count == 1 ? 1 : 0;
    report({fmt::format("match_<{}>_<{}>", moving.type(), recipe_),
            fmt::format("{}_<{}>_<{}>", success ? "success" : "fail", other_type, single),
            fmt::format("{:.2f}", static_cast<double>(moving.count()) / other_count)});
}

// Just reports; the merge itself waits for pile_arrived().
void MergeKitchen::pile_dropped_on(IngredientPile& pile, IngredientPile& partner) {
    report_match(pile, &partner, true);
}

// `stranger` is null when the pile was dropped on no other.
void MergeKitchen::pile_dropped_astray(IngredientPile& pile, const IngredientPile* stranger) {
    arm_hint();
    report_match(pile, stranger, false);
    vibrate_in_pattern(miss_vibration);
    complain();
}

void MergeKitchen::pile_arrived(IngredientPile& pile, IngredientPile& partner) {
    arm_hint();
    // Comes first, because the spoken count and the puff below go by the sum: 2 taken by 3 is
    // counted as 5.
    partner.take(pile.count());
    if (!in_lesson_) play_voice(count_voice(partner.count()));
    create<MergePuff>(partner.position, puff_depth, partner.count() == needed(partner.type()));
    if (!by_drag_) {
        stands_[pile.spot()]->show_plain();
        stands_[partner.spot()]->show_plain();
    }
    // The pile leaves its stock before its spot is given away, so it is no longer found as a
    // partner or hinted at.
    forget(pile);
    refill(pile.spot(), pile.type());
}

void MergeKitchen::pile_full(IngredientPile& pile) {
    create<Product>(pile.position, product_depth, pile.type());
    forget(pile);
    // All that was needed of this type is in the full pile, so nothing of it waits and the spot
    // goes to another ingredient, if one has piles left.
    refill(pile.spot(), pile.type());
}

void MergeKitchen::product_arrived(Product& product) {
    notepad_->tick(product.type());
    // The waiting piles need no check: refill() leaves a spot empty only when nothing waits, so an
    // empty table means that the stocks have run out.
    if (count<IngredientPile>() == 0 && count<Product>() == 0) {
        stop_hints();
        recipe_done_.start(frames_before_praise);
    }
    if (in_lesson_ && (lesson_.next == Step::done || lesson_.next == Step::berries_by_drag)) run_lesson_step();
}

void MergeKitchen::finish_recipe() {
    if (in_lesson_) {
        // In a lesson the next step follows the praise, and no movie is started from here.
        praise(then(&MergeKitchen::run_lesson_step));
    } else {
        praise();
        start_movie();
    }
    notepad_->hide();
    report({fmt::format("recipe_{}", recipe_), "finish"});
}

void MergeKitchen::start_movie() {
    snapshot_fade(game());
    destroy_all<IngredientPile>();
    movie_ = create<KitchenMovie>(screen_centre, movie_depth, recipe_, recipe_ >= recipe_count,
                                  then(&MergeKitchen::movie_over));
    report({fmt::format("video_{}", recipe_), "start"});
}

void MergeKitchen::movie_over() {
    report({fmt::format("video_{}", recipe_), "finish"});
    // After the last recipe the movie stays in place as the level finishes; otherwise it goes
    // before the next table is laid.
    if (recipe_ >= recipe_count) return finish();
    movie_.destroy();
    next_recipe();
}

void MergeKitchen::on_idle() {
    if (in_lesson_) {
        hint_lesson();
    } else {
        hint_a_pair();
    }
    // Hints repeat until something stops the timer.
    idle_hint_timer.start(help_timer);
}

// With a pile chosen, its nearest partner; else the nearest two alike, the left one first.
void MergeKitchen::hint_a_pair() {
    // Piles that are held or on their way are no use as a hint.
    const auto free = [](const Ref<IngredientPile>& pile) { return pile && pile->is_free() && !pile->is_travelling(); };
    if (chosen_) {
        Ref<IngredientPile> nearest;
        for (const auto& other : stock_of(chosen_->type()).piles) {
            if (!free(other) || other == chosen_) continue;
            if (!nearest ||
                less(distance(chosen_->position, other->position), distance(chosen_->position, nearest->position))) {
                nearest = other;
            }
        }
        if (nearest) show_tap_hand(nearest->position);
        return;
    }
    std::optional<std::pair<Ref<IngredientPile>, Ref<IngredientPile>>> best;
    double best_distance = 0;
    for (const Stock& stock : stocks_) {
        for (std::size_t i = 0; i < stock.piles.size(); ++i) {
            for (std::size_t j = i + 1; j < stock.piles.size(); ++j) {
                const auto &a = stock.piles[i], &b = stock.piles[j];
                if (!free(a) || !free(b)) continue;
                // Rounded up so that tiny differences count as a tie, which the pair found first
                // wins: 200.3 and 200.9 both become 201.
                const double apart = std::ceil(distance(a->position, b->position));
                if (best && !less(apart, best_distance)) continue;
                best_distance = apart;
                // The left pile goes first, so the hand drags from left to right.
                best = less(b->position.x, a->position.x) ? std::pair{b, a} : std::pair{a, b};
            }
        }
    }
    if (!best) return;
    if (by_drag_) {
        show_drag_hand({best->first->position, best->second->position});
    } else {
        // One tap is shown at a time: once this pile is chosen, the branch above points to its
        // partner.
        show_tap_hand(best->first->position);
    }
}

// For developers: the arrows slide the notepad, and Enter lists where everything stands.
void MergeKitchen::on_key(std::string_view key) {
    KitchenTable::on_key(key);
    if (!game().developer_aids()) return;
    if (key == "up") notepad_->slide_in();
    if (key == "down") notepad_->hide();
    if (key != "enter") return;
    each<Actor>([&](const Actor& actor) {
        // Leaves out the level itself and the home button, which are not part of the table's
        // layout.
        if (&actor == this || dynamic_cast<const HomeButton*>(&actor)) return;
        log_debug(game(), fmt::format("{} x {} y {} scale {}", actor.class_type().name(), actor.position.x,
                                      actor.position.y, actor.scale.x));
    });
}

RoomScript merge_kitchen_room() { return controlled_by<MergeKitchen>(); }

}  // namespace tt
