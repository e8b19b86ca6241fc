// Balloons bring fruit, one after another. Tapped, each drops its fruit into the squirrel's basket.

#include <array>
#include <vector>

#include "core/utilities.h"
#include "localisation/waiting/pieces.h"

namespace tt {
namespace {

// FieldSquirrel also draws the fruits from this origin: the first spot, {-22, 103}, comes out at
// {490, 423}.
constexpr Vec2 balloon_place{512, 320};
constexpr Vec2 balloon_hint{466, 71};
constexpr double box_reach = 40;
constexpr double arriving_speed = 2;
constexpr double hurrying_speed = 5;  // a tapped balloon finishes its swing first

constexpr std::array<Vec2, 4> fruit_spots{{{-22, 103}, {-42, 106}, {8, 106}, {-72, 109}}};  // from the balloon's place
constexpr double fruit_lands = 25;                                                          // a frame of "action_4"
constexpr double fruit_scale = 0.3;
// Added at each update, so a fruit takes about 15 updates to grow from 0 to 0.3.
constexpr double fruit_growth = 0.02;

// The animation and open_ together hold the state. "show" leads to "idle", where a tap sets open_
// and speeds up the swing. The end of that swing starts "open", and a second after "open" ends,
// arrive() brings the next balloon. The squirrel learns of these moments through the three
// callbacks.
class FieldBalloon : public WaitPiece {
    OBJECT_TYPE(FieldBalloon, WaitPiece, "lang_balloon");

    void on_create() override {
        set_sprite(slot("spr_download_foreground_2"));
        arrive();
    }

    void on_press() override {
        if (!is_waiting() || open_) return;
        open_ = true;
        animation_speed = hurrying_speed;
        play_sound(Sound::pop);
        when_tapped();
        // Without the bone, the tap counts for the balloon. With it, a tap inside a square of 80
        // by 80 around the bone counts for the box. Two box taps and three balloon taps make a
        // tap_num of 5.
        const auto crate = get_bone_state("zastavka2_bool4");
        const bool on_box = crate && Rect::around(crate->position, uniform(2 * box_reach)).contains(finger_at);
        on_box ? report("tap_box", ++box_taps_) : report("tap_balloon", ++balloon_taps_);
        report("tap_num", box_taps_ + balloon_taps_);
    }

    void on_animation_end() override {
        if (animation() == "show") {
            play_at(1, "idle");
            when_arrived();
        } else if (animation() == "open") {
            hold_last_frame();
            next_timer_.start(seconds(1));
        } else if (std::exchange(open_, false)) {
            // The exchange has just cleared open_, so the next balloon starts untapped. An "idle"
            // that ends without a tap matches no branch and changes nothing.
            play_at(1, "open");
            play_sound(Streamed::wait_fruit_drops);
            when_opened();
        }
    }

    // Taps report the running total themselves, so only a visit without any is left to report.
    void on_destroy() override {
        if (box_taps_ + balloon_taps_ == 0) report("tap_num", 0);
    }

    bool is_waiting() const { return animation() == "idle"; }

    int skin = 0;
    Callback when_arrived;
    Callback when_tapped;
    Callback when_opened;

private:
    // Each fruit comes once before any comes again.
    void arrive() {
        // The same fruit can still come twice running, as the last of one round and the first of
        // the next.
        if (skins_left_.empty()) {
            skins_left_ = {1, 2, 3, 4, 5, 6, 7};
            random().shuffle(skins_left_);
        }
        skin = skins_left_.back();
        skins_left_.pop_back();
        set_skin(std::to_string(skin));
        play_at(arriving_speed, "show");
    }

    // Each animation gets its own speed here, so the hurry of a tapped balloon ends with its
    // swing.
    void play_at(double speed, std::string_view name) {
        play(name);
        animation_speed = speed;
    }

    std::vector<int> skins_left_;
    bool open_ = false;
    int box_taps_ = 0;
    int balloon_taps_ = 0;
    Timer next_timer_{this, &FieldBalloon::arrive};
};

class FieldSquirrel : public WaitSquirrel {
    OBJECT_TYPE(FieldSquirrel, WaitSquirrel, "lang_squirrel");

    explicit FieldSquirrel(Ref<FieldBalloon> balloon) : balloon_(std::move(balloon)) {}

    void on_create() override {
        Base::on_create();
        play("action_3");
        // These must be set before the balloon's first "show" ends, or that arrival would start no
        // hint timer.
        balloon_->when_arrived = then([this] { idle_hint_timer.start(wait_hint_delay); });
        balloon_->when_tapped = then(&FieldSquirrel::stop_hints);
        balloon_->when_opened = then(&FieldSquirrel::collect);
    }

    void on_press() override {
        play_sound(Streamed::wait_giggle);
        count_tap();
    }

    void on_update() override {
        // The limit of four pictures also keeps fruit_spots[i] in on_draw() within range. The skin
        // is read at this frame, so the frame must come before arrive() picks the next fruit.
        if (animation() == "action_4" && crossed_frame(fruit_lands) && fruits_.size() < fruit_spots.size()) {
            fruits_.push_back({slot("spr_berry_" + std::to_string(balloon_->skin))});
        }
        for (Fruit& fruit : fruits_) fruit.scale = approach(fruit.scale, fruit_scale, fruit_growth);
    }

    void on_animation_end() override {
        if (animation() != "idle_3") play("idle_3");
    }

    void on_idle() override {
        if (balloon_->is_waiting()) show_tap_hand(balloon_hint);
        idle_hint_timer.start(wait_hint_delay);
    }

    void on_draw(Canvas& canvas) override {
        safe_draw_self(canvas);
        for (std::size_t i = 0; i < fruits_.size(); ++i) {
            canvas.draw(fruits_[i].picture, balloon_place + fruit_spots[i], {.scale = uniform(fruits_[i].scale)});
        }
    }

private:
    struct Fruit {
        SpriteRef picture;
        double scale = 0;
    };

    // A fruit dropped while "action_4" still plays starts no second catch and so adds no picture
    // of its own.
    void collect() {
        if (one_of(animation(), "idle_3", "action_3")) play("action_4");
    }

    Ref<FieldBalloon> balloon_;
    std::vector<Fruit> fruits_;
};

class BagPad : public WaitPad {
    OBJECT_TYPE(BagPad, WaitPad, "lang_bag_podklad");

    using WaitPad::WaitPad;
    void on_press() override {
        backdrop_->react("nudge");
        play_sound(Sound::thud);
        report("tap_basket", ++taps_);
    }
};

}  // namespace

// The pad takes the backdrop and the squirrel takes the balloon, so those two have to be created
// first.
void build_field(Game& game) {
    const auto backdrop = game.create<WaitBackdrop>(screen_centre, wait_back_depth, "spr_download_background_2",
                                                    uniform(wait_back_scale), true);
    const auto balloon = game.create<FieldBalloon>(balloon_place, wait_front_depth);
    game.create<BagPad>({487, 420}, wait_front_depth, backdrop, 90);
    game.create<FieldSquirrel>(screen_centre, wait_squirrel_depth, balloon);
}

}  // namespace tt
