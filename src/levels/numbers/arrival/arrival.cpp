/*
 * Plays one arrival scene for two numbers, with a constant Arrival record for each. The climb and
 * the walk are a single animation, "action_1", while the footsteps and the bag run on timers set
 * off in the same start(), so their frame counts have to fit that animation. Number 20 also gets
 * the riverside layers and the ship's sound, chosen by its number and not by the record.
 */
#include "levels/numbers/arrival/arrival.h"

#include <functional>

#include "core/scenery/animations.h"
#include "levels/numbers/common/rescue_scene.h"

// The rocket lands on the meadow, or the ship at the river's mouth, and the number climbs out and walks into the
// squirrel's bag.
namespace tt {
namespace {

// Smaller depths lie in front: the sky at 12 and the grass at 11 are behind the meadow at 10, and
// the bush at -1 is before the figure at 0.
constexpr double meadow_depth = 10;
constexpr double figure_depth = 0;
constexpr double sky_depth = 12;
constexpr double grass_depth = 11;
constexpr double bush_depth = -1;
constexpr Vec2 grass_place{512, 465};

// What each number's arrival shows and hears, and the frames of its walk.
struct Arrival {
    int number;
    const char* figure;
    const char* voice;
    BagPlace bag;
    // These four count from start(). For 10 the bag opens at 164, 11 frames before the walk ends
    // at 175, and closes at 176. walk_starts must come before walk_ends, or nothing here would
    // stop the looping steps.
    double walk_starts;
    double walk_ends;
    double bag_opens;
    double bag_closes;
};
constexpr Arrival arrival_of_10{.number = 10,
                                .figure = "spr_g0_number_2_10",
                                .voice = "g10_space_4",
                                .bag = {.at = {924, 463}, .depth = figure_depth - 1, .scale = 1.1},
                                .walk_starts = 113,
                                .walk_ends = 175,
                                .bag_opens = 164,
                                .bag_closes = 176};
constexpr Arrival arrival_of_20{.number = 20,
                                .figure = "spr_g0_number_2_20",
                                .voice = "g20_ship_4",
                                .bag = {.at = {948, 473}, .depth = figure_depth - 1, .scale = 1.1},
                                .walk_starts = 113,
                                .walk_ends = 215,
                                .bag_opens = 180,
                                .bag_closes = 215};

const TypeName<Backdrop> meadow{"g0_background"};

class ArrivalFigure : public RescueScene {
    OBJECT_TYPE(ArrivalFigure, RescueScene, "g0_number_2");

    explicit ArrivalFigure(const Arrival& arrival)
        : RescueScene({.number = arrival.number, .reports = false}), arrival_(arrival) {}
    void on_animation_end() override { hold_last_frame(); }

private:
    void start() override {
        depth = figure_depth;
        create(meadow, screen_centre, meadow_depth, slot("spr_g0_background_2"));
        if (arrival_.number == 20) build_riverside();
        bring_bag(arrival_.bag, {.rustle = Rustle::never});
        position = screen_centre;
        set_sprite(slot(arrival_.figure));
        play_voice(arrival_.voice);
        arrival_.number == 20 ? play_sound(Streamed::ship_arrives) : play_sound(Sound::bag);
        walk_start_.start(arrival_.walk_starts);
        walk_end_.start(arrival_.walk_ends);
        bag()->open_after(arrival_.bag_opens);
        close_bag_after(arrival_.bag_closes);
        play("action_1");
    }

    void build_riverside() {
        create<Backdrop>(screen_centre, sky_depth, slot("spr_g20_arrive_clouds"), slot("spr_g20_arrive_sky"));
        create<Backdrop>(grass_place, grass_depth, slot("spr_g20_arrive_grass"));
        create<Backdrop>(screen_centre, bush_depth, slot("spr_g20_arrive_bush"));
    }

    void start_walking() {
        // The check keeps a second loop from being laid over the first, as stop_walking() names
        // the sound and holds no handle to one instance.
        if (!effect_is_playing(Sound::walk)) play_sound(Sound::walk, {.loop = true});
    }
    void stop_walking() { stop_sound(Sound::walk); }

    // Held by reference, so the record must outlive the scene. The constants above do, and
    // std::cref hands over the constant itself and not a copy.
    const Arrival& arrival_;
    Timer walk_start_{this, &ArrivalFigure::start_walking};
    Timer walk_end_{this, &ArrivalFigure::stop_walking};
};

}  // namespace

RoomScript arrival_of_10_room() { return controlled_by<ArrivalFigure>({}, std::cref(arrival_of_10)); }
RoomScript arrival_of_20_room() { return controlled_by<ArrivalFigure>({}, std::cref(arrival_of_20)); }

}  // namespace tt
