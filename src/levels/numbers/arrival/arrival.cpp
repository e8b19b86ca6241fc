#include "levels/numbers/arrival/arrival.h"

#include "core/scenery/animations.h"
#include "levels/numbers/common/rescue_scene.h"

// The rocket lands on the meadow, and number 10 climbs out and walks into the squirrel's bag.
namespace tt {
namespace {

constexpr double meadow_depth = 10;
constexpr double figure_depth = 0;

// Frames of the figure's walk.
struct Walk {
    double starts;
    double ends;
    double bag_opens;
    double bag_closes;
};
constexpr Walk walk_of_10{.starts = 113, .ends = 175, .bag_opens = 164, .bag_closes = 176};
constexpr BagPlace bag_of_10{.at = {924, 463}, .depth = figure_depth - 1, .scale = 1.1};

const TypeName<Backdrop> meadow{"g0_background"};

class ArrivalFigure : public RescueScene {
    OBJECT_TYPE(ArrivalFigure, RescueScene, "g0_number_2");

    explicit ArrivalFigure(int number) : RescueScene({.number = number, .reports = false}) {}
    void on_animation_end() override { hold_last_frame(); }

private:
    void start() override {
        depth = figure_depth;
        create(meadow, screen_centre, meadow_depth, slot("spr_g0_background_2"));
        bring_bag(bag_of_10, {.rustle = Rustle::never});
        position = screen_centre;
        set_sprite(slot("spr_g0_number_2_10"));
        play_voice("g10_space_4");
        play_sound(Sound::bag);
        walk_start_.start(walk_of_10.starts);
        walk_end_.start(walk_of_10.ends);
        bag()->open_after(walk_of_10.bag_opens);
        close_bag_after(walk_of_10.bag_closes);
        play("action_1");
    }

    void start_walking() {
        if (!effect_is_playing(Sound::walk)) play_sound(Sound::walk, {.loop = true});
    }
    void stop_walking() { stop_sound(Sound::walk); }

    Timer walk_start_{this, &ArrivalFigure::start_walking};
    Timer walk_end_{this, &ArrivalFigure::stop_walking};
};

}  // namespace

RoomScript arrival_of_10_room() { return controlled_by<ArrivalFigure>({}, 10); }

}  // namespace tt
