#pragma once

#include <optional>
#include <vector>

#include "core/touch/touch.h"

namespace tt {

class CarouselCard;

// Where a shop's cards stand and what its carousel does differently from the others'.
struct CarouselLayout {
    std::vector<Vec2> spots;
    int middle_spot = 0;            // where the card that `position` names stands
    std::vector<double> hidden_xs;  // a card standing exactly here is not drawn
    std::optional<SoundSource> scroll_sound;
    bool one_card_held = false;  // a press lets go of every other card
};

// A row of cards on fixed spots that follows a drag, glides, snaps to a whole card and scrolls to a tapped side card.
// The card in the middle is the active one. It moves at the end of the frame, once the held card has told it the
// finger's move.
class ShopCarousel : public Actor {
    OBJECT_TYPE(ShopCarousel, Actor);

    explicit ShopCarousel(CarouselLayout layout) : layout_(std::move(layout)) {}
    void on_end_update() override;

    const CarouselLayout& layout() const { return layout_; }
    // Each card joins with its index, from 0.
    void add(Ref<CarouselCard> card);
    const std::vector<Ref<CarouselCard>>& cards() const { return cards_; }
    int last_index() const { return static_cast<int>(cards_.size()) - 1; }

    void scroll_to(int index) { move_to = index; }
    bool scrolling() const { return move_to.has_value(); }

    double position = 0;  // which card stands in the middle; fractional while moving
    double move = 0;      // this frame's
    double last_move = 0;
    std::optional<int> move_to;
    bool held = false;
    bool follows_drag = true;  // off, the row only scrolls to tapped cards

    Callback on_scroll_end;
    Callback on_card_press;    // the shop's hints stop
    Callback on_card_release;  // and start again

    static constexpr double drag_per_unit = 0.008;
    static constexpr double tap_reach = 12;

private:
    void scroll();
    void glide();
    void lay_out();
    Vec2 spot_at(double spot) const;

    CarouselLayout layout_;
    std::vector<Ref<CarouselCard>> cards_;
};

// A card of a carousel. A tap on a side card brings it to the middle; one on the middle card is the shop's.
class CarouselCard : public Touchable {
    OBJECT_TYPE(CarouselCard, Touchable);

    void on_press() override;
    void on_update() override;
    void on_global_release() override;

    // A tap on it while it stands in the middle.
    virtual void on_choose() {}
    void let_go() { held_ = false; }
    bool held() const { return held_; }

    int index = 0;
    bool active = false;  // in the middle
    Ref<ShopCarousel> carousel;

private:
    bool held_ = false;
    bool tap_ = false;
    Vec2 pressed_at_;
    double last_x_ = 0;
};

}  // namespace tt
