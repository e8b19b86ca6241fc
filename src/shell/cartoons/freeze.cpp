/*
 * Plays the scene in which time stops, from the children at play to the way into the first level.
 * FreezeCartoon sets out the playground figures and the squirrel; she plays two animations in
 * turn, shows a ThoughtBubble during the second, and calls back at its end so that the cartoon
 * leaves. The voice lines run alongside and do not hold up that exit.
 */
#include <algorithm>

#include "engine/graphics/graphics.h"
#include "progress/progress.h"
#include "shell/cartoons/cartoons.h"
#include "shell/cartoons/film.h"
#include "shell/cartoons/playground.h"

namespace tt {
namespace {

constexpr int pause_between_lines = 30;
constexpr Vec2 squirrel_place{512, 350};
constexpr double squirrel_depth = -10;

constexpr Vec2 bubble_offset{220, -80};
constexpr double frames_to_bubble = 20;
constexpr double frames_to_bubble_fade = 95;
constexpr double bubble_fade_step = 0.1;

constexpr Vec2 portrait_size{250, 300};
constexpr Vec2 portrait_feet{175, 291};
constexpr Vec2 wish_box{212, 218};

// The squirrel pictures herself as a hero.
class ThoughtBubble : public Actor {
    OBJECT_TYPE(ThoughtBubble, Actor, "frz_thinking_bubble");

    explicit ThoughtBubble(SpriteRef squirrel) : squirrel_(std::move(squirrel)) {}
    void on_create() override {
        // The portrait is posed from the squirrel's skeleton, so without one the bubble removes
        // itself before it builds anything.
        if (!squirrel_ || !squirrel_->skeleton()) {
            log_debug(game(), "no_squirrel_sprite. destroy");
            destroy();
            return;
        }
        set_sprite(load_sprite("spr_thinking_bubble", "sd/rm_hub_assets/bubble.json"));
        play("buble_left");
        portrait_ = paint_hero();
        // The smaller ratio keeps the portrait's shape and fits it in the box: 212/250 is 0.848
        // and 218/300 about 0.727, so 0.727 is used and the portrait comes out about 182 by 218.
        attach("wish", portrait_, uniform(std::min(wish_box.x / portrait_size.x, wish_box.y / portrait_size.y)));
    }
    void on_animation_end() override { hold_last_frame(); }
    void on_update() override {
        if (!fading_) return;
        // From full alpha, steps of 0.1 take ten updates to reach 0, and then the bubble removes
        // itself.
        alpha = approach(alpha, 0, bubble_fade_step);
        if (equal(alpha, 0)) destroy();
    }

    void fade() { fading_ = true; }

private:
    OwnedSprite paint_hero() const {
        // A separate player on the same skeleton, so that the hero's skin and pose leave the
        // squirrel on the screen as she is.
        SkeletonPlayer hero(squirrel_->skeleton());
        hero.set_skin("skin_3");
        hero.set_animation("idle");
        hero.set_frame(1);

        Graphics& graphics = game().graphics;
        Surface sheet = graphics.make_surface(portrait_size);
        {
            // Drawing goes to the sheet only while this object lives; the block ends it before the
            // sheet is made into a sprite.
            const auto painting = graphics.canvas().onto(sheet);
            graphics.canvas().draw(squirrel_, hero, portrait_feet);
        }
        return graphics.make_sprite(sheet);
    }

    SpriteRef squirrel_;
    OwnedSprite portrait_;
    bool fading_ = false;
};

// She sees her friends freeze, and makes up her mind to save them.
class FreezeSquirrel : public Actor {
    OBJECT_TYPE(FreezeSquirrel, Actor, "frz_squirrel");

    explicit FreezeSquirrel(Callback when_done) : when_done_(std::move(when_done)) {}
    void on_create() override {
        set_sprite(load_sprite("spr_squirrel", "sd/mg_6_assets/belka_fas.json"));
        set_skin("skin_0");
        play("action_indicate_for_movie");
    }
    // The first end, that of the pointing animation, starts the freeze and both bubble timers; the
    // second hands over to the cartoon. The bubble thus comes 20 frames into the freeze and begins
    // to fade at 95.
    void on_animation_end() override {
        if (animation() == "action_freez") {
            when_done_();
            destroy();
            return;
        }
        play("action_freez");
        bubble_timer_.start(frames_to_bubble);
        bubble_fade_timer_.start(frames_to_bubble_fade);
    }

private:
    // With the squirrel at (512, 350) and depth -10, the bubble opens at (732, 270) and depth -11,
    // just in front of her.
    void think() { bubble_ = create<ThoughtBubble>(position + bubble_offset, depth - 1, sprite()); }
    void stop_thinking() {
        // The bubble may have removed itself already for want of a skeleton.
        if (bubble_) bubble_->fade();
    }

    Callback when_done_;
    Ref<ThoughtBubble> bubble_;
    Timer bubble_timer_{this, &FreezeSquirrel::think};
    Timer bubble_fade_timer_{this, &FreezeSquirrel::stop_thinking};
};

// With the clock stopped, everyone on the playground freezes in mid-play.
class FreezeCartoon : public FilmScene {
    OBJECT_TYPE(FreezeCartoon, FilmScene, "frz_back");

    FreezeCartoon() : FilmScene(numbers_intro) {}
    void on_create() override {
        Base::on_create();
        play_sound(Sound::intro_freeze);
        set_sprite(slot("spr_frz_back"));
        PlaygroundFigure::create_all(game(),
                                     {"spr_frz_girl", "spr_frz_boy3", "spr_frz_boy1", "spr_frz_boy2", "spr_frz_cat"},
                                     PlaygroundFigure::Start::playing);
        create<FreezeSquirrel>(squirrel_place, squirrel_depth, then(&FreezeCartoon::leave_for_first_rescue));
        play_voice("gv_4", then([this] { play_voice("gv_5"); }), {.pause = pause_between_lines});
    }

private:
    void leave_for_first_rescue() {
        go_to_next_level(game(), Room::numbers_intro);
        report("play_whole");
    }
};

}  // namespace

RoomScript freeze_room() {
    return {.layout = [](Game& game) {
        game.create<FreezeCartoon>(screen_centre, playground_depth);
        game.create<PlaygroundPlants>();
        numbers_intro.add_home_button(game);
    }};
}

}  // namespace tt
