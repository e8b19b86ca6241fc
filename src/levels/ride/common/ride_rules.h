#pragma once

#include <optional>
#include <string_view>

#include "engine/base/numbers.h"
#include "levels/ride/common/track_file.h"

// What a track must allow for, because of how the ride moves. The baker holds every track to it.
namespace tt::ride_rules {

// The rider waits this far before the start line, never nearer the road's start than its margin.
constexpr double wait_before_start = 200;
constexpr double road_margin = 100;
// Past the finish line she coasts 200 more, and the view, 512 either side of her and 250 ahead, must not run off the
// road's end meanwhile.
constexpr double finish_coast = 200;
constexpr double finish_run_out = finish_coast + 250 + 512;

// The loop and the ramps are animations that carry her: 7 units an animation frame in the loop, 7.3 on a ramp, over
// the whole animation, starting 200 before the obstacle.
constexpr double stunt_lead = 200;
constexpr double loop_frames = 57;
constexpr double ramp_frames = 54;
constexpr double loop_advance = 7;
constexpr double ramp_advance = 7.3;
// A stunt this near the obstacle before it would be taken while that one is still being passed.
constexpr double clear_before_stunt = 200;

// A digit is taken a little before the rider reaches it.
constexpr double digit_lead = 50;

inline bool is_loop(std::string_view type) { return type == "petlia_part_1"; }
inline bool is_ramp(std::string_view type) { return type == "tramplin_0" || type == "tramplin_1"; }

// How far the stunt of this type carries her from its trigger, if it is one.
inline std::optional<double> carried_stretch(std::string_view type) {
    if (is_loop(type)) return loop_frames * loop_advance;
    if (is_ramp(type)) return ramp_frames * ramp_advance;
    return std::nullopt;
}

// Where the rider reaches an obstacle: lines at once, small things just before, stunts well before.
inline double trigger_of(const RoadThing& obstacle) {
    const std::string_view type = obstacle.type;
    if (type == "conus" || type == "luja" || type == "yashik") return obstacle.x - 50;
    if (type == "grib_samokat" || type == "hvorost" || type == "speed") return obstacle.x - 100;
    if (carried_stretch(type)) return obstacle.x - stunt_lead;
    return obstacle.x;
}

inline double waiting_place(const RideTrack& track, double start_x) {
    return clamp(start_x - wait_before_start, track.road_x + road_margin, start_x);
}

}  // namespace tt::ride_rules
