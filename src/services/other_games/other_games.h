#pragma once

#include "core/buttons/buttons.h"

namespace tt {

// Whether the games button is in the menu, which keeps the cross-promotion icon away.
bool other_games_shown(Game& game);

// Decides, for the whole run, when the menu may show the games button: only while the cross-promotion has nothing.
class OtherGamesWatcher : public Actor {
    OBJECT_TYPE(OtherGamesWatcher, Actor, "brisset_control");

    static constexpr double poll_period = seconds(5);

    OtherGamesWatcher() { persistent = true; }
    void on_create() override;
    void on_room_start() override { poll_timer_.start(after_room_start); }

    // After the last game has been installed.
    void poll_later() { poll_timer_.start(poll_period); }

private:
    static constexpr double after_room_start = 2;
    static constexpr double after_ready = seconds(2);

    void poll();
    bool button_is_due() const;

    bool ready_ = false;
    Timer poll_timer_{this, &OtherGamesWatcher::poll};
};

// The menu's "games" button at the lower right, which slides the plate of other games up and down.
class OtherGamesButton : public SqueezeButton {
    OBJECT_TYPE(OtherGamesButton, SqueezeButton, "btn_brisset");

    static constexpr Vec2 place{955, 444};
    static constexpr double usual_depth = -99;

    OtherGamesButton();
    void on_create() override;
    void on_click() override;

    // Brings the plate back fully open next frame, rebuilt from the library.
    void reopen_plate() { reopen_timer_.start(1); }

private:
    Timer reopen_timer_{this, &OtherGamesButton::open_plate_at_once};
    void open_plate_at_once();
};

}  // namespace tt
