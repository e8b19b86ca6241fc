#pragma once

#include <vector>

#include "core/buttons/buttons.h"
#include "hub/home/furniture_table.h"

namespace tt {

class Shop;
class HubHome;
class VariantFrame;

// The rows that a hint or a wish may suggest now: of those the child can pay for and has not finished, the ones with
// the fewest new looks bought.
std::vector<int> furniture_rows_to_suggest(const Shop& shop);
// The looks of a piece not yet bought.
std::vector<int> looks_to_buy(const Shop& shop, int row);
std::string look_picture_path(std::string_view type, int look);
std::string look_picture_name(std::string_view type, int look);

// One piece of the home in its chosen look. In the furniture mode it is outlined, and a tap zooms on it.
class FurniturePiece : public Touchable {
    OBJECT_TYPE(FurniturePiece, Touchable, "hub_inter_item");

    explicit FurniturePiece(int row) : row(row) {}
    void on_create() override;
    void on_update() override;
    void on_press() override;
    void on_draw(Canvas& canvas) override;
    bool is_hit(Vec2 point) const override;
    bool awaits_touch() const override { return !busy && Touchable::awaits_touch(); }

    void show_look(int new_look);
    void shine();

    const int row;
    int shown_look = 0;
    bool busy = true;  // outside the furniture mode
    bool fade = false;

private:
    SpriteRef first_picture_;  // some pieces keep its touch area in every look
};

// One of the three new looks of a zoomed piece, with its price and cart until it is bought.
class VariantFrame : public Touchable {
    OBJECT_TYPE(VariantFrame, Touchable, "hub_inter_frame");

    VariantFrame(int row, int variant, double zoom) : row(row), variant(variant), zoom_(zoom) { alpha = 0; }
    void on_create() override;
    void on_update() override;
    void on_press() override;
    void on_draw(Canvas& canvas) override;

    void buy();
    void take_focus();

    const int row;
    const int variant;
    int price = 0;
    bool purchased = false;
    bool focus = false;
    bool leaving = false;
    Ref<class CartButton> cart;

private:
    void choose_or_buy();
    void complete_purchase();
    HubHome* home() const;

    double zoom_;
    SpriteRef item_;
    SpriteRef focus_mark_;
};

// Another way to buy a frame's look.
class CartButton : public PictureButton {
    OBJECT_TYPE(CartButton, PictureButton, "hub_cart_btn");

    explicit CartButton(Ref<VariantFrame> frame) : frame_(std::move(frame)) { alpha = 0; }
    void on_create() override;
    void on_update() override;
    void on_press() override;
    void on_click() override;

    bool leaving = false;

private:
    Ref<VariantFrame> frame_;
};

}  // namespace tt
