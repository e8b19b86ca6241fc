#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "engine/storage/storage.h"
#include "levels/quest/common/quest_control.h"

// Walks each baked route as a child might: any one-way zone that she can step into may close its cells behind her,
// in any order, and at every such moment the objective that she is on must still be within her reach.
namespace tt {
namespace {

// Her feet reach 25 to each side, 10 up and 30 down, so her origin keeps that far inside an open cell.
constexpr Rect feet_margin{25, 10, 25, 30};

// A thing on the route's map, the nth of its type.
struct Goal {
    const char* type;
    int nth = 0;
    double reach = 150;
    // Reaching it opens the cells that the map gives this thing, when it is another than the goal.
    const char* opener = nullptr;
};

// A spot of the route's map, or a point.
using Start = std::variant<const char*, Vec2>;

struct Route {
    const char* map;
    Start start;
    std::vector<Goal> goals;
};

class WalkedRoute {
public:
    WalkedRoute(TileMap map, const Route& route) : map_(std::move(map)), route_(route) {}

    // Every moment at which the current goal lies out of reach, as text.
    std::vector<std::string> dead_ends() {
        explore({cell_of(start()), 0, 0});
        return dead_ends_;
    }

    int moments_seen() const { return static_cast<int>(seen_.size()); }

    Vec2 start() const {
        if (const Vec2* point = std::get_if<Vec2>(&route_.start)) return *point;
        const char* spot = std::get<const char*>(route_.start);
        if (const std::optional<Vec2> at = map_.spot(spot)) return *at;
        ADD_FAILURE() << route_.map << " has no spot " << spot;
        return {};
    }

private:
    struct Moment {
        Cell at;
        unsigned fired;  // a bit a zone
        std::size_t goal;
        auto key() const { return std::tuple(at.column, at.row, fired, goal); }
    };

    bool open(Cell cell, const Moment& now) const {
        if (!map_.contains(cell)) return false;
        for (std::size_t g = 0; g < now.goal; ++g)
            for (const Cell opened : thing_of(route_.goals[g], route_.goals[g].opener).opens)
                if (opened == cell) return true;
        for (std::size_t z = 0; z < map_.zones().size(); ++z)
            if ((now.fired >> z & 1) != 0)
                for (const Cell closed : map_.zones()[z].closes)
                    if (closed == cell) return false;
        return map_.layer("collision").at(cell) == 0;
    }

    // Where her origin may stand in a cell, however its neighbours lie.
    Rect standing_room(Cell cell) const {
        const Rect area = map_.area_of(cell);
        return {area.left + feet_margin.left, area.top + feet_margin.top, area.right - feet_margin.right,
                area.bottom - feet_margin.bottom};
    }

    std::vector<Cell> region(const Moment& now) const {
        std::vector<Cell> found{now.at};
        std::set<std::pair<int, int>> known{{now.at.column, now.at.row}};
        for (std::size_t i = 0; i < found.size(); ++i)
            for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
                const Cell next{found[i].column + step.column, found[i].row + step.row};
                if (open(next, now) && known.insert({next.column, next.row}).second) found.push_back(next);
            }
        return found;
    }

    const PlacedThing& thing_of(const Goal& goal, const char* type = nullptr) const {
        static const PlacedThing none;
        const std::string wanted = type != nullptr ? type : goal.type;
        int seen = 0;
        for (const PlacedThing& thing : map_.things())
            if (thing.type == wanted && seen++ == (type != nullptr ? 0 : goal.nth)) return thing;
        ADD_FAILURE() << route_.map << " places no " << wanted;
        return none;
    }

    bool reaches(const std::vector<Cell>& cells, const Goal& goal, Cell& from) const {
        const Vec2 at = thing_of(goal).position;
        for (const Cell cell : cells)
            if (distance(clamp(at, standing_room(cell)), at) <= goal.reach) {
                from = cell;
                return true;
            }
        return false;
    }

    void explore(const Moment& now) {
        if (now.goal == route_.goals.size() || !seen_.insert(now.key()).second) return;
        const std::vector<Cell> cells = region(now);
        const Goal& goal = route_.goals[now.goal];
        Cell from;
        if (!reaches(cells, goal, from)) {
            dead_ends_.push_back(std::string(route_.map) + ": " + goal.type + " out of reach from [" +
                                 std::to_string(now.at.column) + "," + std::to_string(now.at.row) + "]");
            return;
        }
        explore({from, now.fired, now.goal + 1});
        for (std::size_t z = 0; z < map_.zones().size(); ++z) {
            if ((now.fired >> z & 1) != 0) continue;
            const OneWayZone& zone = map_.zones()[z];
            const Rect box = Rect::around(zone.at, absolute(zone.scale) * 64.0);
            for (const Cell cell : cells)
                if (box.overlaps(standing_room(cell))) explore({cell, now.fired | 1u << z, now.goal});
        }
    }

    TileMap map_;
    const Route& route_;
    std::set<std::tuple<int, int, unsigned, std::size_t>> seen_;
    std::vector<std::string> dead_ends_;
};

TileMap baked(const std::string& name) {
    const auto text =
        read_whole_file(std::string(TALLYTAIL_ASSETS) + "/sd/rm_rogalik_assets/maps/" + name + ".map.json");
    std::string problem;
    auto map = text ? read_tile_map(*text, problem) : std::nullopt;
    if (!map) ADD_FAILURE() << name << ": " << problem;
    return map ? std::move(*map) : TileMap(1, 1, 128);
}

const Goal chest{"rogalik_chest"};

TEST(QuestRoutes, EveryObjectiveStaysWithinReachWhateverZonesSheWalksInto) {
    const Goal lever{"rogalik_lever", 0, 150, "rogalik_bridge"};
    const Goal key{"rogalik_key"};
    const Goal entrance{"rogalik_dungeon_entrance"};
    const std::vector<Route> routes{
        {"route_1", "start", {lever, key, entrance}},
        {"rogalik", "start", {lever, key, entrance}},
        {"route_2",
         "start",
         {{"rogalik_honey", 0},
          {"rogalik_honey", 1},
          {"rogalik_honey", 2},
          {"rogalik_bear", 0, 200},
          {"rogalik_key"},
          entrance}},
        {"route_1", "back_from_the_dungeon", {chest}},
        {"route_2", "back_from_the_dungeon", {chest}},
    };
    for (const Route& route : routes) {
        WalkedRoute walk(baked(route.map), route);
        SCOPED_TRACE(std::string(route.map) + " from " + to_text(walk.start().x));
        EXPECT_EQ(walk.dead_ends(), std::vector<std::string>{});
        EXPECT_GT(walk.moments_seen(), 1);
    }
}

TEST(QuestRoutes, TheRiverIsCrossedOnlyByTheBridgeAndTheLockedWaysStayShut) {
    struct Shut {
        const char* what;
        Route route;
    };
    // Without what opens it, each goal lies out of reach.
    for (const Shut& shut :
         {Shut{"the key, bridge up", {"route_1", "start", {{"rogalik_key"}}}},
          Shut{"the key, bear there", {"route_2", "start", {{"rogalik_key"}}}},
          Shut{"the entrance, no key", {"route_2", Vec2{2300, 1800}, {{"rogalik_dungeon_entrance"}}}}}) {
        WalkedRoute walk(baked(shut.route.map), shut.route);
        EXPECT_FALSE(walk.dead_ends().empty()) << shut.what;
    }
}

}  // namespace
}  // namespace tt
