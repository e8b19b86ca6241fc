#pragma once

#include <string>

#include "core/actor.h"
#include "levels/ride/common/track_file.h"

namespace tt {

// What the ride and the editor stand on and beside the road. Each takes its picture from the slot
// "platformer_" + its type.
std::string road_slot(std::string_view type);

// How an obstacle of a type is drawn, in the ride and in the editor.
Vec2 obstacle_scale(std::string_view type);
std::string_view default_skin(std::string_view type);  // empty for a type that shows its skeleton's own

// The picture that stands with a loop (its back part) or a finish (its front post), placed by the obstacle's.
struct SecondPart {
    std::string slot;
    Vec2 at;
    Vec2 scale;
    double angle = 0;
    double depth = 0;
};
std::optional<SecondPart> second_part_of(std::string_view type, const Figure& obstacle, double depth);

// Something on the road that may fade away, a tenth a frame.
class RoadObject : public Actor {
    OBJECT_TYPE(RoadObject, Actor, "platformer_object_on_road");

    explicit RoadObject(std::string type) : type_(std::move(type)) {}
    void on_update() override;

    const std::string& kind() const { return type_; }
    void fade_away() { fading_ = true; }
    // The rider has reached its trigger.
    virtual void reached() {}

protected:
    std::string type_;

private:
    bool fading_ = false;
};

// How the rider meets an obstacle: through it, or over or round it.
enum class Interaction { breakable, passable };
std::string_view interaction_name(Interaction interaction);

class RoadObstacle : public RoadObject {
    OBJECT_TYPE(RoadObstacle, RoadObject, "platformer_obstacle");

    // `on_boost` runs when a speed pad is reached.
    RoadObstacle(const Obstacle& obstacle, Callback on_boost = {});
    void on_create() override;
    void on_destroy() override;
    void on_animation_end() override;
    void reached() override;

    Interaction interaction() const;
    // The loop's front part comes over the rider as she goes round.
    void set_loop_depth(double rider_depth, bool in_front);

private:
    void add_parts();

    std::string skin_;
    Callback on_boost_;
    Ref<Actor> back_part_;   // the loop's, always behind her
    Ref<Actor> front_post_;  // the finish's, always in front
};

// A digit floating over the road, which the rider takes.
class RoadDigit : public RoadObject {
    OBJECT_TYPE(RoadDigit, RoadObject, "platformer_number");

    RoadDigit(std::string type, Callback on_taken) : RoadObject(std::move(type)), on_taken_(std::move(on_taken)) {}
    void on_create() override;
    void on_animation_end() override;
    void reached() override;

private:
    Callback on_taken_;
    bool taken_ = false;
};

class RoadSign : public Actor {
    OBJECT_TYPE(RoadSign, Actor, "platformer_sign");

    explicit RoadSign(std::string type) : type_(std::move(type)) {}
    void on_create() override;

private:
    std::string type_;
};

// A bird on a tree, which the horn scares off.
class TreeBird : public Actor {
    OBJECT_TYPE(TreeBird, Actor, "platformer_bird");

    explicit TreeBird(const Bird& bird) : skin_(bird.skin), faces_away_(bird.faces_away) {}
    void on_create() override;
    void on_animation_end() override;

    bool flying() const { return flying_; }
    void fly_off(bool with_sound);

private:
    std::string skin_;
    bool faces_away_;
    bool flying_ = false;
};

// An animal by the road that cheers as the rider comes near.
class RoadCreature : public Actor {
    OBJECT_TYPE(RoadCreature, Actor, "platformer_creature");

    explicit RoadCreature(std::string type) : type_(std::move(type)) {}
    void on_create() override;
    void on_update() override;

    // Within sight it moves; within earshot it may call out too.
    void wake();
    void set_in_earshot(bool in_earshot) { in_earshot_ = in_earshot; }

private:
    struct Call;
    const Call& call() const;

    std::string type_;
    bool in_earshot_ = false;
    std::optional<SoundHandle> calling_;
};

}  // namespace tt
