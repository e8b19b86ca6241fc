#include <algorithm>
#include <iterator>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "levels/numbers/common/tracing/trace.h"
#include "levels/numbers/labyrinth/junctions.h"
#include "levels/numbers/labyrinth/vehicle.h"
#include "support/linked_assets.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::IsSupersetOf;

constexpr Vec2 entrance{113, 421};
constexpr Vec2 exit_place{896, 416};
constexpr Vec2 river_exit_place{900, 475};
constexpr double beside = 25;  // how near a way back keeps to its twin
constexpr double token_reach = 70;
// The hint hand leads one segment every six seconds.
constexpr int hints_to_exit = 200 * seconds(6);

double distance_to(const TraceSegment& segment, Vec2 point) {
    return distance(segment.at(segment.share_nearest(point)).position, point);
}

// The shipped traces must hold every point that the tables name, where the tables expect it.
TEST(Labyrinth, TracesKeepToTheirTables) {
    for (const int labyrinth : {1, 2, 3}) {
        SCOPED_TRACE(fmt::format("labyrinth {}", labyrinth));
        const LabyrinthPlan& plan = labyrinth_plan(labyrinth);
        const Trace trace = load_trace(TALLYTAIL_ASSETS, plan.trace_name);
        ASSERT_EQ(trace.size(), 1u);
        const TracePart& points = trace.front();
        const auto at = [&](int index) { return points.at(static_cast<std::size_t>(index)).position; };
        const auto heading = [&](int from) {
            const Vec2 way = at(from + 1) - at(from);
            return way / length(way);
        };
        for (const int named : plan.named_points()) EXPECT_LT(named, static_cast<int>(points.size()));

        EXPECT_EQ(at(0), entrance);
        EXPECT_EQ(at(plan.last_main_point), labyrinth == 3 ? river_exit_place : exit_place);
        for (const Junction& junction : plan.junctions) {
            SCOPED_TRACE(fmt::format("junction {}", junction.at));
            EXPECT_EQ(at(junction.branch), at(junction.at));
            EXPECT_LT(distance(heading(junction.at), junction.main_way), 0.01);
            EXPECT_LT(distance(heading(junction.branch), junction.branch_way), 0.01);
        }
        for (const auto& [from, to] : plan.turn_backs) {
            SCOPED_TRACE(fmt::format("turning back from {} to {}", from, to));
            if (to > plan.last_main_point) {  // a way back's point
                EXPECT_GT(distance(at(from), at(to)), 1);
                EXPECT_LT(distance(at(from), at(to)), beside);
            }
        }
        for (const Rejoining& rejoining : plan.rejoinings) {
            SCOPED_TRACE(fmt::format("rejoining from {}", rejoining.way_back_end));
            EXPECT_GT(distance(at(rejoining.way_back_end), at(rejoining.main_point)), 1);
            EXPECT_LT(distance(at(rejoining.way_back_end), at(rejoining.main_point)), beside);
        }
        if (plan.second_exit) {
            EXPECT_LT(distance(at(*plan.second_exit), exit_place), beside);
        }

        int passed = 0;  // the tokens are met in their order
        for (const Vec2 token : plan.tokens) {
            int reached = passed;
            while (reached < plan.last_main_point &&
                   distance_to({points[reached], points[reached + 1]}, token) >= token_reach) {
                ++reached;
            }
            EXPECT_LT(reached, plan.last_main_point) << token.x << ", " << token.y;
            passed = reached;
        }
    }
}

int labyrinth_in_play(const Player& player) {
    for (const int labyrinth : {1, 2, 3}) {
        if (!player.instances(fmt::format("lab_shadow{}", labyrinth)).empty()) return labyrinth;
    }
    return 0;
}

TEST(Labyrinth, TheHintsAloneLeadTheRocketToTheBathroom) {
    std::set<int> labyrinths;
    int seed = 1;
    for (const bool sound : {true, false}) {
        for (const double height : {768, 576}) {
            SCOPED_TRACE(fmt::format("sound {}, height {}", sound, height));
            Player player(
                Room::rescue_10, 10,
                {.sound = sound,
                 .options = {.game = {.window = {1024, height}}, .seed = static_cast<std::uint64_t>(seed++)}});
            player.wait();
            labyrinths.insert(labyrinth_in_play(player));
            ASSERT_TRUE(player.follow_hints_to(Room::arrival_of_10, hints_to_exit));
            ASSERT_TRUE(player.follow_hints_to(Room::bathroom));
            EXPECT_EQ(player.game().state<Journey>().game_set, 10);
            EXPECT_THAT(player.seen("voice"),
                        IsSupersetOf({"g10_space_1", "g10_space_3", "g10_space_5", "g10_space_4"}));
        }
    }
    EXPECT_EQ(labyrinths, (std::set<int>{1, 2}));
}

// The labyrinth of 10 is chosen at random; this finds a seed that brings the wanted one.
std::unique_ptr<Player> in_labyrinth(int labyrinth, PlayerSetup setup = {}) {
    for (std::uint64_t seed = 1;; ++seed) {
        setup.options.seed = seed;
        auto player = std::make_unique<Player>(Room::rescue_10, 10, setup);
        player->wait();
        if (labyrinth_in_play(*player) == labyrinth) return player;
    }
}

std::unique_ptr<Player> in_first_labyrinth(PlayerSetup setup = {}) { return in_labyrinth(1, setup); }

LabyrinthVehicle& vehicle_of(const Player& player) {
    return dynamic_cast<LabyrinthVehicle&>(*player.instances("g0_rocket_lab1").at(0));
}

// The rocket of labyrinth 1 or 2 on its pad, and the trace it runs along.
struct RocketInMaze {
    std::unique_ptr<Player> player;
    TracePart points;

    Vec2 at(int index) const { return points.at(static_cast<std::size_t>(index)).position; }
    int point() const { return vehicle_of(*player).current_point(); }

    std::vector<Vec2> along(int first, int last) const {
        std::vector<Vec2> run;
        for (int index = first; index <= last; ++index) run.push_back(at(index));
        return run;
    }

    // Follows the hint hands until the rocket is past `after` and at most at `up_to`.
    bool hints_lead_between(int after, int up_to) {
        return player->follow_hints_until([&] { return point() > after && point() <= up_to; });
    }
};

RocketInMaze rocket_in(int labyrinth) {
    RocketInMaze maze{in_labyrinth(labyrinth),
                      load_trace(TALLYTAIL_ASSETS, labyrinth_plan(labyrinth).trace_name).front()};
    EXPECT_TRUE(maze.player->wait_until([&] { return !maze.player->instances("g0_rocket_lab1").empty(); }));
    return maze;
}

TEST(Labyrinth, TheHintsAloneLeadTheShipToTheBathroom) {
    for (const bool sound : {true, false}) {
        for (const double height : {768, 576}) {
            SCOPED_TRACE(fmt::format("sound {}, height {}", sound, height));
            Player player(Room::rescue_20, 20, {.sound = sound, .options = {.game = {.window = {1024, height}}}});
            player.wait();
            EXPECT_EQ(labyrinth_in_play(player), 3);
            ASSERT_TRUE(player.follow_hints_to(Room::arrival_of_20, hints_to_exit));
            ASSERT_TRUE(player.follow_hints_to(Room::bathroom));
            EXPECT_EQ(player.game().state<Journey>().game_set, 20);
            EXPECT_THAT(player.seen("voice"), IsSupersetOf({"g20_ship_1", "g20_ship_2", "g20_ship_3", "g20_ship_4"}));
            auto reports = player.analytics("numbers_all_session");
            EXPECT_EQ(std::ranges::count_if(reports,
                                            [](const std::string& report) {
                                                return report.find("match_numbers_1") != std::string::npos;
                                            }),
                      9);
        }
    }
}

// A finger that runs ahead into a dead end takes the rocket in; a quick one there sends it back along the way back,
// which rejoins the main route after the junction.
TEST(Labyrinth, AFingerChoosesTheBranchAndAHurriedOneTurnsBack) {
    RocketInMaze maze = rocket_in(1);
    std::vector<Vec2> into_branch = maze.along(0, 23);
    into_branch.push_back(maze.at(92));
    maze.player->drag(into_branch, 2);
    EXPECT_GE(maze.point(), 90);

    maze.player->drag({vehicle_of(*maze.player).position, maze.at(95)}, 12);
    EXPECT_GE(maze.point(), 96);
    EXPECT_LE(maze.point(), 102);

    // The hints lead it along the way back, which rejoins the main route after the junction.
    ASSERT_TRUE(maze.hints_lead_between(24, 85));
    EXPECT_GE(maze.point(), 27);  // not at the junction, 24
}

// Each way back ends beside the main-route point that its hint aims at, so a straight hand to that point stops the
// rocket just short of the way back's end.
TEST(Labyrinth, TheHintsLeadTheRocketOffTheEndOfAWayBack) {
    RocketInMaze maze = rocket_in(2);
    // Past the junctions at 2 and 21 a little toward the main route, up the branch at 25, round its tip, and
    // halfway along its way back's last segment.
    std::vector<Vec2> to_way_back_end = maze.along(0, 24);
    to_way_back_end[2] += Vec2{2, 0};
    to_way_back_end[21] += Vec2{3, 0};
    std::ranges::copy(maze.along(91, 94), std::back_inserter(to_way_back_end));
    to_way_back_end.push_back(lerp(maze.at(94), maze.at(95), 0.5));
    maze.player->drag(to_way_back_end, 2);
    ASSERT_EQ(maze.point(), 94);

    EXPECT_TRUE(maze.hints_lead_between(25, 73));
}

// A finger that runs ahead and lifts leaves the vehicle gliding on to where it led it, so that no segment whose
// progress is complete is left out of its reach.
TEST(Labyrinth, AGlideRunsOnAfterTheFingerLifts) {
    Player player(Room::rescue_20, 20);
    ASSERT_TRUE(player.wait_until([&] { return !player.instances("g0_rocket_lab1").empty(); }));
    const TracePart points = load_trace(TALLYTAIL_ASSETS, "013").front();
    const Vec2 start = points[0].position;
    const Vec2 led_to = lerp(start, points[1].position, 0.7);
    player.drag({start, led_to}, 100);  // in one frame, ahead of the glide
    player.wait(10);
    EXPECT_LT(distance(vehicle_of(player).position, led_to), 0.001);

    player.drag({led_to, points[1].position + Vec2{8, 0}}, 2);
    EXPECT_EQ(vehicle_of(player).current_point(), 1);
}

TEST(Labyrinth, LeavingForTheMenuReportsTheTimeAndTheWayOut) {
    Player player(Room::rescue_20, 20);
    player.wait(seconds(12));
    player.back();
    ASSERT_TRUE(player.wait_for(Room::menu));
    EXPECT_THAT(player.analytics("numbers_all_session"),
                testing::ElementsAre(R"({"number_20":{"rescue":"enter"}})", testing::HasSubstr("spent_10"),
                                     R"({"number_20":"to_map"})"));
}

// A missing trace is our fault; the child still goes on to the number's arrival.
TEST(Labyrinth, WithoutItsTraceTheSceneGoesOnToTheArrival) {
    const LinkedAssets assets;
    assets.take_away("trace/trace_011.json");
    const auto playing = in_first_labyrinth({.options = {.game = {.assets = assets.path()}}});
    EXPECT_TRUE(playing->wait_for(Room::arrival_of_10, seconds(2)));
    EXPECT_THAT(playing->take_faults(), testing::ElementsAre(testing::HasSubstr("trace/trace_011.json")));
}

TEST(Labyrinth, TheRocketLiftsOffWithItsNumberAndLeavesAfterFiveSeconds) {
    const auto playing = in_first_labyrinth();
    Player& player = *playing;
    ASSERT_TRUE(player.wait_until([&] { return !player.instances("g0_rocket_lab1").empty(); }));
    const TracePart points = load_trace(TALLYTAIL_ASSETS, "011").front();
    std::vector<Vec2> route;
    for (int point = 0; point <= 85; ++point) route.push_back(points[static_cast<std::size_t>(point)].position);
    player.drag(route, 6);
    ASSERT_TRUE(vehicle_of(player).has_arrived());
    const long arrival = player.game().frame();
    ASSERT_TRUE(player.wait_until([&] { return vehicle_of(player).position.y < 0; }));
    EXPECT_NEAR(vehicle_of(player).position.x, 896, 5);
    EXPECT_TRUE(player.wait_for(Room::arrival_of_10));
    EXPECT_NEAR(player.game().frame() - arrival, seconds(5), 3);
    auto reports = player.analytics("numbers_all_session");
    EXPECT_EQ(std::ranges::count_if(reports,
                                    [](const std::string& r) { return r.find("match_numbers_") != std::string::npos; }),
              9);
}

}  // namespace
}  // namespace tt
