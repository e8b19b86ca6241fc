/*
 * Turns a tune in ABC notation into a sound clip. abc2midi makes a MIDI file of it in the scratch
 * folder, Orchestra plays that file, and the clip's end is wrapped round or trimmed before its
 * level is set.
 */
#include "baker/sound/tune.h"

#include <algorithm>

#include "baker/jobs/job.h"
#include "baker/sound/orchestra.h"
#include "baker/sound/program.h"
#include "baker/sound/words.h"

namespace tt::bake {
namespace {

constexpr double tune_level = -16;  // decibels; the game plays music at a quarter of this
constexpr double tune_window = 1;

}  // namespace

Clip make_tune(const std::string& abc, const fs::path& scratch) {
    write_file(scratch / "tune.abc", abc);
    const std::string printed = run_program({"abc2midi", scratch / "tune.abc", "-o", scratch / "tune.mid"});
    for (const std::string& line : split(printed, '\n')) {
        if (line.starts_with("Error") || line.starts_with("Warning")) throw std::runtime_error(line);
    }

    auto [clip, written] = Orchestra().play_midi(scratch / "tune.mid");
    // split trims each line, so blanks around "% loop" do not matter, but the line must hold
    // nothing else.
    if (std::ranges::count(split(abc, '\n'), "% loop") > 0) {
        wrap_around(clip, written);
    } else {
        trim_end(clip);
    }
    level(clip, tune_level, tune_window);
    return clip;
}

}  // namespace tt::bake
