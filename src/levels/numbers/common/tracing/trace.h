#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace tt {

struct TracePoint {
    Vec2 position;
    double radius = 0;  // how far a tool reaches here
};

// One stroke, in the order in which it is traced. Never empty.
using TracePart = std::vector<TracePoint>;
// A shape to trace. Never empty. A number of two digits has a part for each.
using Trace = std::vector<TracePart>;

struct TraceSegment {
    TracePoint from;
    TracePoint to;

    TracePoint at(double share) const {
        return {lerp(from.position, to.position, share), lerp(from.radius, to.radius, share)};
    }
    double length() const { return distance(from.position, to.position); }
    double direction() const { return direction_to(from.position, to.position); }
    // How far along, from 0 to 1, the place nearest to `point` is.
    double share_nearest(Vec2 point) const;
    TraceSegment between(double start, double end) const { return {at(start), at(end)}; }
};

struct BadTrace : std::runtime_error {
    using runtime_error::runtime_error;
};

// The text is {"points": [{"x", "y", "r", "p", "i"}...]}, in any order: "p" is the part from 1, "i" the index from 0.
// Both throw BadTrace.
Trace parse_trace(std::string_view json);
Trace load_trace(const std::filesystem::path& assets, std::string_view name);

// One point as a file holds it: "p" is its part, from 1, and "i" its index in the part, from 0.
struct TraceRecord {
    TracePoint point;
    int part = 1;
    int index = 0;
};

// The records of a text that `parse_trace` reads, whether or not they make a whole trace. Throws BadTrace if one is
// not five numbers.
std::vector<TraceRecord> parse_trace_records(std::string_view json);
// Every point of the trace, part by part.
std::vector<TraceRecord> records_of(const Trace& trace);
// The text that `parse_trace` reads, with the records in the order given, whether or not they make a whole trace.
std::string trace_text(const std::vector<TraceRecord>& records);

// "7" is trace/trace_7.json.
std::string trace_file(std::string_view name);

}  // namespace tt
