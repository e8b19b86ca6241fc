#pragma once

#include <vector>

#include "shell/menu/card.h"

namespace tt {

// The row of level cards. It follows a finger, glides on after a flick and always comes to rest on a card.
// The menu's back key comes here too.
class Carousel : public Actor {
    OBJECT_TYPE(Carousel, Actor, "menu_carousel");

    // The first card if the room has none.
    int index_of(Room level) const;
    int centred_index() const { return static_cast<int>(round_even(pos_)); }
    bool is_at(int index) const { return equal(pos_, index); }
    void scroll_to(int index) { move_to_ = index; }

    // For the card under the finger.
    void grab();
    void drag(double cards) { movement_ = cards; }
    void release() { held_ = false; }

    void on_create() override;
    void on_end_update() override;
    void on_back_key() override;
    void on_destroy() override;

private:
    void make_cards();
    void scroll();
    void glide();
    void move_by(double cards);
    void place_cards();

    std::vector<Room> content_;
    std::vector<Ref<LevelCard>> cards_;
    double pos_ = 0;  // the index of the card in the middle; fractional between two cards
    std::optional<int> move_to_;
    double movement_ = 0;       // this frame's movement
    double last_movement_ = 0;  // the last frame's
    bool held_ = false;
};

}  // namespace tt
