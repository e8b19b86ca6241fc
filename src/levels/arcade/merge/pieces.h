#pragma once

#include <string>

#include "levels/common/drag_piece.h"
#include "levels/common/level_controller.h"

namespace tt {

class IngredientPile;
class Product;

// What the kitchen's pieces tell the kitchen, and ask of it.
class KitchenTable : public LevelController {
    OBJECT_TYPE(KitchenTable, LevelController);

    using LevelController::LevelController;

    virtual bool by_drag() const = 0;
    virtual int needed(const std::string& type) const = 0;
    virtual Vec2 notepad_line(const std::string& type) const = 0;

    virtual void pile_tapped(IngredientPile& pile) = 0;
    virtual void pile_dropped_on(IngredientPile& pile, IngredientPile& partner) = 0;
    virtual void pile_dropped_astray(IngredientPile& pile, const IngredientPile* stranger) = 0;
    virtual void pile_arrived(IngredientPile& pile, IngredientPile& partner) = 0;
    virtual void pile_full(IngredientPile& pile) = 0;
    virtual void product_arrived(Product& product) = 0;
};

// A heap of one ingredient on its spot. Joined onto another of its kind, it adds its count to that one's.
class IngredientPile : public DragPiece {
    OBJECT_TYPE(IngredientPile, DragPiece, "merge_dummy");

    IngredientPile(std::string type, int count, int spot);
    void on_create() override;
    void on_press() override;
    void on_path_end() override;
    void on_animation_end() override;
    void on_draw(Canvas& canvas) override;

    const std::string& type() const { return type_; }
    int count() const { return count_; }
    int spot() const { return spot_; }
    // Neither taking a partner nor leaving, so free to be picked.
    bool is_free() const { return !busy_ && !leaving_; }
    bool is_travelling() const { return partner_ || on_path(); }

    // Comes on with its appearing animation, rather than at rest.
    void appear();
    // Tap mode: it has been chosen, and goes to its partner.
    void join(IngredientPile& partner);
    // It has been joined, and now holds more.
    void take(int more);

private:
    std::optional<Vec2> landing_place() const override;
    bool may_pick_up() const override;
    void on_picked_up() override;
    void keep_in_sight() override;
    void on_dropped(bool hit) override;

    void show_count();
    Ref<IngredientPile> partner_near_drop(Ref<IngredientPile>* stranger) const;

    std::string type_;
    int count_;
    int spot_;
    bool busy_ = false;     // taking a partner; no other pile's release frees it
    bool leaving_ = false;  // full, and about to turn into its product
    Ref<IngredientPile> partner_;
    Timer leave_timer_{this, [this] { play("off"); }};
};

// A full pile turned into the dish's share, which flies to its line on the notepad.
class Product : public Actor {
    OBJECT_TYPE(Product, Actor, "merge_receipt_product");

    explicit Product(std::string type) : type_(std::move(type)) {}
    void on_create() override;
    void on_animation_end() override;
    void on_update() override;
    void on_path_end() override;

    const std::string& type() const { return type_; }

private:
    std::string type_;
    Vec2 from_;
    Vec2 to_;
    bool flying_ = false;
};

// Under each spot. It shows which pile is chosen, and which tap was refused.
class PileStand : public Actor {
    OBJECT_TYPE(PileStand, Actor, "merge_num_stand");

    void on_create() override;
    void show_chosen() { set_tint(green_tint); }
    void show_refused();
    void show_plain() { set_tint(white); }

private:
    static constexpr Colour green_tint = Colour::hex(0x8cf07a);
    static constexpr Colour red_tint = Colour::hex(0xff7a6e);

    void set_tint(Colour tint);
    Timer whiten_{this, [this] { set_tint(white); }};
};

// The puff of two piles becoming one.
class MergePuff : public Actor {
    OBJECT_TYPE(MergePuff, Actor, "merge_cloud");

    explicit MergePuff(bool finishing) : finishing_(finishing) {}
    void on_create() override;
    void on_animation_end() override { destroy(); }

private:
    bool finishing_;
};

// Points at the pile that the lesson asks for, swelling and shrinking.
class LessonArrow : public Actor {
    OBJECT_TYPE(LessonArrow, Actor, "merge_tutor_arrow");

    void on_create() override;
    void on_update() override;
    void dismiss() { smallest_ = dismissed_size; }

private:
    static constexpr double largest = 1.1;
    static constexpr double dismissed_size = 0.1;
    static constexpr double gone_below = 0.3;

    double step(double share) const;

    bool growing_ = true;
    double smallest_ = 0.9;
};

}  // namespace tt
