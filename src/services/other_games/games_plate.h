#pragma once

#include <optional>
#include <vector>

#include "core/touch/touch.h"
#include "services/other_games/games_library.h"

namespace tt {

class PlateGame;

// The plate that slides up above the games button with the icons of the maker's other games. More than three scroll
// slowly upward for ever, and a finger may drag them. Left untouched for a while, it closes by itself.
class GamesPlate : public Touchable {
    OBJECT_TYPE(GamesPlate, Touchable, "brisset_panel");

    static constexpr double icon_size = 80;
    static constexpr double icon_gap = 14;

    // Starts opening, or stands fully open `at_once`, and builds its games from the library.
    explicit GamesPlate(bool at_once = false);
    void on_create() override;
    void on_destroy() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    std::optional<Rect> box() const override { return plate(); }
    void on_press() override;
    void on_global_press() override;
    void on_global_release() override;
    bool awaits_touch() const override { return false; }

    void open();
    void close();
    // Fully open: it takes touches, and its games may be tapped.
    bool is_open() const { return touch_enabled; }
    bool is_moving() const { return opening_ || closing_; }
    bool is_held() const { return held_finger_ != no_finger; }
    // From now on that finger drags the plate, from where it is.
    void hold(int finger);

    Rect plate() const;
    const std::vector<Ref<PlateGame>>& games() const { return games_; }

private:
    static constexpr double edge = 15;  // how far the cut-out reaches past the plate, and how softly it fades
    static constexpr double start_below_top = 50;
    static constexpr double icon_first_from_top = 7;

    void build_games();
    void finish_opening();
    void move_edge();
    void scroll();
    void arm_closing() { close_timer_.start(close_after); }
    void close_if_idle();
    double button_top() const;
    Rect press_area() const;
    double finger_y() const;
    void draw_plate(Canvas& canvas) const;

    static constexpr double close_after = seconds(4);

    SpriteRef art_;
    bool at_once_ = false;
    bool opening_ = false;
    bool closing_ = false;
    double cut_top_ = 0;  // the top of the cut-out, which moves while it opens and closes
    int held_finger_ = no_finger;
    double finger_was_at_ = 0;
    std::vector<Ref<PlateGame>> games_;
    Timer close_timer_{this, &GamesPlate::close_if_idle};
};

// One game on the plate: its icon in a frame, seen only within the plate's cut-out. A tap opens its store page.
class PlateGame : public Touchable {
    OBJECT_TYPE(PlateGame, Touchable, "brisset_game");

    static constexpr double tap_reach = 10;  // a finger that moves further scrolls instead

    PlateGame(OtherGame game, OwnedSprite picture, double picture_scale, int number, Rect cut_out);
    void on_create() override;

    std::optional<Rect> box() const override { return Rect::around(position, size()); }
    bool is_hit(Vec2 point) const override { return box_contains(point) && cut_out_.contains(point); }
    void on_press() override;
    void on_global_release() override;
    void on_draw(Canvas& canvas) override;
    bool awaits_touch() const override { return false; }

    void set_cut_out_top(double top) { cut_out_.top = top; }
    const OtherGame& about() const { return game_; }
    bool held() const { return held_; }

private:
    static constexpr double frame_margin = 5;
    static constexpr double install_check = 15;

    void click();
    void check_installed();

    OtherGame game_;
    OwnedSprite picture_;
    int number_ = 0;
    Rect cut_out_;
    bool held_ = false;
    Vec2 pressed_at_;
    bool opened_ = false;
    SpriteRef frame_;
    Vec2 frame_scale_;
    Timer install_timer_{this, &PlateGame::check_installed};
};

}  // namespace tt
