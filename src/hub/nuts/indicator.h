#pragma once

#include "core/touch/touch.h"

namespace tt {

// The nut counter that hangs from the top edge. A tap lets it down or draws it up, and it goes up by itself.
class NutCounter : public Touchable {
    OBJECT_TYPE(NutCounter, Touchable, "nuts_indicator");

    NutCounter() { depth = corner_widget_depth; }
    void on_create() override;
    void on_press() override { toggle(); }
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    // With its sound; once open, it closes again by itself.
    void toggle();
    // Where flying nuts land.
    Vec2 basket() const;
    // Raises the shown number, but never above what the child owns.
    void show_more(int nuts);

    bool open = true;
    bool move = false;  // sliding to where `open` says
    Timer close_timer{this, &NutCounter::toggle};
    double bottom_position = 0;
    double top_position = 0;

    // A reward that is paid at once turns this off, and counts up with `show_more` as its nuts arrive.
    bool draw_actual_amount_of_nuts = true;
    int nuts_amount = 0;  // shown

protected:
    void hang_at(double y);

private:
    SpriteRef shadow_;
    SoundHandle moving_sound_;
};

// The counter of the reward screens: it drops in, takes no touches and stays until it is told to go.
class RewardNutCounter : public NutCounter {
    OBJECT_TYPE(RewardNutCounter, NutCounter, "daily_reward_nuts_indicator");

    void on_create() override;
    void on_update() override;

    void pop_out() { leaving_ = true; }

private:
    double bump();

    double start_y_ = 0;
    int counted_ = 0;
    double bump_frame_ = 0;
    bool leaving_ = false;
};

}  // namespace tt
