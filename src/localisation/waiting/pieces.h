#pragma once

#include <string_view>

#include "core/touch/touch.h"

// What the two waiting scenes share.
namespace tt {

void build_forest(Game& game);
void build_field(Game& game);

constexpr double wait_back_depth = 9;
constexpr double wait_squirrel_depth = 8;
constexpr double wait_front_depth = 7;
constexpr double wait_back_scale = 1.1;
constexpr double wait_hint_delay = seconds(5);

// Anything that belongs to a waiting scene and goes with it.
class WaitPiece : public Touchable {
    OBJECT_TYPE(WaitPiece, Touchable);

protected:
    void report(std::string_view action, const EventWord& value) const;
};

// A backdrop or a foreground. With its touch on, it takes every press that nothing in front of it takes.
class WaitBackdrop : public WaitPiece {
    OBJECT_TYPE(WaitBackdrop, WaitPiece, "lang_back");

    WaitBackdrop(std::string_view slot_name, Vec2 art_scale, bool touchable = false);
    void on_create() override { set_sprite(slot(slot_name_)); }
    bool is_hit(Vec2 /*point*/) const override { return true; }

    // Plays that animation once, over the idle one.
    void react(std::string_view name);

private:
    std::string_view slot_name_;
    Timer reaction_timer_{this, [this] { skeleton().clear_track(1); }};
};

// An unseen square over something that is drawn in the backdrop.
class WaitPad : public WaitPiece {
    OBJECT_TYPE(WaitPad, WaitPiece);

    WaitPad(Ref<WaitBackdrop> backdrop, double pad_scale);
    void on_create() override { set_sprite(picture(Picture::pad)); }

protected:
    Ref<WaitBackdrop> backdrop_;
    int taps_ = 0;
};

// What the squirrels of both scenes report.
class WaitSquirrel : public WaitPiece {
    OBJECT_TYPE(WaitSquirrel, WaitPiece);

    void on_create() override;
    void on_destroy() override;

protected:
    void count_tap() { report("tap_squirrel", ++tapped_dance_); }

private:
    int tapped_dance_ = 0;
    double start_time_ = 0;  // milliseconds
};

}  // namespace tt
