#pragma once

#include "services/promotion/promo_figure.h"

namespace tt {

// The promo server's promo in the menu, from the cache: one game that is not on the device, shown for the list's time
// and shown again after its pause, until the menu is left.
class PromoButton : public PromoFigure {
    OBJECT_TYPE(PromoButton, PromoFigure, "quellan_carousel_btn");

    void on_create() override;
    void on_room_end() override { destroy(); }

    int chosen() const { return icon_numb_; }

private:
    void choose();
    void before_showing();
    void show_promo();
    void on_tapped() override;
    void on_hidden() override { wait_timer_.start(pause_); }
    void give_up_on_cache();
    bool is_installed(const std::string& link) const;

    std::string answer_;
    int icon_numb_ = -1;
    std::string icon_link_;
    double showing_time_ = 0;
    double pause_ = 0;
    Timer wait_timer_{this, &PromoButton::before_showing};
    Timer showing_timer_{this, [this] { hide_after_lap(); }};
};

}  // namespace tt
