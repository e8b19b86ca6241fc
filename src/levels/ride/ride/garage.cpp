/*
 * Runs the screen where a transport is chosen, from building its pieces to handing the room to the
 * ride. Each frame Garage compares the carousel's centred place with the one last shown, and on a
 * change refresh() passes the new transport to the bars, the squirrel, the play button and the
 * lock. play() fixes the choice in chosen_, which is -1 until then and afterwards stops refreshing
 * and hints. The squirrel's drive-off follows, and the end of her path calls
 * hand_over_after_drive_off(), which clears the screen and lets a timer start the ride one frame
 * later.
 */
#include "levels/ride/ride/garage.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/buttons/buttons.h"
#include "core/hints/hands.h"
#include "core/overlays/fades.h"
#include "core/overlays/tap_blocker.h"
#include "core/scenery/animations.h"
#include "hub/nuts/indicator.h"
#include "levels/ride/common/road_objects.h"
#include "levels/ride/ride/carousel.h"
#include "levels/ride/ride/purchase.h"
#include "levels/ride/ride/ride.h"
#include "progress/progress.h"
#include "progress/shop.h"

namespace tt {
namespace {

constexpr std::string_view garage_folder = "sd/rm_platformer_assets/garage/";

constexpr Vec2 background_place{512, 256};
constexpr double background_depth = 20;
constexpr Vec2 squirrel_place{500, 280};
constexpr double squirrel_depth = 15;
constexpr double squirrel_scale = 0.7;
constexpr Vec2 lock_place{512, 256};
constexpr double lock_depth = 13;
constexpr double lock_scale = 0.5;
constexpr Vec2 carousel_place{512, 400};
constexpr double carousel_depth = -10;
constexpr double bars_x = 875;
constexpr std::array<double, 2> bars_y{185, 270};
constexpr double side_panels_depth = -11;
constexpr Vec2 colour_panel_place{160, 230};
constexpr Vec2 play_place{965, 58};
constexpr double play_depth = -100;
constexpr double nut_counter_x = 150;

constexpr double fade_per_frame = 0.1;
constexpr double handover_fade = 0.05;
constexpr double drive_off_x = 1500;
constexpr double drive_off_speed = 20;
constexpr int frames_before_preparing = 2;  // the first belongs to the room change

// Blends between the squirrel's animations, in frames.
constexpr double long_blend = seconds(0.5);
constexpr double short_blend = seconds(0.2);

// A file name from sd/, or one in the garage's folder.
std::string garage_asset(std::string_view file) {
    // "bg.png" becomes "sd/rm_platformer_assets/garage/bg.png", while "sd/menu_assets/lock.png"
    // stays as it is.
    return file.starts_with("sd/") ? std::string(file) : std::string(garage_folder) + std::string(file);
}

// One frame's step towards 0 when fading and towards 1 when not, so a whole fade takes about ten
// frames and one that is reversed midway carries on from where it stood.
double faded(double alpha, bool fading) { return std::clamp(alpha + (fading ? -1 : 1) * fade_per_frame, 0.0, 1.0); }

}  // namespace

// The marks of one of the two bars, for a transport: its speed for "speed", its speed on a pad for "dash".
class PowerBar : public Touchable {
    OBJECT_TYPE(PowerBar, Touchable, "platformer_garage_transport_specs");

public:
    PowerBar(Ref<Garage> garage, int kind) : kind_(kind), garage_(std::move(garage)) {}
    void on_create() override {
        // Garage::build() makes kinds 0 and 1; any other leaves a log line and removes the bar
        // before a picture is loaded.
        if (kind_ != 0 && kind_ != 1) {
            log_debug(game(), fmt::format("Error wrong index for spec :{}", kind_));
            return destroy();
        }
        set_sprite(garage_->load_picture("transport_specs/scale.png"));
        symbol_ = garage_->load_picture(kind_ == 0 ? "transport_specs/speed.png" : "transport_specs/dash.png");
        marked_ = garage_->load_picture("transport_specs/scale_marked.png");
        empty_ = garage_->load_picture("transport_specs/scale_empty.png");
        alpha = 0;
    }
    void on_press() override { garage_->report("choice_menu", kind_ == 0 ? "tap_time_button" : "tap_speed_button"); }
    // It only tells, so it is not what the garage waits for.
    bool awaits_touch() const override { return false; }
    void on_update() override { alpha = faded(alpha, fading); }
    void on_draw(Canvas& canvas) override {
        const Look look{.alpha = alpha};
        canvas.draw(sprite(), position, look);
        canvas.draw(symbol_, position + symbol_offset, look);
        // The middles run from -57 to -57 + 21 * 9 = 132 beside the bar's place. With 3 marks,
        // those at -57, -36 and -15 are marked and the other seven empty.
        for (int i = 0; i < segments; ++i) {
            canvas.draw(i < marks ? marked_ : empty_, position + Vec2{first_segment + segment_step * i, 0}, look);
        }
    }

    void show(const Transport& transport) { marks = kind_ == 0 ? transport.speed_marks : transport.dash_marks; }

    bool fading = false;
    int marks = 0;

private:
    static constexpr int segments = 10;
    static constexpr Vec2 symbol_offset{-105, -1};
    static constexpr double first_segment = -57;
    static constexpr double segment_step = 21;

    int kind_;
    Ref<Garage> garage_;
    SpriteRef symbol_;
    SpriteRef marked_;
    SpriteRef empty_;
};

// The transport's colours, which are not on sale yet: grey, under a lock, and deaf to touches.
class ColourPanel : public Actor {
    OBJECT_TYPE(ColourPanel, Actor, "platformer_garage_transport_color_panel");

public:
    explicit ColourPanel(Ref<Garage> garage) : garage_(std::move(garage)) {}
    void on_create() override {
        set_sprite(garage_->load_picture("transport_colors/colors_menu.png"));
        for (const char* colour : {"blue", "green", "pink"}) {
            swatches_.push_back(garage_->load_picture(fmt::format("transport_colors/color_{}.png", colour)));
        }
        empty_ = garage_->load_picture("transport_colors/colors_empty.png");
        lock_ = garage_->load_picture("sd/menu_assets/lock.png");
        colour = blocked_grey;
    }
    void on_update() override { alpha = faded(alpha, fading); }
    void on_draw(Canvas& canvas) override {
        safe_draw_self(canvas);
        // Without a box the area shrinks to a point, and the cells all land on the panel's place.
        const Rect area = box().value_or(Rect::around(position, {}));
        const Vec2 cell = area.size() / Vec2{columns, rows};
        const Look look{.colour = blocked_grey, .alpha = alpha};
        for (int i = 0; i < columns * rows; ++i) {
            // Cells are filled row by row, and the halves move from a cell's corner to its middle.
            // Cell 7 is in column 2 of row 1, so its middle lies 2.5 cells right of the top left
            // corner and 1.5 down.
            const Vec2 middle = area.top_left() + cell * Vec2{i % columns + 0.5, double(i / columns) + 0.5};
            // Three swatches are loaded for ten cells; the remaining seven get the empty picture.
            canvas.draw(i < int(swatches_.size()) ? swatches_[i] : empty_, middle, look);
        }
        // Drawn last to lie over the swatches, and without the grey.
        canvas.draw(lock_, position, {.scale = uniform(lock_scale), .alpha = alpha});
    }

    bool fading = false;

private:
    static constexpr int columns = 5;
    static constexpr int rows = 2;
    static constexpr Colour blocked_grey{128, 128, 128};

    Ref<Garage> garage_;
    std::vector<SpriteRef> swatches_;
    SpriteRef empty_;
    SpriteRef lock_;
};

// What the squirrel stands on: the transport's picture, or for the cart one of its two layers.
class GarageTransport : public Actor {
    OBJECT_TYPE(GarageTransport, Actor, "platformer_garage_transport");

public:
    GarageTransport(Ref<Garage> garage, bool front) : garage_(std::move(garage)), front_(front) {}
    void on_create() override { scale = uniform(squirrel_scale); }

    void load(const Transport& transport) {
        // For the cart each layer has its own file, the name with "_front" or "_back". Any other
        // transport is wholly in the back layer, under the squirrel, and the front layer gets no
        // file.
        const std::string file = is_cart(transport) ? fmt::format("{}_{}", transport.name, front_ ? "front" : "back")
                                                    : std::string(front_ ? "" : transport.name);
        // The front layer may still hold the cart's picture from the last transport shown, so it
        // has to be emptied.
        if (file.empty()) return clear_sprite();
        // As it does not go through Garage::load_picture(), this picture is not on the list that
        // the hand-over releases.
        set_sprite(slot(road_slot(file)));  // the road's own, so that it is decoded once
        play("samokat_1");
    }
    void drive_off(const Path& path) {
        play("samokat_2");
        start_path(path, drive_off_speed);
    }

private:
    Ref<Garage> garage_;
    bool front_;
};

// The squirrel on the centred transport, in the child's costume.
class GarageSquirrel : public Actor {
    OBJECT_TYPE(GarageSquirrel, Actor, "platformer_garage_squirrel");

public:
    explicit GarageSquirrel(Ref<Garage> garage) : garage_(std::move(garage)) {}
    void on_create() override {
        set_sprite(slot("platformer_squirrel"));
        dress_squirrel(*this);
        scale = uniform(squirrel_scale);
        // A blend belongs to one direction, which is why some pairs in the table appear both ways
        // round.
        for (const auto& [from, to, frames] : blends) {
            skeleton().set_mix(from, to, frames);
        }
        // A greater depth lies further back: the layers get 16 and 14 around the squirrel's 15,
        // between the background at 20 and the lock at 13.
        back_ = create<GarageTransport>(position, depth + 1, garage_, false);
        front_ = create<GarageTransport>(position, depth - 1, garage_, true);
    }
    void on_path_end() override {
        // The sound is stopped first because the hand-over destroys this squirrel.
        stop_sound(transport_->rolling);
        garage_->hand_over_after_drive_off();
    }
    void on_destroy() override {
        // The layers are actors of their own, so they have to be taken away along with her.
        back_.destroy();
        front_.destroy();
    }

    void stand_on(const Transport& transport) {
        // The address is kept for drive_off() and on_path_end(), so the transport must outlive the
        // squirrel; the garage passes entries of the transports table.
        transport_ = &transport;
        // An idle that is already playing is not started over, as when a refresh follows a
        // purchase and the transport stays the same. A drive-off under way is not cut short
        // either.
        if (animation() != transport.garage_idle && animation() != transport.drive_off) play(transport.garage_idle);
        for (const auto& layer : {back_, front_}) layer->load(transport);
    }
    void drive_off() {
        play(transport_->drive_off);
        // A level path: her height stays and x goes from 500 to 1500. The layers get the same path
        // and speed, which keeps them under her all the way.
        const Path path = Path::straight({position, {drive_off_x, position.y}});
        start_path(path, drive_off_speed);
        for (const auto& layer : {back_, front_}) layer->drive_off(path);
        play_sound(transport_->rolling, {.loop = true});
    }

private:
    struct Blend {
        std::string_view from;
        std::string_view to;
        double frames;
    };
    static constexpr std::array<Blend, 8> blends{{
        {"samokat_idle", "samokat_5", long_blend},
        {"samokat_5", "samokat_idle", long_blend},
        {"samokat_idle_2", "samokat_5", long_blend},
        {"samokat_idle_3", "samokat_5_vagonetka", long_blend},
        {"samokat_idle", "samokat_idle_2", long_blend},
        {"samokat_idle_2", "samokat_idle", long_blend},
        {"samokat_idle_2", "samokat_idle_3", short_blend},
        {"samokat_idle_3", "samokat_idle_2", short_blend},
    }};

    Ref<Garage> garage_;
    Ref<GarageTransport> back_;
    Ref<GarageTransport> front_;
    // Points at the first transport from the start, so it is not null even before stand_on().
    const Transport* transport_ = &transports[0];
};

// Grows in upright while the centred transport can be ridden, and shrinks away turning while it cannot.
class PlayButton : public PictureButton {
    OBJECT_TYPE(PlayButton, PictureButton, "platformer_garage_btn_play");

public:
    explicit PlayButton(Ref<Garage> garage) : garage_(std::move(garage)) {}
    void on_create() override {
        set_sprites(garage_->load_picture("sd/rm_hub_assets/play.png"),
                    garage_->load_picture("sd/rm_hub_assets/play_.png"));
        snap_to_view_edge = false;
        alpha = 0;
        when_clicked = garage_->then(&Garage::play);
    }
    void on_press() override {
        if (!fading) PictureButton::on_press();
    }
    void on_release() override {
        if (!fading) PictureButton::on_release();
    }
    void on_update() override {
        // The fade goes on whether the button is enabled or not, but the base's update is left out
        // while it shrinks away.
        alpha = faded(alpha, fading);
        if (!fading) PictureButton::on_update();
        // Set after the base's update, so that these values are the ones that stay. At alpha 0.5
        // the button has half its size and is turned by 45 degrees; at 1 it is full and upright.
        scale = uniform(alpha);
        angle = 90 * (1 - alpha);
    }

    void enable(bool enabled) {
        fading = !enabled;
        touch_enabled = enabled;
        // Drops a press that is under way, so the button neither stays pressed nor keeps its
        // pressed picture as it fades. Enabling it again with the same value does not restart the
        // fade, since alpha is left alone.
        held_down = false;
        show_pressed(false);
    }

    bool fading = false;

private:
    Ref<Garage> garage_;
};

SpriteRef Garage::load_picture(std::string_view path) {
    const std::string file = garage_asset(path);
    // A file asked for twice is listed once, as with lock.png, which both build() and the colour
    // panel load; the hand-over then releases it a single time.
    if (std::ranges::find(loaded_, file) == loaded_.end()) loaded_.push_back(file);
    return load_sprite(file, file);
}

void Garage::on_create() {
    const std::string_view name = room_name(room());
    const std::string digits = track_digits(name);
    track_name_ = digits.empty() ? std::string(name) : digits;

    // Ended by start_ride_here() when the ride takes over, or by on_room_end() if the child leaves
    // before that.
    begin_sound_session();
    play_voice("g_platformer_menu_1");
    build();
    // Must come after build(), since it uses the carousel, the squirrel, the play button and the
    // lock without checking them.
    refresh();
    arm_hint();
    prepare_timer_.start(frames_before_preparing);
    report("enter_source", metrics().level_enter_source);
    report("choice_menu", "enter");
}

void Garage::build() {
    background_ = create<Backdrop>(background_place, background_depth, load_picture("bg.png"));
    squirrel_ = create<GarageSquirrel>(squirrel_place, squirrel_depth, this);
    const Ref<Backdrop> lock = create<Backdrop>(lock_place, lock_depth, load_picture("sd/menu_assets/lock.png"));
    lock->scale = uniform(lock_scale);
    // Hidden until refresh() knows whether the centred transport is bought.
    lock->visible = false;
    lock_ = lock;
    carousel_ = create<TransportCarousel>(carousel_place, carousel_depth, this);
    for (int kind = 0; kind < 2; ++kind) {
        power_bars_.push_back(create<PowerBar>({bars_x, bars_y[kind]}, side_panels_depth, this, kind));
    }
    colour_panel_ = create<ColourPanel>(colour_panel_place, side_panels_depth, this);
    play_button_ = create<PlayButton>(play_place, play_depth, this);
    nut_counter_ = create<NutCounter>({nut_counter_x, fit().indicator_pos().y}, {});
    // Without its close timer the counter stays up for the whole visit, and it takes no touches.
    nut_counter_->close_timer.cancel();
    nut_counter_->touch_enabled = false;
    // Read once the carousel exists. on_update() then sees a change when another transport comes
    // to the middle, and on_create() does the first refresh itself.
    shown_position_ = centred();
}

// Gives 0 while there is no carousel, before it is built and after the hand-over.
int Garage::centred() const { return carousel_ ? carousel_->nearest() : 0; }

void Garage::on_update() {
    // The test of chosen_ matters beyond saving work: after the hand-over the pieces that
    // refresh() reaches for are gone.
    if (chosen_ < 0 && carousel_ && centred() != shown_position_) refresh();
}

void Garage::refresh() {
    shown_position_ = centred();
    const Transport& transport = centred_transport();
    // The same position indexes the icons and the transports table. The bought flag decides both
    // the button and the lock, so one of the two shows at a time, apart from the button's fade.
    const bool bought = carousel_->icons[shown_position_]->purchased;
    for (const Ref<PowerBar>& bar : power_bars_) {
        if (bar) bar->show(transport);
    }
    squirrel_->stand_on(transport);
    play_button_->enable(bought);
    lock_->visible = !bought;
}

void Garage::on_idle() {
    // Returns without arming the next hint. The purchase dialog arms it again when it is removed;
    // after play() none is wanted.
    if (exists<PurchaseDialog>() || chosen_ >= 0) return;
    const TransportIcon& middle = *carousel_->icons[centred()];
    const int nuts = state<Shop>().nuts_count();
    if (middle.purchased) {
        show_tap_hand(play_button_->position);
    } else if (nuts >= middle.transport().price) {
        show_tap_hand(middle.position);
    } else {
        // Searched from the last transport back, so the hand points at the furthest one that is
        // bought or within reach. With prices of, say, 40, 80 and 120, none bought and 100 nuts,
        // the third in the middle sends the hand to the second. If none qualifies no hand appears,
        // but the next hint is still armed.
        for (auto icon = carousel_->icons.rbegin(); icon != carousel_->icons.rend(); ++icon) {
            if ((*icon)->purchased || nuts >= (*icon)->transport().price) {
                show_tap_hand((*icon)->position);
                break;
            }
        }
    }
    arm_hint();
}

void Garage::play() {
    stop_hints();
    if (chosen_ >= 0) return;
    const int position = centred();
    // The button was enabled at the last refresh() and the carousel may have moved since, so the
    // flag is read again for the place centred now.
    if (!carousel_->icons[position]->purchased) return;
    // From here on the choice is fixed: a second play() returns early, and on_update() and
    // on_idle() do nothing.
    chosen_ = position;
    state<Progress>().game_file.store("platformer_last_transport", SaveValue(std::string(transports[chosen_].name)));
    // An icon still under a finger is released and the rest go deaf, so that no touch disturbs the
    // carousel as it settles and fades.
    for (const Ref<TransportIcon>& icon : carousel_->icons) {
        icon->let_go();
        icon->touch_enabled = false;
    }
    carousel_->fade_out_on(position);
    play_button_->enable(false);
    for (const Ref<PowerBar>& bar : power_bars_) bar->fading = true;
    colour_panel_->fading = true;
    squirrel_->drive_off();
    // Counted from 1 in the report: position 0 is "vehicle_choice_1".
    report("choice_menu", fmt::format("vehicle_choice_{}", position + 1));
}

// The ride starts behind a still of the garage, which fades away over it.
void Garage::hand_over_after_drive_off() {
    // The still has to be taken while the pieces are still there to be seen.
    snapshot_fade(game(), handover_fade);
    // The garage itself stays for one more frame, because the timer is its member and calls
    // start_ride_here() on it.
    ride_timer_.start(1);
    squirrel_.destroy();
    background_.destroy();
    lock_.destroy();
    for (const Ref<TransportIcon>& icon : carousel_->icons) icon.destroy();
    carousel_.destroy();
    for (const Ref<PowerBar>& bar : power_bars_) bar.destroy();
    colour_panel_.destroy();
    play_button_.destroy();
    // The garage keeps no references to these, so they are found by type.
    destroy_all<PurchaseDialog>();
    destroy_all<PurchaseButton>();
    destroy_all<TapBlocker>();
    nut_counter_.destroy();
    // Comes after the actors that draw these pictures have been destroyed.
    for (const std::string& name : loaded_) state<Sprites>().release(name);
    loaded_.clear();
}

// One a frame once the room has come, so that no frame here grows by much and the road's first has less to decode.
void Garage::prepare_road_picture() {
    const std::span<const std::string_view> pictures = road_opening_pictures();
    // Once the pictures are all done the timer is not started again, which ends the chain.
    if (prepared_ == pictures.size()) return;
    // The count moves on even when a slot gives no sprite, so a lacking picture costs one frame
    // and does not hold up the others.
    if (const SpriteRef sprite = slot(pictures[prepared_++])) sprite->prepare();
    prepare_timer_.start(1);
}

void Garage::start_ride_here() {
    end_sound_session();
    // chosen_ is a valid index here, since the drive-off that leads to this point begins in
    // play(). The garage's own place and depth go to the ride, so destroy() comes last.
    start_ride(game(), position, depth, transports[chosen_].name);
    destroy();
}

void Garage::on_room_end() {
    end_sound_session();
    if (journey().leaving_for_menu()) report("choice_menu", "to_main_menu");
}

void Garage::report(std::string_view first, std::string_view second) const {
    metrics().level_pair("platformer_" + track_name_, {first, second, settings().launch_count});
}

void Garage::report_purchase_fail() {
    if (purchase_failed_) return;
    purchase_failed_ = true;
    report("choice_menu", "purchase_fail");
}

void Garage::report_purchase_decline() const {
    // The flag lasts for the visit, so after one failed purchase each later decline is reported as
    // one for lack of nuts.
    report("choice_menu", purchase_failed_ ? "purchase_decline_no_nuts" : "purchase_decline");
}

RoomScript ride_room() { return controlled_by<Garage>(); }

}  // namespace tt
