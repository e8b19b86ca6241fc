/*
 * Brings picked fruit into a basket that pulses and shows what it holds, beside swaying plants and
 * falling leaves. A tapped fruit flies once fly_to_basket() is called, while a dragged one is left
 * to DragPiece and judged by landing_place(). on_landed() removes the fruit and calls when_landed;
 * the pile itself grows only through collect(). A fruit on a plant follows its sway until it
 * leaves.
 */
#include "levels/counting/common/harvest.h"

#include "core/hints/hands.h"
#include "core/view/fitted_view.h"
#include "levels/counting/common/pile.h"

namespace tt {
namespace {

// In the basket's mouth, below its bow, small enough for nine to lie apart in two rows: an apple is 43 across there.
constexpr Vec2 front_of_pile{5, 14};
// Five and four things fill two rows. A tenth, at index 9, begins a third row at {0, -76} from the
// front.
constexpr Pile pile_in_basket{.gap = 45, .rise = 38, .widest = 5};
constexpr double scale_in_basket = 0.25;

// Lower depths lie further in front, so at -1 the torn leaves and a returned fruit stay behind one
// held at -2.
constexpr double over_basket_depth = -1;
constexpr DragRules fruit_drag{.speed = 20, .held_depth = -2, .keeps_grip = false};
constexpr Vec2 drop_centre{535, 200};
constexpr double drop_radius = 150;
constexpr double hint_after_drop = seconds(7);

constexpr Vec2 left_tuft{50, 470};
constexpr Vec2 right_tuft{990, 475};
constexpr double tuft_scale = 0.5;

// Above the view, from the left of the trees to far beyond the right, as the wind blows from there.
constexpr Rect leaf_fall_line{150, -150, ref_width + 900, -150};
constexpr double leaf_fall_period = 40;
constexpr int leaves_per_fall = 5;

constexpr Vec2 left_flight_bend{350, 160};
constexpr Vec2 right_flight_bend{700, 160};
constexpr double flight_speed = 16;

}  // namespace

void FruitBasket::on_create() {
    set_sprite(slot("spr_basket"));
    scale = uniform(pulse_.scale());
}

void FruitBasket::on_update() {
    // Asked before update(), so the sound goes by the state in which the last frame left the
    // pulse.
    if (pulse_.is_shrinking()) play_sound(Sound::fruit_in_basket);
    pulse_.update();
    scale = uniform(pulse_.scale());
}

// What lies inside pulses too, or it would stick out through the sides.
void FruitBasket::on_draw(Canvas& canvas) {
    // The pulse as a share of the resting size. At 0.9, a thing that rests 40 from the basket's
    // position is drawn 36 from it and at 0.9 of its size.
    const double swell = pulse_.scale() / BasketPulse::rest_scale;
    // With 12 collected, i runs from 9 down to 0; the last two are counted but not drawn.
    for (int i = std::min(collected(), pile_capacity); i-- > 0;) {  // the top lies behind
        const Vec2 place = position + front_of_pile + place_in_pile(pile_in_basket, i);
        canvas.draw(collected_[i], lerp(position, place, swell), {.scale = uniform(scale_in_basket * swell)});
    }
    // Comes after the pile, so the basket's picture covers whatever it overlaps.
    safe_draw_self(canvas);
}

void FruitBasket::on_press() {
    // The first press takes away the hint hands. From then on exchange() returns true, and hands
    // shown later stay.
    if (!std::exchange(was_pressed_, true)) destroy_all<HintHand>();
}

void FruitBasket::collect(const SpriteRef& fruit) {
    collected_.push_back(fruit);
    pulse_.start();
}

Plant::Plant(SpriteRef image, double amplitude) : image_(std::move(image)), sway_(amplitude) {
    touch_enabled = false;
    precise_hit = true;
}

void TreeGrass::on_draw(Canvas& canvas) {
    canvas.draw(slot("spr_grass_1"), left_tuft, {.scale = uniform(tuft_scale)});
    canvas.draw(slot("spr_grass_2"), right_tuft, {.scale = uniform(tuft_scale)});
}

Fruit::Fruit(Ref<Actor> level, SpriteRef image, double rest_scale)
    : DragPiece(fruit_drag), level_(std::move(level)), image_(std::move(image)), pop_(rest_scale) {
    scale = uniform(rest_scale);
}

void Fruit::on_update() {
    pop_.update(scale);
    // The shift is added to the start position, not to the present one, or it would add up frame
    // by frame. A flight begun by the level leaves the stage at resting, so without the test of
    // on_path() this line would pull the fruit back to its plant in each frame.
    if (plant && stage() == Stage::resting && !on_path()) position = start_position + plant->fruit_shift();
    Base::on_update();
}

// Without drag_fruit the press never reaches DragPiece, so no drag begins and the tap's receiver
// decides what happens.
void Fruit::on_press() { remote().drag_fruit ? Base::on_press() : when_tapped(); }

void Fruit::fly_to_basket() {
    // The bend lies above the mouth, so the fruit comes down into the basket. One that starts at x
    // = 300 is left of 540 and goes by way of {350, 160}; one exactly at 540 takes the right bend.
    const Vec2 bend = start_position.x < basket_mouth.x ? left_flight_bend : right_flight_bend;
    follow_smooth_path(flight_speed, {bend, basket_mouth});
}

// Only a flight that the level began finds it still resting.
void Fruit::on_path_end() { stage() == Stage::resting ? on_landed() : Base::on_path_end(); }

std::optional<Vec2> Fruit::landing_place() const {
    // Measured from drop_centre, though the fruit then goes to basket_mouth. Let go at {635, 200}
    // it is 100 away and goes in; at {700, 200} it is 165 away and has no landing place.
    return at_most(distance(position, drop_centre), drop_radius) ? std::optional(basket_mouth) : std::nullopt;
}

void Fruit::on_picked_up() {
    level_->stop_hints();
    play_sound(Sound::fruit_picked);
}

void Fruit::on_dropped(bool hit) {
    hit ? play_game_drop_success() : play_game_drop_failure();
    // Picking up stopped the hints, so they are timed anew after a miss, or after a hit if other
    // fruit is left. The dropped fruit still counts itself here, hence 1 and not 0.
    if (!hit || count<Fruit>() > 1) level_->idle_hint_timer.start(hint_after_drop);
}

void Fruit::on_landed() {
    // Must come before when_landed, or a receiver that counts the fruit left would find one too
    // many.
    destroy();
    when_landed();
}

void Fruit::on_returned() { depth = over_basket_depth; }

void DriftingLeaves::on_update() {
    leaves_->update();
    // Lets five leaves go on every 40th update, the first time after 40 frames. The particles are
    // updated above this return, or leaves in the air would move only once in 40 frames.
    if (++frames_since_fall_ < leaf_fall_period) return;
    frames_since_fall_ = 0;
    const ParticleKind leaf{.sprite = picture(Picture::leaf_particle),
                            .frames = ParticleKind::Frames::random,
                            .size = {0.7},
                            .life = {240, 480},
                            .speed = {1.5, 2.5},
                            .direction = {195, 230, 0, 20},  // to the left and down, fluttering
                            .angle = {0, 359, 0, 5},
                            .faces_motion = true,
                            .alpha = {0.85, 0.7, 0}};
    leaves_->burst(leaf, leaf_fall_line, leaves_per_fall);
}

TornLeaves::TornLeaves(int per_burst, double size) : per_burst_(per_burst), size_(size) { depth = over_basket_depth; }

void TornLeaves::burst(Vec2 at) {
    const ParticleKind leaf{.sprite = picture(Picture::leaf_particle),
                            .size = {size_},
                            .life = {300},
                            .speed = {5, 8},
                            .direction = {0, 359},
                            .faces_motion = true,
                            .gravity = {0, 0.1}};
    // leaves_ is filled in on_create(), so a burst needs an actor that has already been created.
    leaves_->burst(leaf, Rect::at(at, {10, 10}), per_burst_);
}

}  // namespace tt
