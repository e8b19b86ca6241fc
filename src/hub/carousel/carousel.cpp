/*
 * Moves a row of cards along fixed spots by one fractional position, counted in cards. Pressed
 * cards write the finger's movement into the carousel, and its end-of-update handler turns that
 * into a drag, a glide or a scroll before it places the cards. A release without much movement is
 * a tap, which chooses the active card or scrolls to another.
 */
#include "hub/carousel/carousel.h"

#include <algorithm>
#include <cmath>

namespace tt {
namespace {

constexpr double scroll_step = 0.15;  // cards a frame, times the distance limited to 1..6
constexpr double most_scroll_factor = 6;
constexpr double glide_factor = 0.72;
constexpr double least_glide = 0.1;
constexpr double most_glide = 10;
constexpr double glide_snap = 0.11;  // below this the glide gives way to a scroll to the next whole card
constexpr double middle_x = 512;
constexpr double middle_scale = 0.8;
constexpr double far_scale = 0.3;
constexpr double depth_per_scale = -100;

}  // namespace

void ShopCarousel::add(Ref<CarouselCard> card) {
    card->index = static_cast<int>(cards_.size());
    card->carousel = Ref<ShopCarousel>(this);
    cards_.push_back(std::move(card));
}

void ShopCarousel::on_end_update() {
    // A scroll under way wins over dragging and gliding; a press cancels it by clearing move_to.
    if (move_to) {
        scroll();
    } else if (held && follows_drag) {
        position = clamp(position + move, 0, last_index());
    } else if (follows_drag) {
        glide();
    }
    lay_out();
    // Kept for glide(), which slows the last movement down. Clearing move means a finger that
    // rests before letting go leaves 0, and the row snaps instead of flying on.
    last_move = move;
    move = 0;
}

void ShopCarousel::scroll() {
    const double distance = *move_to - position;
    // At a distance of 3 cards the step is 0.45, at 10 it is 0.9, and below 1 it stays 0.15, so
    // the end is reached and not merely approached.
    const double step = clamp(std::abs(distance), 1, most_scroll_factor) * scroll_step;
    position = std::abs(distance) <= step ? *move_to : position + std::copysign(step, distance);
    if (!equal(position, *move_to)) return;
    position = *move_to;
    // Cleared before the callback, so a scroll that the callback starts is not wiped out.
    move_to.reset();
    if (layout_.scroll_sound) play_sound(*layout_.scroll_sound);
    on_scroll_end();
}

// After a drag: a row let go still snaps to the nearest card, a flung one slows and ends on the next in its way.
void ShopCarousel::glide() {
    if (last_move == 0) {
        if (position != std::round(position)) scroll_to(static_cast<int>(std::round(position)));
        return;
    }
    move = std::copysign(clamp(std::abs(last_move * glide_factor), least_glide, most_glide), last_move);
    position = clamp(position + move, 0, last_index());
    // A last move of 0.15 shrinks to 0.108, under the limit, and the scroll takes over towards the
    // next whole card in the same direction.
    if (std::abs(move) < glide_snap) scroll_to(static_cast<int>(move > 0 ? std::ceil(position) : std::floor(position)));
}

void ShopCarousel::lay_out() {
    const long middle = std::lround(position);
    for (const auto& card : cards_) {
        if (!card) continue;
        card->active = card->index == middle;
        // With the middle at spot 3 and position 1.5, card 2 stands at 3.5, halfway between two
        // spots.
        card->position = spot_at(card->index + layout_.middle_spot - position);
        // At x 692 t is about 0.35, which gives a scale near 0.62 and a depth near -62. The middle
        // card gets -80 and so lies in front.
        const double t = clamp(std::abs(middle_x - card->position.x) / middle_x, 0, 1);
        card->scale = uniform(lerp(middle_scale, far_scale, t));
        card->depth = depth_per_scale * card->scale.x;
        card->visible = std::ranges::none_of(layout_.hidden_xs, [&](double x) { return card->position.x == x; });
    }
}

Vec2 ShopCarousel::spot_at(double spot) const {
    const double last = static_cast<double>(layout_.spots.size() - 1);
    // Cards beyond either end of the row gather on its last spot.
    spot = clamp(spot, 0, last);
    const auto below = static_cast<std::size_t>(std::floor(spot));
    const std::size_t above = std::min(below + 1, layout_.spots.size() - 1);
    const double share = spot - static_cast<double>(below);
    return layout_.spots[below] + (layout_.spots[above] - layout_.spots[below]) * share;
}

void CarouselCard::on_press() {
    if (held_ || !carousel) return;
    if (carousel->layout().one_card_held) {
        for (const auto& card : carousel->cards()) {
            if (card) card->let_go();
        }
    }
    carousel->on_card_press();
    carousel->move_to.reset();
    carousel->held = true;
    held_ = tap_ = true;
    pressed_at_ = finger_at;
    last_x_ = finger_at.x;
}

void CarouselCard::on_update() {
    if (!held_ || !carousel) return;
    // A finger moving left gives a positive move, which brings later cards to the middle.
    carousel->move = (last_x_ - finger_at.x) * ShopCarousel::drag_per_unit;
    last_x_ = finger_at.x;
    // Once the finger has strayed too far the press stays a drag, even if it returns.
    if (distance(pressed_at_, finger_at) > ShopCarousel::tap_reach) tap_ = false;
}

void CarouselCard::on_global_release() {
    // The exchange lets only the card that was held react, and only once for each press.
    if (!std::exchange(held_, false) || !carousel) return;
    carousel->held = false;
    if (tap_) {
        if (active) {
            on_choose();
        } else {
            carousel->scroll_to(index);
        }
    }
    // Tested again because on_choose runs other code in between.
    if (carousel) carousel->on_card_release();
}

}  // namespace tt
