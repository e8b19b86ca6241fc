#include "levels/numbers/clock/dial.h"

#include <algorithm>

#include "core/hints/hands.h"
#include "core/touch/touch.h"
#include "core/view/camera.h"

namespace tt {
namespace {

constexpr int last_hour_by_finger = 11;
constexpr int full_turn = 12;
constexpr double degrees_an_hour = 30;
constexpr double hours_a_frame = 0.1;
constexpr double fade_step = 0.1;

// The camera closes in on the clock with the house and the shelf beside it, which hold numbers too. Below, the view
// ends above the dresser or, where the screen is too tall for that, below the toys on the floor, so that no number is
// cut at its edge.
constexpr double zoomed_middle = 462;
constexpr double clock_and_neighbours = 666;  // from the house's wall to the shelf's end
constexpr double narrowest = 600;             // from the 14 to the 13, and a little more
constexpr double above_dresser = 300;
constexpr double room_top = -128;
constexpr double above_clock = -40;
constexpr double below_toys = 490;
constexpr double zoom_speed = 5;  // doubling on the way

// The disc veils the numbers until the hands have reached them.
constexpr double disc_depth = -1;
constexpr double line_depth = -2;
constexpr double reached_depth = -3;

constexpr Vec2 disc_place{477, 128};
constexpr double sector_start = 4.71;  // a hair before twelve o'clock, so that the sector starts empty and not full
constexpr Vec2 line_pivot{11, 333};
constexpr double line_scale = 0.45;
constexpr double dial_height_to_width = 0.74;
constexpr Vec2 right_arrow_place{656, 78};
constexpr Vec2 left_arrow_place{322, 228};

constexpr Rect grip_area{-50, -125, 50, 45};  // about the pin, with the hands at twelve
constexpr double first_hint_delay = seconds(7);
constexpr double hint_delay = seconds(5);
constexpr double hint_scale = 0.5;
constexpr std::array<Vec2, full_turn + 1> hour_spots{{{479, 42},
                                                      {532, 57},
                                                      {569, 81},
                                                      {592, 129},
                                                      {569, 173},
                                                      {524, 195},
                                                      {478, 202},
                                                      {434, 197},
                                                      {391, 177},
                                                      {362, 142},
                                                      {386, 94},
                                                      {425, 62},
                                                      {478, 51}}};

Rect zoomed_view(Vec2 view_size) {
    const double width_per_height = view_size.x / view_size.y;
    const auto centred = [&](double top, double height) {
        const double width = height * width_per_height;
        return Rect::at({zoomed_middle - width / 2, top}, {width, height});
    };
    const double height = std::min(clock_and_neighbours / width_per_height, above_dresser - room_top);
    if (height * width_per_height >= narrowest) return centred(above_dresser - height, height);
    return centred(above_clock, below_toys - above_clock);
}

// It carries the view's top left corner along its path, and the home button with it.
class ClockZoom : public Actor {
    OBJECT_TYPE(ClockZoom, Actor);

    void on_create() override {
        start_size_ = game().view.size();
        const Rect target = zoomed_view(start_size_);
        zoom_ = target.width() / start_size_.x;
        start_path(Path::straight({{game().view.top_left(), 100}, {target.top_left(), 200}}), zoom_speed);
    }
    void on_end_update() override {
        game().view = Rect::at(position, start_size_ * lerp(1, zoom_, path_run ? path_run->share : 1));
        hold_widgets_on_screen(game());
        if (!on_path()) destroy();
    }

private:
    Vec2 start_size_;
    double zoom_ = 1;
};

// Shows which way to turn.
class TurnArrow : public Actor {
    OBJECT_TYPE(TurnArrow, Actor);

    explicit TurnArrow(SpriteRef image) : image_(std::move(image)) {}
    void on_create() override {
        set_sprite(image_);
        scale = uniform(clock_art_scale);
        alpha = 0;
    }
    void on_update() override { alpha = approach(alpha, 1, fade_step); }

private:
    SpriteRef image_;
};

const TypeName<TurnArrow> right_turn_arrow{"g13_arrow_r"};
const TypeName<TurnArrow> left_turn_arrow{"g13_arrow_l"};

// The edge of the yellow sector. It glides after the hands, and they may go no further until it has caught up.
class SectorEdge : public Actor {
    OBJECT_TYPE(SectorEdge, Actor, "g13_line");

    void on_create() override {
        set_sprite(slot("spr_g13_line"));
        sprite()->set_origin(line_pivot);
        reach_rim();
    }

    void on_update() override {
        if (at_least(hour_, target_hour)) return;
        hour_ = approach(hour_, target_hour, hours_a_frame);
        angle = std::max(360 - degrees_an_hour * hour_, hour_);  // short of a full turn, which would empty the sector
        reach_rim();
        if (equal(hour_, target_hour)) when_arrived();
    }

    int target_hour = 0;  // the hour that it is heading for
    Callback when_arrived;

private:
    void reach_rim() {
        const double from_upright = std::abs(std::remainder(angle, 180));
        scale = Vec2{1, lerp(dial_height_to_width, 1, from_upright / 90)} * line_scale;
    }

    double hour_ = 0;
};

// The disc over the dial: white, and yellow from twelve o'clock to the line.
class DialDisc : public Actor {
    OBJECT_TYPE(DialDisc, Actor, "g13_cbg");

    explicit DialDisc(Ref<SectorEdge> line) : line_(std::move(line)) {}

    void on_create() override {
        set_sprite(slot("spr_g13_white_d"));
        scale = uniform(clock_art_scale);
        alpha = 0;
    }

    void on_update() override {
        alpha = approach(alpha, hide ? 0 : 1, fade_step);
        if (alpha > 0) return;
        line_.destroy();
        destroy();
        when_gone();
    }

    void on_draw(Canvas& canvas) override {
        safe_draw_self(canvas);
        const double sector_end = radians(std::fmod(360 + 270 - line_->angle, 360));
        const auto sector = canvas.with(SectorClip{position, sector_start, sector_end});
        canvas.draw(slot("spr_g13_yellow_d"), position, {.scale = scale});
    }

    bool hide = false;
    Callback when_gone;

private:
    Ref<SectorEdge> line_;
};

// The unseen grip on the hands. While the finger is ahead of them it draws them on, one hour at a time.
class HandsGrip : public Touchable {
    OBJECT_TYPE(HandsGrip, Touchable, "g13_arwp");

    explicit HandsGrip(DialSetup setup) : setup_(std::move(setup)) { alpha = 0; }

    void on_create() override {
        line_ = create<SectorEdge>(position, line_depth);
        line_->when_arrived = then(&HandsGrip::open_next_hour);
        disc_ = create<DialDisc>(disc_place, disc_depth, line_);
        disc_->when_gone = setup_.when_set;
        idle_hint_timer.start(first_hint_delay);
    }

    std::optional<Rect> box() const override {
        Quad corners = grip_area.corners();
        for (Vec2& corner : corners) corner = position + rotated(corner, angle);
        return Rect::enclosing(corners);
    }

    void on_press() override {
        stop_hints();
        held_ = true;
        std::exchange(setup_.when_first_touched, {})();
    }

    void on_global_release() override {
        if (std::exchange(held_, false)) idle_hint_timer.start(hint_delay);
    }

    void on_update() override {
        if (held_ && finger_is_ahead()) turn();
        if (line_) setup_.hands->point(line_->target_hour == full_turn ? line_->angle : angle);
    }

    void on_idle() override {
        show_path_hand({hour_spots.begin() + furthest_hour_ - 1, hour_spots.end()})->scale = uniform(hint_scale);
        idle_hint_timer.start(hint_delay);
    }

private:
    bool finger_is_ahead() const { return less(angle_difference(direction_to(position, finger_at) - 90, angle), 0); }

    void turn() {
        angle = -degrees_an_hour * furthest_hour_;
        line_->target_hour = furthest_hour_;
        if (settings().sound && !effect_is_playing(Sound::hands_move)) {
            play_sound(Sound::hands_move);
            vibrate_in_pattern("0,12,18,32,20");
        }
        each<ClockNumber>([&](ClockNumber& number) {
            if (number.value == furthest_hour_ || (number.value == 0 && furthest_hour_ == 10))
                number.depth = reached_depth;
        });
    }

    void open_next_hour() {
        if (line_->target_hour < last_hour_by_finger) {
            ++furthest_hour_;
        } else if (line_->target_hour == last_hour_by_finger) {
            line_->target_hour = full_turn;
            touch_enabled = held_ = false;
        } else {
            disc_->hide = true;
            destroy_all<TurnArrow>();
            stop_hints();
        }
    }

    DialSetup setup_;
    Ref<SectorEdge> line_;
    Ref<DialDisc> disc_;
    int furthest_hour_ = 1;  // the furthest hour that the hands may go to now
    bool held_ = false;
};

}  // namespace

void create_dial(Game& game, const DialSetup& setup) {
    const auto& sprites = game.state<Sprites>();
    game.create<ClockZoom>();
    game.create<HandsGrip>(clock_centre, {}, setup);
    game.create(right_turn_arrow, right_arrow_place, line_depth, sprites.slot("spr_g13_arrow_r"));
    game.create(left_turn_arrow, left_arrow_place, line_depth, sprites.slot("spr_g13_arrow_l"));
}

}  // namespace tt
