/*
 * Passes one plan to the planner of each kind of content in turn, so that all their jobs gather in
 * it.
 */
#include "baker/plan_content.h"

#include "baker/maps/maps.h"
#include "baker/pages/plan_pages.h"
#include "baker/plan_art.h"
#include "baker/sound/plan_sound.h"
#include "baker/traces/traces.h"
#include "baker/tracks/tracks.h"
#include "baker/video/videos.h"

namespace tt::bake {

void plan_content(Plan& plan) {
    plan_art(plan);
    plan_pages(plan);
    plan_sound(plan);
    plan_traces(plan);
    plan_tracks(plan);
    plan_maps(plan);
    plan_videos(plan);
}

}  // namespace tt::bake
