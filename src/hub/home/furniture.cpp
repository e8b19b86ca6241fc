/*
 * Shows the home's furniture and sells new looks for it. A tap on a FurniturePiece asks HubHome to
 * zoom in, and HubHome then opens a VariantFrame for each new look, with a CartButton under those
 * not yet owned. A tap on the frame or its cart leads to buy(), whose dialog calls
 * complete_purchase(); that records the look in Shop and puts it on the piece through
 * choose_or_buy(). Frames and carts don't vanish at once: HubHome marks the frames as leaving, and
 * they fade out and then destroy themselves and their carts.
 */
#include "hub/home/furniture.h"

#include <fmt/format.h>

#include "core/scenery/animations.h"
#include "core/text/text.h"
#include "hub/common/fading.h"
#include "hub/common/purchase_dialog.h"
#include "hub/common/visit_report.h"
#include "hub/home/home.h"
#include "hub/home/tutorial.h"
#include "progress/prices.h"
#include "progress/shop.h"
#include "progress/shop_visit.h"

namespace tt {
namespace {

constexpr double outline_offset = 3;
constexpr int tutorial_price = 10;
constexpr double middle_frame_drop = 12.7 * 2;  // in frame units
constexpr double cart_offset = 90;              // from the frame's middle, in frame units
constexpr double price_text_scale = 1.5;
constexpr double developer_dot_radius = 3;
constexpr Colour developer_red{255, 0, 0};
constexpr Colour price_colour{131, 51, 0};
// The lamp answers only on its shade and pole, in pixels from its first look's top left corner.
constexpr Rect lamp_touch_area{100, 0, 250, 240};

// These types are touched by the exact shape of the look they were created with, whatever look
// they show later.
bool keeps_first_mask(std::string_view type) {
    return type == "spr_plaid_" || type == "spr_curtain_" || type == "spr_pillow_";
}

const FurnitureRow& row_of(int row) { return furniture_rows.at(static_cast<std::size_t>(row)); }

bool tutorial_prices(const Instance& anyone) {
    const auto tutorial = anyone.find<FurnitureTutorial>();
    return tutorial && !tutorial->finished;
}

}  // namespace

// Look 0 is the old one and is not for sale, so the count starts at 1.
std::vector<int> looks_to_buy(const Shop& shop, int row) {
    std::vector<int> looks;
    for (int look = 1; look <= furniture_variants; ++look) {
        if (!shop.owns_furniture(row_of(row).type, look)) looks.push_back(look);
    }
    return looks;
}

std::vector<int> furniture_rows_to_suggest(const Shop& shop) {
    std::array<std::vector<int>, furniture_variants> by_looks_bought;
    for (const int row : wish_order) {
        const auto left = looks_to_buy(shop, row);
        // A finished piece has to be skipped here: with nothing left its index below would be one
        // past the last group.
        if (left.empty() || furniture_price(row_of(row).type) > shop.nuts_count()) continue;
        // The index is the number of looks bought: with one of three bought, two are left and the
        // row goes to group 1. Rows keep the wish order within a group.
        by_looks_bought[static_cast<std::size_t>(furniture_variants) - left.size()].push_back(row);
    }
    for (auto& rows : by_looks_bought) {
        if (!rows.empty()) return rows;
    }
    return {};
}

std::string look_picture_name(std::string_view type, int look) { return fmt::format("{}{}", type, look); }

std::string look_picture_path(std::string_view type, int look) {
    constexpr const char* folders[] = {"sd/rm_hub_assets/old_items/", "sd/mg_19_assets/1st_variant/",
                                       "sd/mg_19_assets/2nd_variant/", "sd/mg_19_assets/3rd_variant/"};
    // The look is the index of the folder, so it must be from 0 to 3. Look 2 of spr_sofa_ gives
    // sd/mg_19_assets/2nd_variant/spr_sofa_2.png.
    return fmt::format("{}{}{}.png", folders[look], type, look);
}

void FurniturePiece::on_create() {
    const FurnitureRow& my = row_of(row);
    depth = my.depth;
    // The clamp keeps a stored choice within the looks that have a picture folder.
    show_look(static_cast<int>(clamp(state<Shop>().chosen_furniture(my.type), 0, furniture_variants)));
}

void FurniturePiece::show_look(int new_look) {
    const std::string_view type = row_of(row).type;
    shown_look = new_look;
    const SpriteRef picture = load_sprite(look_picture_name(type, new_look), look_picture_path(type, new_look));
    // Runs once, for the look shown at creation. Later looks change the picture but neither the
    // mask nor the corner that the lamp's touch area is measured from.
    if (!first_picture_) {
        first_picture_ = picture;
        if (keeps_first_mask(type)) {
            mask = picture;
            precise_hit = true;
        }
    }
    set_sprite(picture);
}

void FurniturePiece::shine() {
    const FurnitureRow& my = row_of(row);
    const auto effect = create<OneShotAnimation>(
        my.shine, depth - 1,
        OneShot{.sprite = load_sprite("spr_shine_anim", "sd/rm_hub_assets/visual_effects/effect_new.json"),
                .animation_names = {"action"}});
    effect->scale = uniform(my.shine_scale);
}

void FurniturePiece::on_update() { fade_step(*this, fade); }

bool FurniturePiece::is_hit(Vec2 point) const {
    if (row_of(row).type != "spr_lamp_" || !first_picture_) return Touchable::is_hit(point);
    const Vec2 top_left = position - first_picture_->origin();
    return lamp_touch_area.moved(top_left).contains(point);
}

void FurniturePiece::on_press() {
    const auto home = find<HubHome>();
    if (!home) return;
    if (!busy) return home->zoom_on(row);
    auto& visit = state<ShopVisit>();
    // The flag limits the report of taps outside the furniture mode to one until it is set back to
    // 0.
    if (!home->in_furniture_mode() && visit.inter_item_tapped_when_disabled == 0) {
        visit.inter_item_tapped_when_disabled = 1;
        send_shop_entry(game(), {"tap_items"});
    }
}

void FurniturePiece::on_draw(Canvas& canvas) {
    const bool outlined = touch_enabled && !busy && !(row_of(row).type == "spr_books_" && shown_look == 0);
    if (outlined) {
        // The lamp's new looks have an outline picture of their own; other pieces use their
        // current picture as the outline.
        const SpriteRef outline =
            row_of(row).type == "spr_lamp_" && shown_look > 0 ? slot("spr_lamp_outline") : sprite();
        const auto flat = canvas.with(FlatColour{white});
        // Four white copies, each shifted 3 along both axes, leave a rim around the piece drawn
        // over them. The flat colour ends with this block, so the piece keeps its own colours.
        for (const Vec2 shift : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
            canvas.draw(outline, position + shift * outline_offset, look());
        }
    }
    safe_draw_self(canvas);
    if (!game().developer_aids()) return;
    draw_outline_box(canvas, developer_red);
    canvas.fill_circle(position, developer_dot_radius, {developer_red});
}

void VariantFrame::on_create() {
    const std::string_view type = row_of(row).type;
    const std::string icon = fmt::format("{}icon_{}", type, variant);
    set_sprite(slot(fmt::format("spr_frame_icon_{}", variant)));
    item_ = load_sprite(
        icon, fmt::format("sd/rm_hub_assets/interrior_items/var_{}/{}{}.png", variant, type.substr(4), variant));
    focus_mark_ = slot(fmt::format("spr_frame_icon_{}_focus", variant));
    scale = uniform(0.5 * zoom_);
    // Must come before the cart is placed, which is measured from the final position. At zoom 0.5
    // the scale is 0.25 and the drop 25.4 * 0.25 = 6.35.
    if (variant == 2) position.y += middle_frame_drop * scale.y;
    start_position = position;
    const Shop& shop = state<Shop>();
    // The price is settled once, at creation, and the same value is shown, checked and paid, even
    // if the tutorial finishes meanwhile.
    price = tutorial_prices(*this) ? tutorial_price : furniture_price(type);
    purchased = shop.owns_furniture(type, variant);
    if (!purchased) {
        cart = create<CartButton>(position + Vec2{cart_offset * scale.x, size().y / 2}, depth - 1,
                                  Ref<VariantFrame>(this));
        cart->scale = uniform(zoom_);
    }
    focus = shop.chosen_furniture(type) == variant;
}

void VariantFrame::on_update() {
    if (fade_step(*this, leaving)) {
        cart.destroy();
        destroy();
    }
}

HubHome* VariantFrame::home() const {
    const auto found = find<HubHome>();
    return found ? found.get() : nullptr;
}

void VariantFrame::on_press() {
    if (leaving || !fully_shown(*this) || exists<ShopPurchaseDialog>()) return;
    take_focus();
    play_click();
    choose_or_buy();
    // Only a look already owned is reported here, hence the price of 0. For any other,
    // choose_or_buy() has merely asked, and complete_purchase() reports the sale.
    if (purchased) {
        send_shop_behaviour(game(), {"goods_shop_interrior", look_picture_name(row_of(row).type, variant) + "+0"});
    }
}

void VariantFrame::buy() {
    if (purchased || leaving || exists<ShopPurchaseDialog>()) return;
    // Having exactly the price is enough: 10 nuts buy a look for 10 and leave 0.
    if (state<Shop>().nuts_count() - price >= 0) {
        open_purchase_dialog(
            game(), position,
            {.frame = sprite(), .item = item_, .variant = variant, .on_ok = then(&VariantFrame::complete_purchase)});
    } else if (HubHome* hub = home()) {
        hub->say_nuts_are_short();
    }
    take_focus();
    if (const auto tutorial = find<FurnitureTutorial>()) tutorial->on_buy_attempt();
}

// Clears the mark on all frames before setting its own, so one frame at most is in focus. Hints
// stop and their idle wait starts again, since the child has just acted.
void VariantFrame::take_focus() {
    stop_hints();
    if (HubHome* hub = home()) hub->rearm_hints();
    each<VariantFrame>([](VariantFrame& frame) { frame.focus = false; });
    focus = true;
}

void VariantFrame::choose_or_buy() {
    if (!purchased) return buy();
    const std::string_view type = row_of(row).type;
    each<FurniturePiece>([&](FurniturePiece& piece) {
        if (row_of(piece.row).type != type) return;
        piece.show_look(variant);
        piece.shine();
    });
    state<Shop>().choose_furniture(type, variant);
    // Stepping back only marks the frames as leaving, so callers may still use this one
    // afterwards.
    if (HubHome* hub = home()) hub->step_back();
}

void VariantFrame::complete_purchase() {
    const std::string_view type = row_of(row).type;
    // If the shop refuses the sale, the frame keeps its cart and nothing is reported.
    if (!state<Shop>().buy_furniture(type, variant, price)) return;
    cart.destroy();
    // Has to be set before choose_or_buy(), which would otherwise go back to buying instead of
    // showing the look.
    purchased = true;
    const std::string bought = look_picture_name(type, variant);
    metrics().session_pair(Family::shops, {"shop_furniture", bought, "success"});
    send_shop_behaviour(game(), {"goods_shop_interrior", fmt::format("{}+{}", bought, price)});
    auto& visit = state<ShopVisit>();
    ++visit.shop_purchases;
    visit.shop_start_spent_nuts += price;
    choose_or_buy();
    if (const auto tutorial = find<FurnitureTutorial>()) tutorial->on_bought();
}

void VariantFrame::on_draw(Canvas& canvas) {
    const Look shown = look();
    safe_draw_self(canvas);
    if (focus) canvas.draw(focus_mark_, position, shown);
    canvas.draw(item_, position, shown);
    if (purchased) return;
    // The nut and price mirror the cart: equally far from the middle, on the other side.
    const Vec2 nut_place = position + Vec2{-cart_offset * scale.x, size().y / 2};
    canvas.draw(slot("spr_nut"), nut_place, {.scale = scale * 2, .alpha = alpha});
    draw_text(game(), canvas, nut_place, std::to_string(price),
              {.colour = price_colour, .scale = scale.x * price_text_scale, .alpha = alpha});
}

void CartButton::on_create() {
    snap_to_view_edge = false;
    set_sprites(slot("spr_cart"), slot("spr_cart_pressed"));
}

void CartButton::on_update() {
    PictureButton::on_update();
    // The button's own update runs first, so the frame's alpha has the last word and both fade
    // together. A cart whose frame is gone removes itself.
    if (!frame_) return destroy();
    alpha = frame_->alpha;
}

void CartButton::on_press() {
    if (fully_shown(*this) && !exists<ShopPurchaseDialog>()) PictureButton::on_press();
}

void CartButton::on_click() {
    if (frame_) frame_->buy();
}

}  // namespace tt
