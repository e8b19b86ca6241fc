/*
 * Draws a costume's card in the wardrobe and decides what a tap on it does. An owned costume is
 * put on, an affordable one is offered in a purchase dialog whose consent leads to `buy`, and a
 * dearer one gets a spoken line. Both `put_on` and `buy` end by showing the costume on the
 * squirrel and closing the wardrobe, which destroys the cards.
 */
#include <fmt/format.h>

#include "core/overlays/tap_blocker.h"
#include "core/sound/voices.h"
#include "core/text/text.h"
#include "hub/common/purchase_dialog.h"
#include "hub/common/visit_report.h"
#include "hub/showroom/showroom_parts.h"
#include "hub/showroom/showroom_tutorial.h"
#include "progress/prices.h"
#include "progress/shop.h"
#include "progress/shop_visit.h"

namespace tt {
namespace {

constexpr Colour price_brown = Colour::hex(0x75341b);
constexpr double niche_drop = 10;
constexpr Vec2 price_offset{-95, 160};
constexpr double price_scale = 0.8;
// The price sits on a round badge with a nut at its side, so that a child sees it is paid in nuts.
constexpr double badge_scale = 0.62;
constexpr Vec2 badge_nut_offset{34, 14};
constexpr double badge_nut_scale = 0.75;
constexpr double dialog_frame_scale = 1.3;

std::string costume_name(int costume) { return fmt::format("costum_{}", costume); }

}  // namespace

void CostumeCard::refresh() {
    owned = state<Shop>().owns_costume(costume);
    // An owned card keeps whatever price it had, since nothing draws or charges it any more.
    if (!owned) price = showroom_tutorial_runs(*this) ? tutorial_costume_price : costume_price(costume);
    set_sprite(slot(fmt::format("spr_costume_{}_1", costume)));
}

void CostumeCard::on_draw(Canvas& canvas) {
    // Offsets shrink with the card: at scale 0.5 the niche drops 5 instead of 10, and the price
    // sits 47.5 to the left instead of 95.
    const Vec2 at = position + Vec2{0, niche_drop * scale.y};
    const Look card_look{0, scale, 0, white, alpha};
    canvas.draw(slot(active ? "spr_niche_1" : "spr_niche_2"), at, card_look);
    canvas.draw(sprite(), at, card_look);
    canvas.draw(slot("spr_frame"), at, card_look);
    if (owned) return;
    const Vec2 price_at = position + price_offset * scale.x;
    canvas.draw(slot("spr_count_circle"), price_at, {0, scale * badge_scale, 0, white, alpha});
    canvas.draw(slot("spr_nut"), price_at + badge_nut_offset * scale.x, {0, scale * badge_nut_scale, 0, white, alpha});
    draw_text(game(), canvas, price_at, std::to_string(price),
              {.colour = price_brown, .scale = price_scale * scale.x, .alpha = alpha});
}

void CostumeCard::on_choose() {
    if (owned) {
        // Putting on her own fur would close the wardrobe with nothing bought, so the tutorial
        // ignores that card.
        if (costume != 0 || !showroom_tutorial_runs(*this)) put_on();
    } else if (state<Shop>().nuts_count() >= price) {
        offer();
    } else if (!exists<Voice>()) {
        play_voice("cg_shop_4");
    }
}

void CostumeCard::put_on() {
    // The choice is recorded first, so it holds even when there is no showroom to show it.
    state<Shop>().wear(costume);
    const auto showroom = find<Showroom>();
    if (!showroom) return;
    showroom->show_costume(costume);
    send_shop_behaviour(game(), {"goods_shop_showroom", costume_name(costume) + "+0"});
    showroom->close_wardrobe();
}

void CostumeCard::offer() {
    const auto dialog = open_purchase_dialog(game(), position,
                                             {.frame = slot("spr_niche_1"),
                                              .item = slot("spr_frame"),
                                              .plate = sprite(),
                                              .frame_scale = dialog_frame_scale,
                                              .on_ok = then(&CostumeCard::buy)});
    if (!dialog) return;
    // Every blocker but the dialog's own is told to fade, the tutorial's among them.
    for (const auto& blocker : all<TapBlocker>()) {
        if (blocker != dialog->blocker()) blocker->fade = true;
    }
    if (const auto tutorial = find<ShowroomTutorial>()) tutorial->dialog_opened(dialog);
}

// The nuts and the costume go into one save; then she wears it and the wardrobe closes.
void CostumeCard::buy() {
    auto& shop = state<Shop>();
    // A refused purchase leaves the card, the sounds and the reports untouched.
    if (!shop.buy_costume(costume, price)) return;
    owned = true;
    destroy_all<Voice>();
    play_sound(Streamed::costume_bought);
    metrics().session_pair(Family::shops, {"shop_clothes", fmt::format("spr_costume_{}_1", costume), "success"});
    auto& visit = state<ShopVisit>();
    ++visit.shop_purchases;
    // The room sets this to 0 on entry, so it gathers what the visit spends: costumes at 10 and 15
    // make 25.
    visit.shop_start_spent_nuts += price;
    send_shop_behaviour(game(), {"goods_shop_showroom", fmt::format("{}+{}", costume_name(costume), price)});
    const auto showroom = find<Showroom>();
    if (!showroom) return;
    showroom->show_costume(costume);
    // This destroys the cards, this one included, so steps that need its fields belong above.
    showroom->close_wardrobe();
    if (const auto tutorial = find<ShowroomTutorial>()) tutorial->costume_bought();
}

}  // namespace tt
