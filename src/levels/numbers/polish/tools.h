#pragma once

#include "levels/numbers/common/tracing/tracing_tool.h"

namespace tt {

// What the polish loop's three tools share: the name by which the game knows them all.
class PolishTool : public TracingTool {
    OBJECT_TYPE(PolishTool, TracingTool, "g14_pointer");
    using TracingTool::TracingTool;
};

// Wipes the dust off, and raises it.
class Cloth : public PolishTool {
    OBJECT_TYPE(Cloth, PolishTool, "g14_towel");

    explicit Cloth(Ref<TracingScene> scene)
        : PolishTool(std::move(scene), {.word = "wipe", .sound = Sound::towelling, .takes_early_press = true}) {}
    void on_create() override { set_sprite(slot("spr_g14_towel2")); }
    void on_update() override;

private:
    void on_start() override;

    int frames_at_work_ = 0;
};

// Leaves the wax behind it, glistening.
class Sponge : public PolishTool {
    OBJECT_TYPE(Sponge, PolishTool, "g14_soap");

    explicit Sponge(Ref<TracingScene> scene) : PolishTool(std::move(scene), {.word = "wax", .sound = Sound::soaping}) {}
    void on_create() override;
    void on_update() override;

    // Its gleams follow it until it leaves.
    bool is_leaving() const { return leaving_; }

private:
    void on_start() override;
    void leave() override;

    int frames_at_work_ = 0;
    bool leaving_ = false;
};

class PolisherHead;

// Stands in its corner; only its head, a bone of its skeleton, goes along the number.
class Polisher : public PolishTool {
    OBJECT_TYPE(Polisher, PolishTool, "g14_shower");

    explicit Polisher(Ref<TracingScene> scene) : PolishTool(std::move(scene), {.word = "polish"}) {}
    void on_create() override;

    // Room and skeleton: the skeleton is drawn at half size, with its y up.
    Vec2 to_skeleton(Vec2 room_point) const;
    Vec2 head_in_room() const;

private:
    void on_start() override;
    void put(Vec2 place) override;
    void fly_to(Vec2 place, double speed) override;
    void on_placed() override;
    void leave() override;

    Ref<PolisherHead> head_;
};

// Holds the polisher's head where it is, in the polisher's skeleton, and flies it there.
class PolisherHead : public Instance {
    OBJECT_TYPE(PolisherHead, Instance, "g14_zero_for_bone");

    explicit PolisherHead(Ref<Polisher> polisher) : polisher_(std::move(polisher)) {}
    void on_end_update() override;
    void on_path_end() override;

private:
    Ref<Polisher> polisher_;
};

}  // namespace tt
