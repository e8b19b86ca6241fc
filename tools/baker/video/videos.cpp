/*
 * Turns an SVG that depends on a `frame` variable into a video, with sound if it names one. While
 * planning, `frames_of` fills in the SVG for each frame and keeps the markup, from which the
 * fingerprint is made. The slow part waits for the job: `bake_video` renders a frame whenever
 * `write_video` asks for it.
 */
#include "baker/video/videos.h"

#include <fmt/core.h>

#include "baker/language/sources.h"
#include "baker/language/words.h"
#include "baker/svg/drawing.h"
#include "baker/svg/raster.h"
#include "engine/audio/ogg_file.h"
#include "engine/base/numbers.h"
#include "engine/video/video_file.h"

namespace tt::bake {
namespace {

constexpr int version = 1;
// Fifteen seconds, counted in frames.
constexpr int longest = 15 * frames_per_second;
constexpr int picture_width = 640;  // plenty for a phone's video of a game, and quick to decode

struct Frames {
    std::vector<std::string> markups;
    Rect view;
};

// Takes the variables by value, because it sets `frame` among them. Frames count from 0, so
// data-frames="60" gives 0 to 59.
Frames frames_of(const Element& svg, const fs::path& source, const Kit& kit, Variables variables) {
    const std::string* stated = svg.find("data-frames");
    const double count = stated ? to_number(variables.substitute(*stated)) : 0;
    // A missing data-frames counts as 0 and is refused here too.
    if (count < 1 || count > longest) throw Fault(fmt::format("data-frames must be from 1 to {}", longest));
    Frames frames;
    for (int frame = 0; frame < count; ++frame) {
        variables.own["frame"] = std::to_string(frame);
        Drawing drawing;
        drawing.add(svg, variables, source);
        kit.supply(drawing.root, variables);
        if (!drawing.view) throw Fault("it has no viewBox");
        // Overwritten on each turn, so the last frame's view serves for the whole video.
        frames.view = *drawing.view;
        frames.markups.push_back(drawing.root.markup());
    }
    return frames;
}

Recording read_sound(const fs::path& file) {
    OggFile ogg(file);
    return {.channels = ogg.channels(), .rate = ogg.rate(), .interleaved = ogg.read(ogg.frames())};
}

void bake_video(const Frames& frames, const fs::path& sound, const fs::path& output) {
    const double density = picture_width / frames.view.width();
    // Halved, rounded and doubled to make it even: a view of 300 x 200 comes to 426.67, then 213,
    // then 426.
    const int height = 2 * static_cast<int>(std::lround(frames.view.height() * density / 2));
    write_video(output,
                {.width = picture_width,
                 .height = height,
                 .frame_rate = frames_per_second,
                 .frames = static_cast<int>(frames.markups.size()),
                 .picture = [&](int frame) { return render(frames.markups[frame], frames.view, density).image(); },
                 .sound = sound.empty() ? Recording{} : read_sound(sound)});
}

}  // namespace

void plan_videos(Plan& plan) {
    const Kit kit(plan);
    plan.for_each(plan.files("videos", ".svg"), [&](const fs::path& source) {
        const Element svg = read_svg(source);
        const std::string* series = svg.find("data-series");
        const std::string* sound = svg.find("data-sound");
        for (const Product& product :
             products_of(source, plan.content(), split(series ? *series : "", ";"), kit.palette(), {})) {
            const std::string name = product.name + ".ogv";
            Frames frames = frames_of(svg, source, kit, {product.variables, &kit.palette()});
            Fingerprint fingerprint("video", version);
            // The view's size and the sound's name go in beside the markup, so that a change to
            // either gives a new fingerprint.
            fingerprint.add(fmt::format("{} {} {}", frames.view.width(), frames.view.height(), sound ? *sound : ""));
            for (const std::string& markup : frames.markups) fingerprint.add(markup);
            Job job{name, source, fingerprint, {}, 1};
            const std::string sound_asset = sound ? *sound + ".ogg" : "";
            // The sound is opened only when the job runs, from the workshop's assets, so the job
            // has to name it as a need.
            if (sound) job.needs.push_back(sound_asset);
            // Moves the markups into the job to spare a copy, so the fingerprint must be complete
            // before this.
            job.make = [name, sound_asset, frames = std::move(frames)](const Workshop& workshop) {
                bake_video(frames, sound_asset.empty() ? fs::path() : workshop.assets / sound_asset,
                           workshop.output(name));
            };
            plan.add(std::move(job));
        }
    });
}

}  // namespace tt::bake
