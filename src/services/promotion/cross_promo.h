#pragma once

#include "services/promotion/promo_figure.h"

namespace tt {

class PromoLibrary;

// Decides, for the whole run, when the menu may show the library's icon: every 5 s while nothing else offers a game.
class PromoControl : public Actor {
    OBJECT_TYPE(PromoControl, Actor, "quellan_control");

    PromoControl() { persistent = true; }
    void on_create() override;
    void on_room_start() override;

    // The icon has gone: the next poll comes after its pause.
    void poll_after(double frames) { poll_timer_.start(frames); }
    bool ready() const { return ready_; }

private:
    void poll();
    bool may_show() const;
    PromoLibrary& library() const;

    bool ready_ = false;
    Timer poll_timer_{this, &PromoControl::poll};
};

// The library's promo: it pops up, stays its life, and goes; a tap opens its link.
class CrossPromoIcon : public PromoFigure {
    OBJECT_TYPE(CrossPromoIcon, PromoFigure, "quellan_icon");

    void on_create() override;
    void on_room_end() override { destroy(); }
    void on_destroy() override;

private:
    void on_tapped() override;
    void on_hidden() override { destroy(); }

    double time_life_ = seconds(5);
    double time_pause_ = seconds(10);
    std::string url_;
    std::string bundle_;
    Timer life_timer_{this, &CrossPromoIcon::hide_now};
};

}  // namespace tt
