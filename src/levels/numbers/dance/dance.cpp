/*
 * Fills a room with dancing numbers and opens the polishing room for the one tapped. DanceFloor
 * creates the dancers, and each Dancer puts an unseen DancerBox over itself that takes the tap and
 * carries the number on. Two timers run side by side, one for the spoken invitation and one for
 * the pointing hand, and each is started again by its own handler.
 */
#include "levels/numbers/dance/dance.h"

#include <array>

#include "core/buttons/buttons.h"
#include "core/metrics.h"
#include "core/scenery/animations.h"
#include "scene/room_change.h"

namespace tt {
namespace {

constexpr int dancer_count = 21;
// The index is the number itself, so the first spot belongs to 0 and the last to 20.
constexpr std::array<Vec2, dancer_count> spots{{
    {102, 355}, {537, 409}, {573, 262}, {502, 145}, {391, 172}, {713, 272}, {331, 250},
    {328, 375}, {725, 449}, {796, 328}, {452, 290}, {817, 212}, {429, 448}, {100, 218},
    {634, 363}, {231, 315}, {929, 304}, {655, 174}, {252, 162}, {194, 459}, {879, 410},
}};

constexpr double dancer_scale = 0.35;
constexpr double scale_of_10 = 0.17;  // it is drawn twice as large
constexpr double box_picture_side = 250;
constexpr Vec2 box_of_one_digit{0.28, 0.4};
constexpr Vec2 box_of_two_digits{0.5, 0.4};

constexpr double backdrop_depth = 100;
constexpr double units_down_per_depth = 100;
constexpr double frames_until_first_invitation = seconds(3);
constexpr double frames_between_invitations = seconds(35);

const TypeName<Backdrop> dance_floor{"g_background"};

// The invisible box that takes a dancer's tap: it clicks and squeezes unseen, so that the dancer never shrinks.
class DancerBox : public SqueezeButton {
    OBJECT_TYPE(DancerBox, SqueezeButton, "dance_num_mask");

    explicit DancerBox(int number) : number_(number) {
        clicks_aloud = true;
        snap_to_view_edge = false;
        alpha = 0;
    }
    void on_create() override {
        set_sprite(picture(Picture::touch_zone));
        // This comes to 70 by 100 for one digit and 125 by 100 for two.
        scale = (number_ < 10 ? box_of_one_digit : box_of_two_digits) * box_picture_side;
    }
    // The room changes from the timer, a frame later, and not from inside the click.
    void on_click() override { leave_timer_.start(1); }

private:
    void leave() { change_room(game(), Room::polish, number_); }

    int number_;
    Timer leave_timer_{this, &DancerBox::leave};
};

class Dancer : public Actor {
    OBJECT_TYPE(Dancer, Actor, "dance_num");

    explicit Dancer(int number) : number_(number) {}
    void on_create() override {
        const std::string name = "num_" + std::to_string(number_);
        set_sprite(load_sprite("spr_dance_" + name, "sd/g13_assets/" + name + ".json"));
        scale = uniform(number_ == 10 ? scale_of_10 : dancer_scale);
        play("dance");
        // A random first frame keeps the dancers out of step. Without frames the range would end
        // at -1, hence the check.
        if (frame_count() > 0) set_frame(random().between(0, frame_count() - 1));
        // A smaller depth is nearer, so the box lies in front of its dancer.
        create<DancerBox>(position, depth - 1, number_);
    }

private:
    int number_;
};

class DanceFloor : public Actor {
    OBJECT_TYPE(DanceFloor, Actor, "dance_back");

    void on_create() override {
        begin_sound_session();
        create(dance_floor, screen_centre, backdrop_depth, slot("spr_dance_back"));
        // Those further down the screen stand nearer, in front.
        for (int number = 0; number < dancer_count; ++number)
            create<Dancer>(spots[number], -spots[number].y / units_down_per_depth, number);
        invitation_timer_.start(frames_until_first_invitation);
        idle_hint_timer.start(frames_until_first_invitation);
        if (settings().music) play_sound(Sound::dance_tune, {.loop = true});
        metrics().session_pair(Family::mini_games, {"enter"});
    }
    void on_room_end() override { end_sound_session(); }

    // The voice says to tap one, and a hand shows it on any of them.
    void on_idle() override {
        const auto dancers = all<Dancer>();
        // The choice needs at least one dancer, but the timer below is started again either way.
        if (!dancers.empty()) show_tap_hand(random().pick(dancers)->position);
        idle_hint_timer.start(help_timer);
    }

private:
    void invite() {
        play_voice(random().coin() ? "gg_any_number" : "gg_any_number_num");
        // The first invitation comes after 3 seconds, and this sets the later ones 35 seconds
        // apart.
        invitation_timer_.start(frames_between_invitations);
    }

    Timer invitation_timer_{this, &DanceFloor::invite};
};

}  // namespace

RoomScript dance_room() { return controlled_by<DanceFloor>(); }

}  // namespace tt
