/*
 * Plays the first scene of the numbers track, the wind at the window, and goes straight on to the
 * map room when the animation ends.
 */
#include "core/scenery/animations.h"
#include "progress/progress.h"
#include "scene/room_change.h"
#include "shell/cartoons/cartoons.h"
#include "shell/cartoons/film.h"

namespace tt {
namespace {

constexpr double backdrop_depth = 10;
constexpr int pause_between_lines = 15;

const TypeName<Backdrop> intro_backdrop{"intr_back"};

// The numbers live on the clock until the wind bursts in and carries them out of the window.
class IntroCartoon : public FilmScene {
    OBJECT_TYPE(IntroCartoon, FilmScene, "intr_window");

    IntroCartoon() : FilmScene(numbers_intro) {}
    void on_create() override {
        Base::on_create();
        show("spr_intro_window", "action");
        play_sound(Sound::intro_window);
        // The second line starts from the end of the first, after a pause of 15. Neither holds up
        // the change of room, which follows the animation alone.
        play_voice("gv_1", then([this] { play_voice("gv_2"); }), {.pause = pause_between_lines});
    }
    void on_animation_end() override {
        hold_last_frame();
        // The room is changed from a timer one frame later, not from inside the animation's own
        // callback, and the last frame stays on the screen until then.
        leave_timer_.start(1);
    }

private:
    Timer leave_timer_{this, [this] { go_to_room_directly(game(), Room::map); }};
};

}  // namespace

RoomScript intro_room() {
    return {.layout =
                [](Game& game) {
                    game.create(intro_backdrop, screen_centre, backdrop_depth,
                                game.state<Sprites>().slot("spr_intro_back"));
                    // Depth 0 puts the window in front of the backdrop at 10.
                    game.create<IntroCartoon>(screen_centre, 0);
                    numbers_intro.add_home_button(game);
                },
            .creation_code =
                [](Game& game) {
                    numbers_intro.report(game, "enter");
                    game.state<Progress>().set_next_room_progress();
                }};
}

}  // namespace tt
