#pragma once

#include <array>
#include <utility>
#include <vector>

#include "levels/counting/common/task_level.h"
#include "levels/counting/seeds/seed_jar.h"
#include "levels/counting/seeds/walking_number.h"

namespace tt {

struct SeedLevelSetup {
    LevelSetup level;
    CharacterStyle character;
    SeedLayers seeds;
    std::array<Vec2, 3> spots;  // where the three characters stand
    const TypeName<WalkingNumber>* character_name;
    const TypeName<FallingSeed>* seed_name = nullptr;  // for the levels whose numbers pour
};

// For a `static_assert` beside a table whose rows offer a wrong number.
constexpr bool wrong_is_wrong(TaskTable table) {
    for (const Task& task : table) {
        if (task.wrong == task.count_left || task.wrong == task.count_right || task.wrong == task.sum) return false;
    }
    return true;
}

// A number of the sum that stands still. It takes touches and does nothing with them.
class SumNumber : public Touchable {
    OBJECT_TYPE(SumNumber, Touchable);

    SumNumber(std::string pictures, int value, double size)
        : pictures_(std::move(pictures)), value_(value), size_(size) {}
    void on_create() override { show(value_); }
    void on_update() override { fade_.update(alpha); }

    void show(int value);
    int value() const { return value_; }
    void fade_in() { fade_.in(alpha); }

private:
    std::string pictures_;
    int value_;
    double size_;
    Fade fade_;
};

// Two numbers from 2 to 10 that are not among `right` and differ from each other.
std::array<int, 2> two_wrong_numbers(Random& random, std::initializer_list<int> right);

// The seed levels' task flow: three characters a task, the jar that keeps the seeds, and the next task.
class SeedLevel : public TaskLevel {
    OBJECT_TYPE(SeedLevel, TaskLevel);

    explicit SeedLevel(SeedLevelSetup setup) : TaskLevel(setup.level), setup_(std::move(setup)) {}

    const CharacterStyle& style() const { return setup_.character; }
    SeedJar& jar() const { return *jar_; }

    // What the characters tell it, in the order in which it happens to the right one.
    virtual bool takes_tap_on(const WalkingNumber& /*number*/) const { return true; }
    virtual void answer_tapped(WalkingNumber& number) = 0;
    virtual void poured(WalkingNumber& number) { number.jump_into_sum(); }
    virtual void flight_started(WalkingNumber& /*number*/) {}
    virtual void landed(WalkingNumber& /*number*/) {}
    void drop_seed(Vec2 from);

    bool any_busy() const;
    // The depth of the character nearest the viewer.
    double frontmost_character_depth() const;
    void set_touch(bool enabled) const;

protected:
    using Cast = std::vector<std::pair<Role, int>>;

    void start() final;
    virtual TaskTable table() const = 0;
    virtual FirstTask first_task() const { return FirstTask::drawn; }
    virtual bool touchable_during_intro() const { return true; }
    virtual Ref<SeedJar> build_scene() = 0;
    virtual void begin() = 0;  // the intro
    // The roles and numbers of the task's characters, the first one placed first.
    virtual Cast cast() const;
    virtual Vec2 place_in_sum(Role role) const = 0;
    // How many seeds this task pours, so that they can be spread along their layer.
    virtual int seeds_in_task() const { return task().sum; }
    virtual void show_task() {}
    virtual void clear_task() {}

    // From the second task on the characters may be tapped as soon as they appear.
    void set_out_task(bool touchable = true);
    void go_to_next_task();
    Timer next_task_timer{this, &SeedLevel::go_to_next_task};
    std::vector<Ref<WalkingNumber>> characters() const { return all<WalkingNumber>(); }

    // The right ones not yet tapped, the left one first.
    std::vector<Ref<WalkingNumber>> untapped;
    void forget_tapped(const WalkingNumber& number);

private:
    SeedLevelSetup setup_;
    Ref<SeedJar> jar_;
    int seeds_poured_ = 0;  // in this task
};

}  // namespace tt
