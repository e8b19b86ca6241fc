/*
 * Plays the closing scene of the numbers track and leads on to the counting track. Each step
 * starts the next: a short wait, the thaw, the squirrel's walk, her turn and dance, the falling
 * leaves, and the change of room. DancingSquirrel runs her own part and reports the end of a dance
 * through a callback, while OutroCartoon's three timers drive the rest.
 */
#include "core/overlays/ending_leaf.h"
#include "core/scenery/wardrobe.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "scene/room_change.h"
#include "shell/cartoons/cartoons.h"
#include "shell/cartoons/film.h"
#include "shell/cartoons/playground.h"

namespace tt {
namespace {

constexpr double frames_to_thaw = 10;
constexpr Vec2 squirrel_entry{1200, 300};
constexpr Vec2 dance_floor{512, 300};
constexpr double squirrel_depth = 9;
constexpr double squirrel_scale = 0.8;  // she is further away than the children
constexpr double walk_speed = 10;
constexpr double walk_animation_speed = 2.5;

// She walks in from the side, springs round and dances facing the child. Her front view takes over in the air, where
// her side view's spring leaves off, so that no fade shows the two at once.
class DancingSquirrel : public Actor {
    OBJECT_TYPE(DancingSquirrel, Actor, "outro_squirrel");

    explicit DancingSquirrel(Callback when_danced) : when_danced_(std::move(when_danced)) {}
    void on_create() override {
        scale = uniform(squirrel_scale);
        // Loaded before she sets out, so that the front view is at hand the moment the turn ends.
        dance_sprite_ = load_sprite("spr_squirrel", state<Wardrobe>().front_view());
        appear_as(load_sprite("spr_squirrel_walking", state<Wardrobe>().side_view()), "walk_left");
        animation_speed = walk_animation_speed;
        // The path has a single point: from x 1200 to 512 is 688, about 69 steps at a speed of 10.
        follow_smooth_path(walk_speed, {dance_floor});
    }
    void on_path_end() override {
        play("turn_left");
        animation_speed = 1;
    }
    // The end of "walk_left" matches neither name, so the walk repeats until the path ends. The
    // dance is not held either, and its callback comes again after each round.
    void on_animation_end() override {
        if (animation() == "turn_left") {
            appear_as(dance_sprite_, "action_dance");
        } else if (animation() == "action_dance") {
            when_danced_();
        }
    }

private:
    void appear_as(const SpriteRef& view, std::string_view action) {
        set_sprite(view);
        // Each view is a sprite of its own, so she is dressed again after every change of sprite.
        dress_squirrel(*this);
        play(action);
    }

    Callback when_danced_;
    SpriteRef dance_sprite_;
};

// The clock ticks again: the playground thaws and the squirrel dances.
class OutroCartoon : public FilmScene {
    OBJECT_TYPE(OutroCartoon, FilmScene, "outro");

    OutroCartoon() : FilmScene(numbers_outro) {}
    void on_create() override {
        Base::on_create();
        // Paired with the timer event in on_room_end, so the time is sent even if the child leaves
        // early.
        metrics().start_timing();
        play_sound(Sound::outro);
        play_voice("gv_time_1", then([this] { play_voice("gv_time_2"); }));
        set_sprite(slot("spr_frz_back"));
        create<PlaygroundPlants>();
        // The order sets the depths, and it differs from the freeze scene: boy1 comes last here
        // and stands in front at -4, where there he has -2.
        PlaygroundFigure::create_all(game(),
                                     {"spr_frz_girl", "spr_frz_boy3", "spr_frz_boy2", "spr_frz_cat", "spr_frz_boy1"},
                                     PlaygroundFigure::Start::frozen);
        thaw_timer_.start(frames_to_thaw);
    }
    void on_room_end() override {
        metrics().send_event_timer(numbers_outro.family, numbers_outro.name, "spend_time");
        Base::on_room_end();
    }

private:
    void thaw() {
        each<PlaygroundFigure>([](PlaygroundFigure& character) { character.thaw(); });
        create<DancingSquirrel>(squirrel_entry, squirrel_depth, then([this] { leaves_timer_.start(1); }));
    }
    void drop_leaves() {
        // The dance can end again while the leaves fall; without this check each end would restart
        // the countdown to the next room.
        if (exists<LeafTransition>()) return;
        LeafTransition::ensure(game());
        leave_timer_.start(LeafTransition::frames_to_cover);
    }
    void leave_for_counting() {
        const Room furthest = state<Progress>().level_at(Track::counting);
        // Read for the log line alone; the choice of room rests on `furthest`.
        const std::string progress = to_text(state<Progress>().game_file["minigames_progress"].number());
        game().log.trace("-=-=-=GAME_PROGRESS " + progress + "=-=-=-=-=-=");
        // A child whose counting track already stands at its closing cartoon starts that track
        // again from its opening; others go on at the level they had reached.
        go_to_game_room(game(), furthest == Room::counting_outro ? Room::counting_intro : furthest);
        report("play_whole");
    }

    Timer thaw_timer_{this, &OutroCartoon::thaw};
    Timer leaves_timer_{this, &OutroCartoon::drop_leaves};
    Timer leave_timer_{this, &OutroCartoon::leave_for_counting};
};

}  // namespace

RoomScript outro_room() {
    return {.layout =
                [](Game& game) {
                    game.create<OutroCartoon>(screen_centre, playground_depth);
                    numbers_outro.add_home_button(game);
                },
            .creation_code =
                [](Game& game) {
                    numbers_outro.report(game, "enter");
                    game.state<Progress>().set_next_room_progress(false);
                }};
}

}  // namespace tt
