/*
 * Tests the reading of trace files and the follower that leads a tool along a traced part.
 * parse_trace turns JSON records into parts made of points, and throws BadTrace for what it can't
 * place. The follower tests build their part with part_through instead, then feed finger positions
 * to follow one at a time; the tool's place carries over from call to call, so the order of the
 * calls matters.
 */
#include <gtest/gtest.h>

#include "levels/numbers/common/tracing/trace_follower.h"

namespace tt {
namespace {

TracePart part_through(const std::vector<Vec2>& places) {
    TracePart part;
    for (const Vec2 place : places) part.push_back({place, 10});
    return part;
}

TEST(TraceFile, PlacesRecordsByPartAndIndex) {
    // The records come out of order on purpose: p, counted from 1, picks the part and i, counted
    // from 0, the place in it. A whole number written as 1.0 is accepted.
    const Trace trace = parse_trace(R"({"points": [{"x": 5, "y": 6, "r": 7, "p": 2, "i": 0},
        {"x": 3, "y": 4, "r": 9.5, "p": 1.0, "i": 1}, {"x": 1, "y": 2, "r": 8, "p": 1, "i": 0}]})");
    ASSERT_EQ(trace.size(), 2u);
    ASSERT_EQ(trace[0].size(), 2u);
    EXPECT_EQ(trace[0][1].position, (Vec2{3, 4}));
    EXPECT_EQ(trace[0][1].radius, 9.5);
    EXPECT_EQ(trace[1][0].position, (Vec2{5, 6}));
}

TEST(TraceFile, RefusesWhatCannotBeTraced) {
    for (const char* text : {"", "[1]", "{\"points\": 3}", "{\"points\": []}", "{\"points\": [7]}"}) {
        EXPECT_THROW(parse_trace(text), BadTrace) << text;
    }
    // Each text completes a second record after a good one with p 1 and i 0. Only a numeric r with
    // p 1 and i 1 would fit, so the rows try a missing or quoted radius, a repeated, skipped,
    // negative or broken index, a wrong part and huge values.
    for (const std::string rest :
         {R"("p": 1, "i": 1)", R"("r": "9", "p": 1, "i": 1)", R"("r": 9, "p": 1, "i": 0)", R"("r": 9, "p": 1, "i": 2)",
          R"("r": 9, "p": 1, "i": -1)", R"("r": 9, "p": 1, "i": 0.5)", R"("r": 9, "p": 0, "i": 0)",
          R"("r": 9, "p": 2, "i": 1)", R"("r": 9, "p": 1e30, "i": 0)", R"("r": 1e30, "p": 1, "i": 1)"}) {
        const std::string start = R"({"points": [{"x": 0, "y": 0, "r": 9, "p": 1, "i": 0}, {"x": 9, "y": 0, )";
        EXPECT_THROW(parse_trace(start + rest + "}]}"), BadTrace) << rest;
    }
}

TEST(TraceFollower, GoesOnlyForwardWithinReachAndStopsAtItsSegmentsEnd) {
    // From 0, a finger at 100 is out of reach. A finger at {20, 60} draws the tool to 20, and one
    // at 5 can't pull it back. Then 110 is in reach, but each call stops at the next point: 40,
    // then 80, then 110.
    TraceFollower tool(part_through({{0, 0}, {40, 0}, {80, 0}, {120, 0}}));
    const std::pair<Vec2, Vec2> finger_and_tool[] = {
        {{100, 0}, {0, 0}},  {{20, 60}, {20, 0}},  {{5, 0}, {20, 0}},    {{110, 0}, {40, 0}},
        {{110, 0}, {80, 0}}, {{110, 0}, {110, 0}}, {{110, 0}, {110, 0}}, {{111, 0}, {111, 0}},
    };
    for (const auto& [finger, place] : finger_and_tool) {
        tool.follow(finger);
        EXPECT_EQ(tool.place(), place) << "finger at " << finger.x;
        EXPECT_FALSE(tool.finished());
    }
    // At 110, ten short of the end, asking again changed nothing; at 111 the same finger finishes
    // the part, and the stretch returned runs to the last point.
    const auto rest = tool.follow({111, 0});
    EXPECT_TRUE(tool.finished());
    EXPECT_EQ(rest.at(0).stretch.to.position, (Vec2{120, 0}));
}

TEST(TraceFollower, LetsTheFingerCutOnlyASharpCornerThatItHasNearlyReached) {
    // Leads the tool the given share of the way to a corner 40 away, then puts the finger 20 from
    // it, aim_off degrees from the new direction. The first call below passes, and each of the
    // others changes one value by the least that makes it fail.
    const auto cuts = [](double turn, double share, double aim_off) {
        const Vec2 corner{40, 0};
        TraceFollower tool(part_through({{0, 0}, corner, corner + polar(40, turn), corner + polar(80, turn)}));
        tool.follow(corner * share);
        tool.follow(tool.place() + polar(20, turn + aim_off));
        return tool.has_left_first_segment();
    };
    EXPECT_TRUE(cuts(81, 0.41, 29));
    EXPECT_FALSE(cuts(80, 0.41, 29));
    EXPECT_FALSE(cuts(81, 0.4, 29));
    EXPECT_FALSE(cuts(81, 0.41, 30));
}

TEST(TraceFollower, GoesRoundALoopTheWayThatTheFingerStarts) {
    const TracePart loop = part_through({{0, 0}, {40, 0}, {40, 40}, {0, 40}});
    TraceFollower forward(loop, TraceFollower::Way::either);
    // The first finger position settles the way round: to the right it follows the points in
    // order, while downwards, in the other follower, it takes them in reverse and comes back to
    // the start.
    forward.follow({200, 0});
    EXPECT_EQ(forward.way_ahead(), (std::vector<Vec2>{{40, 0}, {40, 40}, {0, 40}}));

    TraceFollower backward(loop, TraceFollower::Way::either);
    backward.follow({0, 200});
    EXPECT_EQ(backward.way_ahead(), (std::vector<Vec2>{{0, 40}, {40, 40}, {40, 0}, {0, 0}}));
}

}  // namespace
}  // namespace tt
