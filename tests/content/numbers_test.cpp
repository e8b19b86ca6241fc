/*
 * Checks the finished number traces against the number art in the assets. Trace loads the points
 * of a number and answers whether a spot lies within its radius, and spots_of samples the opaque
 * pixels of a skeleton in one skin. The last test joins the two: each sampled spot must be reached
 * by the trace of its number.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/graphics/image.h"
#include "engine/skeleton/skeleton_player.h"

namespace tt {
namespace {

const std::filesystem::path assets = TALLYTAIL_ASSETS;

struct Trace {
    std::map<int, std::vector<Vec2>> parts;
    double radius = 0;

    explicit Trace(int number) {
        const auto document = nlohmann::json::parse(std::ifstream(assets / fmt::format("trace/trace_{}.json", number)));
        for (const auto& point : document.at("points")) {
            std::vector<Vec2>& part = parts[point.at("p").get<int>()];
            // Within a part the points must be numbered 0, 1, 2 and so on in file order, so i
            // equals the count stored so far.
            EXPECT_EQ(point.at("i").get<std::size_t>(), part.size());
            part.push_back({point.at("x").get<double>(), point.at("y").get<double>()});
            radius = point.at("r").get<double>();
        }
    }

    // Measures the distance to each segment of each part; no segment joins one part to the next.
    // The share is clamped to stay on the segment: for a step of (30, 0) and a spot 40 along it,
    // 1200 / 900 becomes 1, and the distance is 10 from the end point. Neighbouring points must
    // differ, since the step's squared length is the divisor.
    bool reaches(Vec2 spot) const {
        for (const auto& [part, points] : parts) {
            for (std::size_t i = 1; i < points.size(); ++i) {
                const Vec2 step = points[i] - points[i - 1];
                const double share = clamp(dot(spot - points[i - 1], step) / dot(step, step), 0.0, 1.0);
                if (distance(spot, points[i - 1] + step * share) <= radius) return true;
            }
        }
        return false;
    }
};

// A sample of the spots that a layer of the number paints while it is traced, in the room.
std::vector<Vec2> spots_of(const std::string& file, std::string_view skin, double scale) {
    constexpr int samples = 60;
    SkeletonPlayer player(load_skeleton(assets / file).data);
    // An unknown skin or animation gives no spots, which the caller's demand for more than 500
    // turns into a failure. Otherwise an empty list would pass as fully reached.
    if (!player.set_skin(skin) || !player.set_animation("idle")) return {};
    for (const char* limb : {"arm_l", "arm_r", "leg_l", "leg_r", "ground_shadow"}) player.set_slot_visible(limb, false);
    const Image atlas = read_png(player.data()->atlas).value();
    std::vector<Vec2> spots;
    player.for_each_part([&](const SkeletonPart& part) {
        const Quad& quad = part.corners;
        for (int i = 0; i < samples * samples; ++i) {
            // Samples sit in the middle of their cells: i = 61 is column 1, row 1, at 1.5 / 60
            // each way.
            const Vec2 share = Vec2{i % samples + 0.5, i / samples + 0.5} / samples;
            const Vec2 uv = part.uv.top_left() + part.uv.size() * share;
            // The row is cut to a whole number before it is multiplied by the width; a leftover
            // fraction would shift the pixel sideways.
            const int pixel =
                static_cast<int>(uv.y * atlas.height) * atlas.width + static_cast<int>(uv.x * atlas.width);
            // The fourth byte of a pixel is its alpha, so faint edges below 32 of 255 need not be
            // reached.
            if (atlas.pixels[pixel * 4 + 3] < 32) continue;
            // Corners 1 and 3 span the part from corner 0, so the spot follows the part's rotation
            // and scale.
            const Vec2 local = quad[0] + (quad[1] - quad[0]) * share.x + (quad[3] - quad[0]) * share.y;
            spots.push_back(Vec2{512, 256} + local * scale);
        }
    });
    return spots;
}

TEST(Numbers, TracesHaveAPartForEachStrokeOrDigitAndEvenSteps) {
    for (int number = 0; number <= 20; ++number) {
        SCOPED_TRACE(number);
        const Trace trace(number);
        // Numbers from 10 have a part for each digit, while 4 and 5 are drawn in two strokes.
        EXPECT_EQ(trace.parts.size(), number >= 10 || number == 4 || number == 5 ? 2u : 1u);
        for (const auto& [part, points] : trace.parts) {
            EXPECT_NE(points.front(), points.back());
            // Steps of 20 to 40 pass, which also rules out the doubled points that reaches cannot
            // divide by.
            for (std::size_t i = 1; i < points.size(); ++i) EXPECT_NEAR(distance(points[i - 1], points[i]), 30, 10);
        }
    }
}

TEST(Numbers, TracingReachesAllTheWaterFoamMudAndJam) {
    for (int number = 0; number <= 20; ++number) {
        const Trace trace(number);
        const auto expect_reached = [&](std::string_view folder, std::string_view skin, double scale) {
            const std::string file = fmt::format("sd/{}/num_{}.json", folder, number);
            const std::vector<Vec2> spots = spots_of(file, skin, scale);
            EXPECT_GT(spots.size(), 500u) << file << " skin " << skin;
            EXPECT_EQ(std::ranges::count_if(spots, [&](Vec2 spot) { return !trace.reaches(spot); }), 0)
                << file << " skin " << skin;
        };
        const double bathroom_scale = number == 0 || number == 4 || number == 6 ? 0.9 : 1;
        for (const char* skin : {"2", "3", "4"}) expect_reached("g11_assets", skin, bathroom_scale);
        expect_reached("g12_assets", "2", 1);
    }
}

}  // namespace
}  // namespace tt
