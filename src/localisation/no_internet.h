#pragma once

#include "core/overlays/dialog.h"

namespace tt {

// Tells for two seconds that something needs the network. Meanwhile it takes every touch.
class NoNetworkNotice : public Popup {
    OBJECT_TYPE(NoNetworkNotice, Popup, "no_internet");

    static constexpr Vec2 usual_place{512, 288};

    NoNetworkNotice() : Popup(Kind::no_network) {}
    void on_create() override;
    std::optional<Rect> box() const override { return game().view; }
    void on_press() override;
    void on_back_key() override { close_timer_.start(1); }
    void on_draw(Canvas& canvas) override;

private:
    void time_out();

    SpriteRef notice_;
    OwnedSprite text_top_;
    Timer life_timer_{this, &NoNetworkNotice::time_out};
    // Closing a frame later keeps the same press from reaching what lies behind.
    Timer close_timer_{this, &NoNetworkNotice::destroy};
};

}  // namespace tt
