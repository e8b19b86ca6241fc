#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/player.h"

// What a child touches or counts lies wholly inside the view on a tall, a middling and a wide screen, and the things
// to be counted stand apart, at the moment that they matter.
namespace tt {
namespace {

enum class Apart {
    no_matter,
    wholly,    // no two pictures touch
    half_seen  // each shows at least half of itself past those in front of it
};

constexpr Vec2 tall{1024, 768};
const std::vector<Vec2> every_screen{tall, {1280, 720}, {2048, 1024}};

struct Row {
    const char* name;
    Room room;
    std::optional<int> set;
    std::vector<std::string_view> types;
    // Played by the hints until this holds of the things.
    std::function<bool(const std::vector<Ref<Instance>>&)> moment;
    Apart apart = Apart::no_matter;
    std::vector<Vec2> screens = every_screen;
    // Backdrops that share a type with the props are wider than the view on purpose.
    bool props_only = false;
};

bool still(const std::vector<Ref<Instance>>& things) {
    return std::ranges::none_of(things, [](const Ref<Instance>& thing) { return thing->on_path(); });
}
bool all_shown(const std::vector<Ref<Instance>>& things) {
    return std::ranges::all_of(things, [](const Ref<Instance>& thing) { return thing->alpha == 1; });
}
auto at_least(std::size_t count) {
    return [count](const std::vector<Ref<Instance>>& things) {
        return things.size() >= count && still(things) && all_shown(things);
    };
}

// The basket lies below the plates.
constexpr double plates_above = 300;
bool a_plate_holds_four(const std::vector<Ref<Instance>>& nuts) {
    const auto on = [&](bool left) {
        return std::ranges::count_if(nuts, [&](const Ref<Instance>& nut) {
            return nut->position.y < plates_above && (nut->position.x < 512) == left;
        });
    };
    return still(nuts) && all_shown(nuts) && std::max(on(true), on(false)) >= 4;
}

const Row rows[] = {
    {"ScalesPlates", Room::scales, {}, {"mg_8_nut"}, a_plate_holds_four, Apart::half_seen},
    {"PadlockKeys", Room::rescue_7, {}, {"g7_key", "g7_padlock"}, at_least(12)},
    {"GarageBars",
     Room::ride_track_1,
     {},
     {"platformer_garage_transport_specs", "platformer_garage_btn_play"},
     at_least(3)},
    {"MushroomBaskets", Room::basket_sums, {}, {"mg_10_basket"}, at_least(3), Apart::wholly},
    {"SeedJarSums", Room::seed_jar_sums, {}, {"mg_15_cone_numb"}, at_least(3), Apart::wholly},
    {"SwayingBags", Room::swaying_bags, {}, {"mg_16_cone_numb"}, at_least(3), Apart::wholly},
    {"MissingSubtrahend", Room::missing_subtrahend, {}, {"mg_18_cone_numb"}, at_least(3), Apart::wholly},
    {"BathroomTools", Room::bathroom, 3, {"g11_soap", "g11_shower"}, at_least(2)},
    {"FogMotor", Room::rescue_0, {}, {"g0_motor_lodka"}, at_least(1)},
    // On wider screens the kitchens' props stand below the view, where they are meant to go unseen.
    {"KitchenProps1", Room::cooking_1, {}, {"cooking_back"}, at_least(3), Apart::no_matter, {tall}, true},
    {"KitchenProps2", Room::cooking_2, {}, {"cooking_back"}, at_least(6), Apart::no_matter, {tall}, true},
};

constexpr double widest_prop = 512;

std::vector<Ref<Instance>> things_of(const Player& player, const Row& row) {
    std::vector<Ref<Instance>> things;
    for (const std::string_view type : row.types) std::ranges::move(player.instances(type), std::back_inserter(things));
    if (row.props_only) {
        std::erase_if(things, [](const Ref<Instance>& thing) { return thing->drawn_box()->width() > widest_prop; });
    }
    return things;
}

// By samples: the share of its picture that no picture in front of it covers.
double share_seen(const Instance& thing, const std::vector<Ref<Instance>>& others) {
    constexpr int samples = 20;
    const Rect box = *thing.drawn_box();
    int seen = 0;
    for (int i = 0; i < samples; ++i) {
        for (int j = 0; j < samples; ++j) {
            const Vec2 point = box.top_left() + box.size() * Vec2{(i + 0.5) / samples, (j + 0.5) / samples};
            seen += std::ranges::none_of(others, [&](const Ref<Instance>& other) {
                return other.get() != &thing && other->depth < thing.depth && other->drawn_box()->contains(point);
            });
        }
    }
    return double(seen) / (samples * samples);
}

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class InView : public testing::TestWithParam<Row> {};

TEST_P(InView, WhatAChildTouchesOrCountsLiesInsideTheViewAndApart) {
    const Row& row = GetParam();
    for (const Vec2 screen : row.screens) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Player player(row.room, row.set, {.options = {.game = {.window = screen}}});
        ASSERT_TRUE(player.follow_hints_until([&] { return row.moment(things_of(player, row)); }, seconds(120)));
        const Rect view = player.game().view;
        const std::vector<Ref<Instance>> things = things_of(player, row);
        for (const Ref<Instance>& thing : things) {
            const Rect box = *thing->drawn_box();
            EXPECT_TRUE(view.contains(box.top_left()) && view.contains(box.corners()[2]))
                << thing->type().name() << " at " << thing->position.x << ", " << thing->position.y;
            if (row.apart == Apart::half_seen) {
                EXPECT_GE(share_seen(*thing, things), 0.5) << thing->position.x;
            }
            if (row.apart != Apart::wholly) continue;
            for (const Ref<Instance>& other : things) {
                EXPECT_TRUE(other.get() == thing.get() || !box.overlaps(*other->drawn_box())) << thing->position.x;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, InView, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tt
