/*
 * Collects the rig and SVG sources and hands each to the planner for its kind, with one kit and
 * one rig library for them all.
 */
#include "baker/plan_art.h"

#include "baker/language/sources.h"
#include "baker/rig/rig_jobs.h"
#include "baker/svg/pictures.h"

namespace tt::bake {

void plan_art(Plan& plan) {
    std::vector<fs::path> sources = baked_sources(plan, ".rig");
    for (const fs::path& svg : baked_sources(plan, ".svg")) {
        // An SVG with a rig of the same name beside it is left out here; the rig stands for both
        // in the list.
        if (!fs::exists(fs::path(svg).replace_extension(".rig"))) sources.push_back(svg);
    }
    plan_art(plan, sources, {});
}

void plan_art(Plan& plan, const std::vector<fs::path>& sources, const Bindings& given) {
    const Kit kit(plan);
    RigLibrary library(plan.content(), kit);
    plan.for_each(sources, [&](const fs::path& source) {
        if (source.extension() == ".rig")
            plan_rig(plan, library, source, given);
        else if (source.parent_path() == plan.content() / "kit")
            plan_kit_samples(plan, kit, source, given);
        else
            plan_picture(plan, kit, source, given);
    });
}

}  // namespace tt::bake
