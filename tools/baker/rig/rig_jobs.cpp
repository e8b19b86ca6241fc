/*
 * Plans one job for each product of a rig source: a PNG strip of frames where the script's setup
 * has a `still` line, otherwise a skeleton as JSON with its atlas beside it. Planning only reads
 * the script; the rig is assembled and baked when the job runs, and both writers start from
 * bake_skeleton.
 */
#include "baker/rig/rig_jobs.h"

#include <cairo.h>

#include <algorithm>

#include "baker/language/sources.h"
#include "baker/rig/assembly.h"
#include "baker/rig/keys.h"
#include "baker/rig/painter.h"
#include "baker/rig/skeletons.h"
#include "baker/svg/pictures.h"

namespace tt::bake {
namespace {

constexpr int version = 8;
// A still is drawn from an atlas, which must be finer for turned parts to stay sharp.
constexpr double still_oversampling = 2;

void write_skeleton(const Rig& rig, const fs::path& file) {
    BakedSkeleton baked = bake_skeleton(rig, rig.density);
    // Set before saving, since the skeleton's file is written from this data: hero.json goes with
    // hero.atlas.png.
    baked.data.atlas = fs::path(file).replace_extension(".atlas.png");
    // Its size in units tells the game how far it may shrink it.
    const Vec2 size = Vec2{1.0 * baked.atlas.width(), 1.0 * baked.atlas.height()} / baked.density;
    if (!save_skeleton(file, baked.data) ||
        !write_picture(baked.data.atlas, baked.atlas, PictureInfo{1, size, Rect::at({}, size)}))
        throw Fault("cannot write " + file.string());
}

void write_still(const Rig& rig, const Line& still, const fs::path& file) {
    const BakedSkeleton baked = bake_skeleton(rig, rig.density * still_oversampling);
    SkeletonPlayer player(std::make_shared<SkeletonData>(baked.data));
    std::vector<Raster> frames;
    // Without words, the still shows frame 0 alone.
    for (const std::string& word : still.words.empty() ? std::vector<std::string>{"0"} : still.words) {
        const double frame = at_place(still.place(), [&] { return to_frame(word, player.frame_count()); });
        // A word may name the very end, so the frame is held just short of the frame count: at
        // most 29.999 of 30.
        player.set_frame(std::min(frame, player.frame_count() - 0.001));
        const Raster& raster = frames.emplace_back(raster_for(rig.view, rig.density));
        const auto cairo = raster.pen();
        // From here on cairo works in the view's units, with its origin moved to the skeleton's,
        // which paint_pose draws around.
        cairo_scale(cairo.get(), raster.width() / rig.view.width(), raster.height() / rig.view.height());
        cairo_translate(cairo.get(), baked.data.origin.x, baked.data.origin.y);
        paint_pose(cairo.get(), player, baked.atlas);
    }
    write_strip(file, frames, rig.view.size());
}

}  // namespace

void plan_rig(Plan& plan, RigLibrary& library, const fs::path& source, const Bindings& given) {
    for (const Product& product :
         products_of(source, plan.content(), series_in(source), library.kit().palette(), given)) {
        const std::shared_ptr<const RigSource> rig = library.read(source, product.variables);
        // `still` points into the script that `rig` owns. The job copies both, and its shared
        // pointer keeps the line alive until it runs.
        const auto still = std::ranges::find(rig->script.setup, "still", &Line::command);
        const bool is_still = still != rig->script.setup.end();
        const std::string name = product.name + (is_still ? ".png" : ".json");
        plan.add({name, source, Fingerprint("rig", version).add(rig->digest), [=](const Workshop& workshop) {
                      if (is_still)
                          write_still(assemble(*rig), *still, workshop.output(name));
                      else
                          write_skeleton(assemble(*rig), workshop.output(name));
                  }});
    }
}

}  // namespace tt::bake
