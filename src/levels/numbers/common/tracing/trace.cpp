/*
 * Turns trace files into traces or loose records, and records back into text. parse_trace is
 * strict: it sorts the points by part and index and accepts only an unbroken count.
 * parse_trace_records checks each record alone and keeps the file's order, gaps and duplicates.
 * Both go through points_of and check_numbers, so bad input ends in BadTrace.
 */
#include "levels/numbers/common/tracing/trace.h"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

namespace tt {
namespace {

using nlohmann::json;

// Far outside any room. A stroke to a point much further off would take for ever to paint.
constexpr double largest_value = 10'000;

// Part and index, which a file may give as fractions.
using Rank = std::pair<double, double>;

[[noreturn]] void reject(const json& record) {
    // A record that is no object contains no key, so it is reported as "none" instead of failing
    // here.
    const auto text_of = [&](const char* key) { return record.contains(key) ? record[key].dump() : "none"; };
    throw BadTrace(fmt::format("part:{}; ind:{}", text_of("p"), text_of("i")));
}

void check_numbers(const json& record) {
    for (const char* key : {"x", "y", "r", "p", "i"}) {
        const bool is_number = record.is_object() && record.contains(key) && record[key].is_number();
        if (!is_number || std::abs(record[key].get<double>()) > largest_value) reject(record);
    }
}

const json& points_of(const json& document) {
    if (!document.is_object() || !document.contains("points") || !document["points"].is_array()) {
        throw BadTrace("no points");
    }
    return document["points"];
}

std::map<Rank, const json*> in_order(const json& records) {
    std::map<Rank, const json*> ordered;
    for (const json& record : records) {
        check_numbers(record);
        // Two records with the same part and index are refused. The map points into the parsed
        // document, which must outlive it.
        if (!ordered.emplace(Rank(record["p"], record["i"]), &record).second) reject(record);
    }
    return ordered;
}

}  // namespace

double TraceSegment::share_nearest(Vec2 point) const {
    // A segment without length counts as passed, which also avoids dividing by zero. From (0,0) to
    // (10,0), the point (4,3) gives 40 / 100 = 0.4.
    if (from.position == to.position) return 1;
    const Vec2 along = to.position - from.position;
    return clamp(dot(point - from.position, along) / dot(along, along), 0, 1);
}

Trace parse_trace(std::string_view text) {
    // Malformed text does not throw here: it gives a discarded value, which is no object, so
    // points_of throws BadTrace.
    const json document = json::parse(text, nullptr, false);
    if (points_of(document).empty()) throw BadTrace("no points");
    Trace trace;
    for (const auto& [rank, record] : in_order(document["points"])) {
        if (rank.second == 0) trace.emplace_back();
        // The points come sorted, so each must be exactly the next one due. After (1,0) only (1,1)
        // or (2,0) will do; (1,2) is rejected, and so is a trace that starts with part 2.
        if (trace.empty() || rank != Rank(trace.size(), trace.back().size())) reject(*record);
        trace.back().push_back({{record->at("x"), record->at("y")}, record->at("r")});
    }
    return trace;
}

std::vector<TraceRecord> parse_trace_records(std::string_view text) {
    const json document = json::parse(text, nullptr, false);
    std::vector<TraceRecord> records;
    for (const json& record : points_of(document)) {
        check_numbers(record);
        records.push_back({{{record["x"], record["y"]}, record["r"]}, record["p"], record["i"]});
    }
    return records;
}

std::vector<TraceRecord> records_of(const Trace& trace) {
    std::vector<TraceRecord> records;
    for (std::size_t part = 0; part < trace.size(); ++part) {
        for (std::size_t index = 0; index < trace[part].size(); ++index)
            records.push_back({trace[part][index], static_cast<int>(part) + 1, static_cast<int>(index)});
    }
    return records;
}

std::string trace_text(const std::vector<TraceRecord>& records) {
    json points = json::array();
    for (const auto& [point, part, index] : records) {
        const auto [x, y] = point.position;
        points.push_back({{"x", x}, {"y", y}, {"r", point.radius}, {"p", part}, {"i", index}});
    }
    return json{{"points", points}}.dump();
}

std::string trace_file(std::string_view name) { return fmt::format("trace/trace_{}.json", name); }

}  // namespace tt
