/*
 * Completes ride tracks written as short JSON, and refuses those that the ride could not use.
 * `complete_track` fills in the short forms, reads the track, raises the road, stands things on
 * it, checks it and writes it out. The order matters: things need the road's final heights, and
 * `Checker` judges the finished track. `Lines` keeps the source text, so that a fault can point to
 * a line in it. `plan_tracks` runs all this while planning, and its jobs only write the text.
 */
#include "baker/tracks/tracks.h"

#include <fmt/format.h>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/numbers.h"
#include "levels/ride/common/ride_rules.h"
#include "levels/ride/common/track_file.h"

namespace tt::bake {
namespace {

constexpr int version = 1;
using Json = nlohmann::json;

// Where a fault lies: the line that holds this type's n-th mention, else the first line.
class Lines {
public:
    // Keeps only a view of the text, which must outlive this object.
    Lines(std::string_view text, std::string name) : text_(text), name_(std::move(name)) {}

    // A plain text search, with mentions counted from 0: mention 2 is the third. The quotes keep
    // "start" from matching inside a longer name.
    std::string of(std::string_view type, int mention = 0) const {
        const std::string quoted = fmt::format("\"{}\"", type);
        std::size_t at = text_.find(quoted);
        for (int i = 0; i < mention && at != std::string_view::npos; ++i) at = text_.find(quoted, at + 1);
        return at_offset(at == std::string_view::npos ? 0 : at);
    }
    std::string at_offset(std::size_t offset) const {
        // Lines count from 1. The offset is capped because a parse error can lie past the end of
        // the text.
        const auto line = std::count(text_.begin(), text_.begin() + std::min(offset, text_.size()), '\n') + 1;
        return fmt::format("{}:{}", name_, line);
    }

private:
    std::string_view text_;
    std::string name_;
};

// A source may give the road as its number of pieces, and a thing on the road as [x, type, ...].
Json filled_in(Json source) {
    // A road_pos of 3 becomes [[0], [0], [0]], one placeholder for each piece.
    if (source.contains("road_pos") && source["road_pos"].is_number_unsigned())
        source["road_pos"] = Json(source["road_pos"].get<std::size_t>(), Json::array({0}));  // raised later
    for (const char* key : {"obstacle_pos", "numbers_pos", "signs_pos", "trees_pos", "creatures_pos"}) {
        if (!source.contains(key) || !source[key].is_array()) continue;
        // Puts two zeros before the type, so [120, "x"] becomes [120, 0, 0, "x"]. An entry with a
        // number in second place is left as it is.
        for (Json& entry : source[key])
            if (entry.is_array() && entry.size() >= 2 && entry[1].is_string()) entry.insert(entry.begin() + 1, {0, 0});
    }
    return source;
}

// Call this only once the road has been raised, since it places things by the road.
template <class Thing>
void stand_all(const RideTrack& track, std::vector<Thing>& things, ThingKind kind) {
    for (Thing& thing : things) track.stand_on_road(thing, kind);
}

// Throws at the first fault it finds. It refers to the track and the lines without owning them, so
// both must outlive it.
class Checker {
public:
    Checker(const RideTrack& track, const Lines& lines) : track_(track), lines_(lines) {}

    void check() const {
        // Goes first because it rejects a track without a road, which the later checks take for
        // granted.
        check_ends();
        check_places();
        check_stunts();
    }

private:
    [[noreturn]] void fail(const std::string& where, const std::string& what) const { throw Fault(where, what); }

    // Searches from the back, so of several obstacles of a type the last in the list counts. Null
    // if there is none.
    const Obstacle* last_of(std::string_view type) const {
        const auto found = std::find_if(track_.obstacles.rbegin(), track_.obstacles.rend(),
                                        [&](const Obstacle& obstacle) { return obstacle.type == type; });
        return found == track_.obstacles.rend() ? nullptr : &*found;
    }

    void check_ends() const {
        if (track_.road.empty()) fail(lines_.of("road_pos"), "the track has no road");
        const Obstacle* start = last_of("start");
        const Obstacle* finish = last_of("finish");
        if (!start || !finish) fail(lines_.of("obstacle_pos"), "a track needs a start and a finish");
        const double waiting = ride_rules::waiting_place(track_, start->x);
        if (!equal(track_.slope_at(waiting), 0))
            fail(lines_.of("start"), "the road must be level where the rider waits, 200 before the start");
        // A finish at exactly this distance from the end still passes.
        if (track_.road_end() - finish->x < ride_rules::finish_run_out)
            fail(lines_.of("finish"),
                 fmt::format("the finish must stand {} or more before the road's end", ride_rules::finish_run_out));
    }

    void check_places() const {
        // The margins differ: one half width is kept free at the road's beginning, and two at its
        // end. A thing right on either limit passes.
        const double first = track_.road_x + footing_half_width;
        const double last = track_.road_end() - 2 * footing_half_width;
        const auto check_things = [&](const auto& things, ThingKind kind) {
            for (auto thing = things.begin(); thing != things.end(); ++thing) {
                // Counts the things of the same type before this one in its list, which gives the
                // mention that `Lines` should look for: the third of a type has two before it.
                // This relies on the list keeping the order of the source.
                const auto mention = int(std::count_if(
                    things.begin(), thing, [&](const RoadThing& other) { return other.type == thing->type; }));
                const std::string where = lines_.of(thing->type, mention);
                if (!footing_of(kind, thing->type)) fail(where, "unknown type " + thing->type);
                if (thing->x < first || thing->x > last)
                    fail(where,
                         fmt::format("{} at x {} lies off the road ({} to {})", thing->type, thing->x, first, last));
            }
        };
        check_things(track_.obstacles, ThingKind::obstacle);
        check_things(track_.numbers, ThingKind::number);
        check_things(track_.signs, ThingKind::sign);
        check_things(track_.trees, ThingKind::tree);
        check_things(track_.creatures, ThingKind::creature);
    }

    // Nothing may stand where the rider is carried by the loop's or a ramp's animation, nor just before it.
    void check_stunts() const {
        // Sorts pointers, so the track itself keeps its order for `write_track`.
        std::vector<const Obstacle*> in_order;
        for (const Obstacle& obstacle : track_.obstacles) in_order.push_back(&obstacle);
        std::stable_sort(in_order.begin(), in_order.end(), [](auto a, auto b) { return a->x < b->x; });
        for (std::size_t i = 0; i < in_order.size(); ++i) {
            const auto stretch = ride_rules::carried_stretch(in_order[i]->type);
            // Types without a stretch do not carry the rider, so nothing is asked of the space
            // around them.
            if (!stretch) continue;
            const double from = ride_rules::trigger_of(*in_order[i]);
            // The nearest obstacle before is enough to test, as the others lie at least as far
            // away. A gap equal to the limit is still too small.
            if (i > 0 && in_order[i]->x - in_order[i - 1]->x <= ride_rules::clear_before_stunt)
                fail(lines_.of(in_order[i]->type),
                     fmt::format("{} at x {} lies too near the {} before it", in_order[i]->type, in_order[i]->x,
                                 in_order[i - 1]->type));
            // Goes through all the later obstacles, since a stretch can reach past more than one.
            // What counts is where each is triggered, not its x. With a trigger at 1000 and a
            // stretch of 300, any trigger from 1000 to 1300 is a fault, both ends included.
            for (std::size_t j = i + 1; j < in_order.size(); ++j) {
                const double trigger = ride_rules::trigger_of(*in_order[j]);
                if (trigger >= from && trigger <= from + *stretch)
                    fail(lines_.of(in_order[j]->type),
                         fmt::format("{} at x {} stands where the {} carries the rider", in_order[j]->type,
                                     in_order[j]->x, in_order[i]->type));
            }
        }
    }

    const RideTrack& track_;
    const Lines& lines_;
};

}  // namespace

std::string complete_track(std::string_view source_text, const std::string& source_name) {
    const Lines lines(source_text, source_name);
    Json source;
    try {
        source = Json::parse(source_text);
    } catch (const Json::parse_error& error) {
        throw Fault(lines.at_offset(error.byte), "it is not JSON");
    }
    // The lookups below need an object: `value` throws an exception of its own on other kinds of
    // JSON.
    if (!source.is_object()) throw Fault(lines.at_offset(0), "a track is a JSON object");
    if (!source.contains("anchor_pos")) throw Fault(lines.at_offset(0), "a track keeps its anchors");
    // A missing entry becomes null and fails the test for an integer, so one message covers
    // missing, mistyped and out of range.
    const Json parts = source.value("max_road_parts", Json());
    if (!parts.is_number_integer() || parts.get<int>() < 1 || parts.get<int>() > 6)
        throw Fault(lines.of("max_road_parts"), "a road piece has 1 to 6 parts");
    std::string problem;
    // `read_track` sees the filled-in text, whose lines are not those of the source. Its problems
    // are therefore reported at the first line.
    std::optional<RideTrack> track = read_track(filled_in(source).dump(), problem);
    if (!track) throw Fault(lines.at_offset(0), problem);
    // Replaces the placeholder heights from `filled_in`, so it must run before anything is stood
    // on the road.
    track->raise_road_from_anchors();
    stand_all(*track, track->obstacles, ThingKind::obstacle);
    stand_all(*track, track->numbers, ThingKind::number);
    stand_all(*track, track->signs, ThingKind::sign);
    stand_all(*track, track->trees, ThingKind::tree);
    stand_all(*track, track->creatures, ThingKind::creature);
    Checker(*track, lines).check();
    return write_track(*track);
}

void plan_tracks(Plan& plan) {
    plan.for_each(plan.files("sd", ".track"), [&](const fs::path& source) {
        const fs::path relative = fs::relative(source, plan.content());
        const std::string stem = source.stem().string();
        // sd/a/tracks/lvl_3.track becomes sd/a/tracks/lvl_3.0.json, in the same folder below the
        // output.
        const std::string name = (relative.parent_path() / (stem + ".0.json")).generic_string();
        const std::string text = read_file(source);
        // A bad track stops here, during planning. It gets the path within the content folder,
        // which is what its faults show.
        const std::string finished = complete_track(text, relative.generic_string());
        // Taken from the finished text, so changes to the layout of the source alone do not alter
        // it.
        plan.add({name, source, Fingerprint("track", version).add(finished),
                  [name, finished](const Workshop& workshop) { write_file(workshop.output(name), finished); }});
    });
}

}  // namespace tt::bake
