/*
 * Gives the things on and beside the road their look, sound and reactions. An obstacle's behaviour
 * follows from its type string: a table supplies scale, depth, sound and interaction, and two
 * short lists decide whether it acts when reached and whether it then disappears. Calling
 * reached() starts the reaction, and the end of the animation completes it by destroying the
 * object or settling it in an idle pose. Loops and finishes also own a second actor, whose
 * placement is worked out apart from the obstacle so that other code can use it too.
 */
#include "levels/ride/common/road_objects.h"

#include <array>
#include <cmath>

#include "core/scenery/animations.h"

namespace tt {
namespace {

constexpr double fade_step = 0.1;
// Obstacles lying across the road are drawn in front of the rider (4) and her transport (3 and 5); the rest behind.
constexpr double in_front_of_rider = 2;
constexpr double behind_rider = 6;

// A row without a sound is silent when hit. A row without a default skin ignores the skin the
// track gives, as on_create then doesn't call set_skin.
struct ObstacleLook {
    std::string_view type;
    Vec2 scale;
    double depth;
    std::optional<Streamed> sound;
    Interaction interaction;
    std::string_view default_skin = "";
};

constexpr std::array obstacle_looks{
    ObstacleLook{"start", {0.45, 0.45}, behind_rider, {}, Interaction::breakable},
    ObstacleLook{"conus", {1, 1}, in_front_of_rider, Streamed::cone_knocked, Interaction::breakable},
    ObstacleLook{"luja", {0.65, 0.65}, behind_rider, Streamed::puddle_splashes, Interaction::breakable},
    ObstacleLook{"yashik", {1, 1}, in_front_of_rider, Streamed::crate_breaks, Interaction::breakable},
    ObstacleLook{"petlia_part_1", {0.5, 0.5}, behind_rider, {}, Interaction::passable},
    ObstacleLook{"tramplin_0", {1, 1}, behind_rider, {}, Interaction::passable},
    ObstacleLook{"tramplin_1", {1, 1}, behind_rider, {}, Interaction::passable},
    ObstacleLook{
        "grib_samokat", {0.5, 0.5}, in_front_of_rider, Streamed::mushroom_squashed, Interaction::breakable, "red"},
    ObstacleLook{"hvorost", {0.7, 0.7}, in_front_of_rider, Streamed::brushwood_cracks, Interaction::breakable},
    ObstacleLook{"speed", {1, 0.5}, behind_rider, {}, Interaction::breakable, "blue"},
    ObstacleLook{"finish", {1, 1}, behind_rider, Streamed::finish_fanfare, Interaction::breakable},
};

const ObstacleLook& look_of(std::string_view type) {
    for (const ObstacleLook& look : obstacle_looks)
        if (look.type == type) return look;
    // An unlisted type falls back to the first row, start, so the order of the table matters: it
    // would be drawn at 0.45 with no sound.
    return obstacle_looks.front();
}

// Things that stay in the road's way once hit.
bool is_removed_when_hit(std::string_view type) {
    // These three are destroyed once their action has played. A conus or luja plays an action too
    // but stays on the road.
    return type == "yashik" || type == "grib_samokat" || type == "hvorost";
}
bool is_acted_on_when_reached(std::string_view type) {
    return is_removed_when_hit(type) || type == "finish" || type == "luja" || type == "conus";
}

// The loop's back part sits a little behind and below its front one; the finish's front post stands out along it.
constexpr Vec2 loop_back_offset{-12, 6};
constexpr double loop_back_behind = 3;
constexpr double finish_post_reach = 78;
constexpr double finish_post_scale = 0.8;
constexpr double finish_post_depth = -1;

constexpr double bird_scale = 0.7;

}  // namespace

std::string road_slot(std::string_view type) { return "platformer_" + std::string(type); }

Vec2 obstacle_scale(std::string_view type) { return look_of(type).scale; }
std::string_view default_skin(std::string_view type) { return look_of(type).default_skin; }

std::optional<SecondPart> second_part_of(std::string_view type, const Figure& obstacle, double depth) {
    const Vec2 scale = obstacle.scale;
    if (type == "petlia_part_1")
        return SecondPart{road_slot("petlia_part_2"), obstacle.position + loop_back_offset * scale.x, scale,
                          obstacle.angle, depth + loop_back_behind};
    if (type == "finish") {
        const double turn = radians(obstacle.angle);
        // The post stands along the finish's own slope. At scale 1, an angle of 0 puts it 78 to
        // the right, and 90 puts it 78 up, since y grows downwards.
        const Vec2 along = Vec2{std::cos(turn) * scale.x, -std::sin(turn) * scale.y} * finish_post_reach;
        return SecondPart{road_slot("finish_part_1"), obstacle.position + along, scale * finish_post_scale,
                          obstacle.angle, finish_post_depth};
    }
    return std::nullopt;
}

std::string_view interaction_name(Interaction interaction) {
    return interaction == Interaction::passable ? "passable" : "breakable";
}

void RoadObject::on_update() {
    if (!fading_) return;
    // Stops at zero so that the last step can't leave a negative alpha; from full strength the
    // fade takes about ten updates.
    alpha = std::max(0.0, alpha - fade_step);
    if (at_most(alpha, 0)) destroy();
}

RoadObstacle::RoadObstacle(const Obstacle& obstacle, Callback on_boost)
    : RoadObject(obstacle.type), skin_(obstacle.skin), on_boost_(std::move(on_boost)) {
    angle = obstacle.angle;
}

void RoadObstacle::on_create() {
    const ObstacleLook& look = look_of(type_);
    set_sprite(slot(road_slot(type_)));
    if (has_animation("idle")) play("idle");
    scale = look.scale;
    depth = look.depth;
    if (!look.default_skin.empty()) set_skin(skin_.empty() ? look.default_skin : skin_);
    // Must come after scale and depth are set, because the second part's place, size and depth are
    // worked out from them.
    add_parts();
}

void RoadObstacle::add_parts() {
    const std::optional<SecondPart> part = second_part_of(type_, *this, depth);
    if (!part) return;
    Ref<Actor>& made = type_ == "finish" ? front_post_ : back_part_;
    made = create<Backdrop>(part->at, part->depth, slot(part->slot));
    made->scale = part->scale;
    made->angle = part->angle;
}

void RoadObstacle::on_destroy() {
    back_part_.destroy();
    front_post_.destroy();
}

Interaction RoadObstacle::interaction() const { return look_of(type_).interaction; }

void RoadObstacle::set_loop_depth(double rider_depth, bool in_front) {
    // For a rider at depth 4 the front part goes to 2, over her, or to 6, behind her. The back
    // part is a separate actor and keeps the depth it was made with, 6 + 3 = 9.
    depth = in_front ? rider_depth - 2 : rider_depth + 2;
}

void RoadObstacle::reached() {
    // A speed pad has no action to play: it fades out through on_update while the boost runs at
    // once.
    if (type_ == "speed") {
        fade_away();
        on_boost_();
        return;
    }
    if (!is_acted_on_when_reached(type_)) return;
    play("action");
    if (const auto sound = look_of(type_).sound) play_sound(*sound);
}

void RoadObstacle::on_animation_end() {
    if (animation() != "action") return;
    // Of those that stay, a conus rests in idle_2, while a luja or finish goes back to idle.
    if (is_removed_when_hit(type_))
        destroy();
    else
        play(type_ == "conus" ? "idle_2" : "idle");
}

void RoadDigit::on_create() {
    set_sprite(slot(road_slot(type_)));
    scale = {0.5, 0.5};
    play("idle");
    start_at_random_frame();
}

void RoadDigit::reached() {
    if (taken_) return;
    // Set before the action starts, as it does two jobs: a second call to reached() can't count
    // the digit again, and on_animation_end destroys the digit only once it is set.
    taken_ = true;
    play_sound(Streamed::digit_taken);
    play("action");
    create<OneShotAnimation>(position, depth - 1,
                             OneShot{.sprite = slot(road_slot("samokat_boom")), .animation_names = {"action_take"}});
    on_taken_();
}

void RoadDigit::on_animation_end() {
    if (taken_) destroy();
}

void RoadSign::on_create() { set_sprite(slot(road_slot(type_))); }

void TreeBird::on_create() {
    set_sprite(slot(road_slot("bird")));
    set_skin(skin_);
    scale = {bird_scale * (faces_away_ ? -1 : 1), bird_scale};
    play("idle");
    start_at_random_frame(true);
}

void TreeBird::fly_off(bool with_sound) {
    // A hidden bird stays where it is, and one already in flight doesn't start again or repeat the
    // sound.
    if (!visible || flying_) return;
    flying_ = true;
    animation_speed = 1;
    play(skin_ == "pigeon" ? "action_pigeon" : "action");
    if (with_sound) play_sound(Streamed::birds_fly_off);
}

void TreeBird::on_animation_end() {
    if (flying_) destroy();
}

// A creature stands still at one frame until it is in sight, and calls out at another.
struct RoadCreature::Call {
    std::string_view type;
    double still_frame;
    double call_frame;
    Streamed sound;
};

const RoadCreature::Call& RoadCreature::call() const {
    static constexpr std::array calls{Call{"bear_samokat", 60, 89, Streamed::bear_calls},
                                      Call{"bobri_samokat", 120, 155, Streamed::beavers_call}};
    // A type other than bobri_samokat gets the first entry, the bear's frames and sound.
    return type_ == calls[1].type ? calls[1] : calls[0];
}

void RoadCreature::on_create() {
    set_sprite(slot(road_slot(type_)));
    scale = {0.5, 0.5};
    play("idle");
    // The creature waits part of the way into its idle animation, so the call comes soon after
    // wake(): a bear held at 60 calls at 89, 29 frames on.
    set_frame(call().still_frame);
    animation_speed = 0;
}

void RoadCreature::wake() {
    visible = true;
    animation_speed = 1;
}

void RoadCreature::on_update() {
    if (in_earshot_) {
        // Keeps the handle of the latest call, so that leaving earshot can fade it out. Clearing
        // the handle afterwards makes the fade start once and not at every update.
        if (crossed_frame(call().call_frame)) calling_ = play_sound(call().sound);
    } else if (calling_) {
        audio().fade_out(*calling_, 300);
        calling_.reset();
    }
}

}  // namespace tt
