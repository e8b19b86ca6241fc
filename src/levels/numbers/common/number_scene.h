#pragma once

#include <optional>
#include <string>

#include "core/actor.h"
#include "core/metrics.h"

namespace tt {

// Numbers up to this are smoothed as pop-it toys, and larger ones ironed.
constexpr int last_popit_number = 10;

// Runs one room of a number's chain: its sounds, its reports and the way on to the next room.
class NumberScene : public Actor {
    OBJECT_TYPE(NumberScene, Actor);

    // `stage` is its name in analytics, such as "rescue" or "iron"; with none it reports nothing.
    // A scene that serves every number leaves `fixed_number` out and gets the one that the chain carries.
    // Outside the numbers family a step has no stage word, and only the time spent names the stage.
    explicit NumberScene(std::string stage, std::optional<int> fixed_number = {}, Family family = Family::numbers)
        : stage_(std::move(stage)), fixed_number_(fixed_number), family_(family) {}
    void on_create() final;
    void on_room_end() override;

    int number() const { return fixed_number_.value_or(journey().game_set); }
    // Tells analytics of a step in this stage.
    void report(EventWords words) const;
    // On along the chain, with the number.
    void go_on_to(Room next);

protected:
    // Builds the scene and starts its first voice.
    virtual void start() = 0;

private:
    std::string stage_;
    std::optional<int> fixed_number_;
    Family family_;
    int number_at_start_ = 0;  // a room that goes on to the next number changes the carried one before it ends
};

}  // namespace tt
