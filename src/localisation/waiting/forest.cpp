// The squirrel peeps out of one of two holes. Tapped, she leaps out to dance, dives back in and comes up in the other.

#include <array>

#include "localisation/waiting/pieces.h"

namespace tt {
namespace {

struct Hole {
    std::string_view idle;
    std::string_view jump;
    std::string_view tap_action;
    Vec2 inside;  // where she is while out of sight
    Vec2 hint;
};
constexpr std::array<Hole, 2> holes{{
    {"idle_1", "action_jump_1", "tap_num_first", {430, 370}, {255, 300}},
    {"idle_2", "action_jump_2", "tap_num_second", {630, 370}, {800, 280}},
}};

// The climb out of either hole ends here. The points inside the holes lie 100 to each side, at 430
// and 630.
constexpr Vec2 peeping_place{530, 256};
constexpr double climb_speed = 10;
constexpr Rect above_ground{133, 0, 845, 451};
// The frames of a jump between which she is out in the open.
constexpr double leaps_out = 10;
constexpr double leaps_back = 164;
constexpr double is_back = 180;

// Moves through four stages: a tap turns peeping into dancing, the end of the jump starts the
// dive, the end of that path starts the rise in the other hole, and the end of the climb returns
// to peeping. The handlers tell events apart by the stage, so it has to be set before the next
// animation or path can end.
class ForestSquirrel : public WaitSquirrel {
    OBJECT_TYPE(ForestSquirrel, WaitSquirrel, "lang_squirrel");

    void on_create() override {
        Base::on_create();
        play("action_1");
    }

    void on_press() override {
        // Taps during the dance are only counted, and taps while she dives or rises are ignored.
        // The stage is already peeping during "action_1", so a tap can cut her entrance short.
        if (stage_ == Stage::dancing) {
            play_sound(Streamed::wait_giggle);
            count_tap();
        } else if (stage_ == Stage::peeping) {
            stage_ = Stage::dancing;
            stop_hints();
            play(hole().jump);
            play_sound(Streamed::wait_giggle);
            report(hole().tap_action, ++taps_[hole_]);
        }
    }

    void on_update() override {
        if (stage_ == Stage::dancing && (crossed_frame(leaps_out) || crossed_frame(leaps_back)))
            play_sound(Sound::jump);
    }

    void on_animation_end() override {
        if (animation() == "action_1") {
            play(hole().idle);
            idle_hint_timer.start(seconds(3));
        } else if (stage_ == Stage::dancing) {
            stage_ = Stage::diving;
            play(hole().idle);
            follow_smooth_path(climb_speed, {hole().inside});
        }
    }

    void on_path_end() override {
        // The dive and the climb both end in this handler, and the stage tells them apart.
        if (stage_ == Stage::diving) return cross_underground();
        stage_ = Stage::peeping;
        idle_hint_timer.start(wait_hint_delay);
    }

    void on_idle() override {
        show_tap_hand(hole().hint);
        idle_hint_timer.start(wait_hint_delay);
    }

    void on_draw(Canvas& canvas) override {
        Rect seen = above_ground;
        // The lower edge opens only between the two frames: at frame 50 she is drawn down to
        // ref_height, and at 185 she is cut off at the ground again.
        if (stage_ == Stage::dancing && frame() > leaps_out && frame() < is_back) seen.bottom = ref_height;
        // The clip is held in a variable so that it lasts until she is drawn.
        const auto clipped = canvas.with(Clip{seen});
        safe_draw_self(canvas);
    }

    void on_destroy() override {
        for (std::size_t i = 0; i < holes.size(); ++i) {
            // on_press() reports a hole only when she is tapped there, so an untouched one gets
            // its 0 here.
            if (taps_[i] == 0) report(holes[i].tap_action, 0);
        }
        Base::on_destroy();
    }

private:
    enum class Stage { peeping, dancing, diving, rising };

    const Hole& hole() const { return holes[hole_]; }

    void cross_underground() {
        stage_ = Stage::rising;
        visible = false;
        // Turns 0 into 1 and 1 into 0, which works for two holes only. From here on hole() means
        // the new one, so the position and the idle animation must be set after this.
        hole_ = 1 - hole_;
        position = hole().inside;
        play(hole().idle);
        rise_timer_.start(seconds(1));
    }

    void rise() {
        visible = true;
        play_sound(Streamed::wait_peep);
        follow_smooth_path(climb_speed, {peeping_place});
    }

    Stage stage_ = Stage::peeping;
    std::size_t hole_ = 0;
    std::array<int, holes.size()> taps_{};
    Timer rise_timer_{this, &ForestSquirrel::rise};
};

class OwlPad : public WaitPad {
    OBJECT_TYPE(OwlPad, WaitPad, "lang_owl_podklad");

    using WaitPad::WaitPad;
    void on_press() override {
        backdrop_->react("hoot");
        play_sound(Streamed::wait_owl);
        report("tap_owl", ++taps_);
    }
};

}  // namespace

// The owl's pad makes the backdrop react, so the backdrop has to exist first.
void build_forest(Game& game) {
    const auto backdrop =
        game.create<WaitBackdrop>({522, 280}, wait_back_depth, "spr_download_background_1", uniform(wait_back_scale));
    game.create<OwlPad>({220, 50}, wait_front_depth, backdrop, 40);
    game.create<WaitBackdrop>({530, 270}, wait_front_depth, "spr_download_foreground_1", Vec2{1, 1.05});
    game.create<ForestSquirrel>({530, 270}, wait_squirrel_depth);
}

}  // namespace tt
