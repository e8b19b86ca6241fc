#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "levels/arcade/merge/movie.h"
#include "levels/arcade/merge/notepad.h"
#include "levels/arcade/merge/pieces.h"
#include "levels/arcade/merge/recipes.h"

namespace tt {

// The squirrel cooks six recipes. The child joins like piles until each ingredient is one pile of the number that the
// notepad asks for; then she bakes the dish and eats it.
class MergeKitchen : public KitchenTable {
    OBJECT_TYPE(MergeKitchen, KitchenTable, "merge_control");

    MergeKitchen();
    void on_idle() override;
    void on_key(std::string_view key) override;

    bool by_drag() const override { return by_drag_; }
    int needed(const std::string& type) const override;
    Vec2 notepad_line(const std::string& type) const override { return notepad_->line_place(type); }

    void pile_tapped(IngredientPile& pile) override;
    void pile_dropped_on(IngredientPile& pile, IngredientPile& partner) override;
    void pile_dropped_astray(IngredientPile& pile, const IngredientPile* stranger) override;
    void pile_arrived(IngredientPile& pile, IngredientPile& partner) override;
    void pile_full(IngredientPile& pile) override;
    void product_arrived(Product& product) override;

private:
    // One ingredient of the recipe: the counts still to come on to the table, and the piles on it.
    struct Stock {
        Ingredient ingredient;
        std::deque<int> waiting;
        std::vector<Ref<IngredientPile>> piles;
    };

    // The first visit's lesson, in its order; `next` is the step that the next cue runs.
    enum class Step { start, recipe, ingredients, tap, tap_again, drag, done, berries, berries_by_drag, end, over };
    struct Lesson {
        Step next = Step::start;
        std::array<Ref<IngredientPile>, 2> pancakes;
        std::array<Ref<IngredientPile>, 2> berries;
        std::vector<Ref<LessonArrow>> arrows;
    };

    void start() override;
    void next_recipe();
    void lay_the_table();
    void place_pile(Stock& stock, int spot, bool appearing);
    void refill(int spot, const std::string& type);
    void forget(const IngredientPile& pile);
    Stock& stock_of(const std::string& type);
    bool has_partner(const IngredientPile& pile) const;

    void choose(IngredientPile& pile);
    void refuse_choice();
    void join_chosen_to(IngredientPile& second);
    void complain() const;
    void report_match(const IngredientPile& moving, const IngredientPile* other, bool success) const;

    void finish_recipe();
    void start_movie();
    void movie_over();

    void hint_a_pair();
    void hint_lesson();
    void hint_pancake_tap();
    void arm_hint() { idle_hint_timer.start(seconds(7)); }

    void begin_lesson();
    void run_lesson_step();
    void run_lesson_step_after_voice(const char* voice);
    void point_at(const IngredientPile& pile);
    void dismiss_arrows();
    void allow(const Ref<IngredientPile>& pile, bool allowed);

    bool by_drag_ = false;
    bool in_lesson_ = false;
    int recipe_ = 0;
    std::vector<Stock> stocks_;
    std::array<Ref<PileStand>, spot_count> stands_;
    Ref<IngredientPile> chosen_;
    Ref<Notepad> notepad_;
    Ref<KitchenMovie> movie_;
    Lesson lesson_;
    Timer recipe_done_{this, &MergeKitchen::finish_recipe};
};

}  // namespace tt
