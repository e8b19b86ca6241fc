/*
 * Plays the opening and the closing cartoon of the counting track, each in a room of its own. The
 * opening is one long animation whose frame numbers cue the sounds, the voice and the end; the
 * closing repeats its animation until the voice is done. Both end in CountingCartoon::finish,
 * which drops the leaves and, 38 frames later, moves on.
 */
#include "core/overlays/ending_leaf.h"
#include "core/scenery/animations.h"
#include "progress/progress.h"
#include "shell/cartoons/cartoons.h"
#include "shell/cartoons/film.h"

namespace tt {
namespace {

constexpr double backdrop_depth = 10;
constexpr double cartoon_depth = 9;
constexpr double frames_under_leaves = 38;

constexpr Vec2 intro_scale{1.001, 1.001 * 1.03};
constexpr double opening_speed = 1.7;
constexpr Vec2 outro_place{535, ref_height / 2};
constexpr Vec2 outro_scale{1, 1.04};

// A cartoon that ends under falling leaves and goes on to the level after `after`.
class CountingCartoon : public FilmScene {
    OBJECT_TYPE(CountingCartoon, FilmScene);

    CountingCartoon(Film film, Room after) : FilmScene(film), after_(after) {}

protected:
    // May be called more than once: while the countdown runs, further calls do nothing, so neither
    // the wait nor the report is repeated.
    void finish() {
        if (leave_timer_.running()) return;
        LeafTransition::ensure(game());
        leave_timer_.start(frames_under_leaves);
        report("play_whole");
    }

private:
    Room after_;
    Timer leave_timer_{this, [this] { go_to_next_level(game(), after_); }};
};

const TypeName<Backdrop> counting_start_backdrop{"mg_start_back"};

// The squirrel finds her pantry empty, frets indoors, and has the idea of asking the numbers, who drop in by parachute.
class CountingStartCartoon : public CountingCartoon {
    OBJECT_TYPE(CountingStartCartoon, CountingCartoon, "mg_start_window");

    CountingStartCartoon() : CountingCartoon(counting_intro, Room::counting_intro) {}
    void on_create() override {
        // Opens the sound session that the end of the room closes, so it comes before the first
        // sound.
        Base::on_create();
        scale = intro_scale;
        animation_speed = opening_speed;
        show("movie_start", "action");
        outdoors_ = play_sound(Streamed::outdoors, {.loop = true, .gain = 0.3});
        report("enter");
    }
    // The cues ask whether a frame was crossed, since a speed of 1.7 steps over whole numbers: 65
    // steps from 0 reach 110.5 and the next 112.2, so an exact test for 111 would miss.
    void on_update() override {
        if (crossed_frame(111)) play_sound(Streamed::door_opens);
        if (crossed_frame(221)) play_sound(Streamed::squirrel_frets);
        // The hurried opening ends here, shortly before the voice starts at 250; the rest runs at
        // normal speed.
        if (crossed_frame(240)) animation_speed = 1;
        if (crossed_frame(250)) play_voice("cg_intro");
        if (crossed_frame(280)) go_indoors();
        if (crossed_frame(487)) play_sound(Streamed::squirrel_has_an_idea);
        if (crossed_frame(620)) go_outdoors();
        if (crossed_frame(645)) play_sound(Streamed::numbers_far_off, {.gain = 0.2});
        if (crossed_frame(742)) play_sound(Streamed::numbers_land);
        if (crossed_frame(800)) finish();
    }
    void on_animation_end() override {
        hold_last_frame();
        // Ends the cartoon even if the animation stops short of frame 800; if frame 800 has
        // already started the countdown, this changes nothing.
        finish();
    }

private:
    void go_indoors() {
        // The outdoor loop is silenced and not stopped, so that go_outdoors can bring it back
        // through the same handle, at 0.5 where the opening had 0.3.
        audio().set_gain(outdoors_, 0);
        indoors_ = play_sound(Streamed::squirrels_home, {.gain = 0.5});
    }
    void go_outdoors() {
        audio().set_gain(outdoors_, 0.5);
        audio().set_gain(indoors_, 0);
    }

    SoundHandle outdoors_;
    SoundHandle indoors_;
};

// She rocks in her chair among full shelves for as long as she has something to say.
class CountingEndCartoon : public CountingCartoon {
    OBJECT_TYPE(CountingEndCartoon, CountingCartoon, "mg_end_window");

    CountingEndCartoon() : CountingCartoon(counting_outro, Room::none) {}
    void on_create() override {
        Base::on_create();
        set_sprite(slot("movie_end"));
        scale = outro_scale;
        play_sound(Streamed::quiet_room, {.loop = true, .gain = 0.5});
        play_sound(Streamed::rocking_chair, {.loop = true, .gain = 0.5});
        voice_ = play_voice("cg_intro_final");
    }
    void on_animation_end() override {
        // While she speaks, the animation is not held and goes round again, so the scene ends at
        // the first animation end after the voice has gone. If no voice started, that is the first
        // end of all.
        if (voice_) return;
        hold_last_frame();
        finish();
    }

private:
    Ref<Voice> voice_;
};

}  // namespace

RoomScript counting_intro_room() {
    return {.layout =
                [](Game& game) {
                    const SpriteRef room = game.state<Sprites>().slot("spr_intro_back");
                    // The greater depth lies further back: the backdrop at 10 is behind the
                    // cartoon at 9.
                    game.create(counting_start_backdrop, screen_centre, backdrop_depth, room);
                    game.create<CountingStartCartoon>(screen_centre, cartoon_depth);
                    counting_intro.add_home_button(game);
                },
            .creation_code = [](Game& game) { game.state<Progress>().set_next_room_progress(); }};
}

RoomScript counting_outro_room() {
    return {.layout = [](Game& game) { counting_outro.add_home_button(game); },
            .creation_code =
                [](Game& game) {
                    counting_outro.report(game, "enter");
                    game.create<CountingEndCartoon>(outro_place, cartoon_depth);
                    game.state<Progress>().set_next_room_progress(false);
                }};
}

}  // namespace tt
