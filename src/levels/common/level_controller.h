#pragma once

#include <optional>
#include <string>

#include "core/actor.h"
#include "core/metrics.h"
#include "core/sound/source.h"

namespace tt {

struct LevelSetup {
    std::string name;  // in analytics
    Family family = Family::counts;
    bool reports_run_count = false;  // as the last word of every report but the time spent
    bool reports_entry = true;
    std::optional<SoundSource> ambient;  // an effect that loops throughout
    double ambient_gain = 0.5;
    bool restarts_on_space = true;  // for developers
};

// Runs a counting or arcade level from the start of its room to the end: its sounds, its reports and the way out.
class LevelController : public Actor {
    OBJECT_TYPE(LevelController, Actor);

    explicit LevelController(LevelSetup setup) : setup_(std::move(setup)) {}
    void on_create() final;
    void on_room_end() override;
    void on_key(std::string_view key) override;

    // Tells analytics of a step in this level. A level may nest its steps under words of its own.
    virtual void report(EventWords words) const;
    // To the end-of-level screen.
    void finish();

protected:
    // Builds the scene and starts its first voice.
    virtual void start() = 0;

private:
    LevelSetup setup_;
};

}  // namespace tt
