/*
 * Fishes for the number in the ponds of 5 and 15, casting a rod, taking what it hooks and sending
 * the number into the bag. The Fishing tests run once for each pond and mostly let the hints play,
 * looking at the picture, the swimming and the landing as they go. The FishingFor5 tests cast by
 * hand instead, with a fixed seed that decides whether a fish or the number bites first. Casts and
 * catches are counted from the analytics.
 */
#include <gmock/gmock.h>

#include "core/scenery/bag.h"
#include "core/touch/touch.h"
#include "shell/menu_player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct Pond {
    int number;
    Room room;
    const char* caught_voice;
};

constexpr Pond ponds[] = {{5, Room::rescue_5, "g5_fishing_5"}, {15, Room::rescue_15, "g15_fishing_5"}};

std::string step(int number, const std::string& name) {
    return R"({"number_)" + std::to_string(number) + R"(":{"rescue":")" + name + "\"}}";
}

// Counts whole reports that are equal to the text, so it has to be given the full JSON that step
// builds.
long count_of(const Player& player, const std::string& report) {
    return std::ranges::count(player.analytics("numbers_all_session"), report);
}

constexpr Vec2 open_water{400, 190};
constexpr double flight_step = 30;  // units a frame

class Fishing : public testing::TestWithParam<Pond> {};

TEST_P(Fishing, TheHintsAloneCatchTheNumberAndLeadToTheBathroom) {
    const Pond& pond = GetParam();
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        Player player(pond.room, pond.number, {.sound = sound});
        ASSERT_TRUE(player.follow_hints_to(Room::bathroom));

        EXPECT_EQ(player.game().state<Journey>().game_set, pond.number);
        EXPECT_THAT(player.seen("voice"), Contains(pond.caught_voice));
        const auto reports = player.analytics("numbers_all_session");
        EXPECT_EQ(reports.front(), R"({"number_)" + std::to_string(pond.number) + R"(":{"rescue":"enter"}})");
        // Several casts may be needed before the number bites, so this has only a lower bound,
        // while the catch and the landing happen once.
        EXPECT_GE(count_of(player, step(pond.number, "hook_tap")), 1);
        EXPECT_EQ(count_of(player, step(pond.number, "catch_number")), 1);
        EXPECT_EQ(count_of(player, step(pond.number, "put_number")), 1);
        EXPECT_THAT(reports, Contains(HasSubstr(R"("rescue":{"spend_time")")));
    }
}

// Swimmers, rod and bag stand on the pond picture, which must fill the screen in every frame, on every shape.
TEST_P(Fishing, ThePondFillsTheViewThroughout) {
    const Pond& pond = GetParam();
    for (const double height : {512, 768}) {
        SCOPED_TRACE(height);
        Player player(pond.room, pond.number, {.options = {.game = {.window = {1024, height}}}});
        const auto backdrop = player.instances("g5_background").at(0);
        // Only the opaque part of the picture counts, since a transparent margin would show as a
        // gap.
        const Rect art = backdrop->sprite()->opaque_bounds();
        int frames = 0;
        // Takes the view's corners into the picture's own coordinates, with its current scale and
        // angle, and looks for them in its opaque rectangle. If all four are inside, so is the
        // whole view. Each good frame is counted for the failure message.
        const auto pond_fills_view = [&] {
            const Look look = dynamic_cast<const Touchable&>(*backdrop).waiting_look();
            const Placement drawn{backdrop->position, look.scale, look.angle};
            for (const Vec2 corner : player.game().view.corners()) {
                if (!art.contains(drawn.to_local(corner))) return false;
            }
            ++frames;
            return true;
        };
        // The room is tested first, so that the pond is no longer examined once the bathroom is
        // open. The run ends at either the bathroom or a gap, and the room afterwards tells which.
        ASSERT_TRUE(player.follow_hints_until([&] { return player.room() == Room::bathroom || !pond_fills_view(); }));
        EXPECT_EQ(player.room(), Room::bathroom) << "a gap at the edge after " << frames << " frames";
    }
}

// A digit must never read backwards: the number turns by an animation of its own.
TEST_P(Fishing, TheNumberSwimsBothWaysUnmirroredAndKeepsToItsBorders) {
    const Pond& pond = GetParam();
    Player player(pond.room, pond.number);
    const auto number = player.instances("g5_number").at(0);
    double least_x = number->position.x;
    bool went_right = false;
    bool went_left = false;
    for (int frame = 0; frame < seconds(60); ++frame) {
        const double x = number->position.x;
        // The place and the animation are taken before the frame runs, because the number may
        // change its stroke at the end of that frame.
        const std::string stroke = number->animation();
        player.wait();
        // A frame without sideways movement says nothing about direction.
        if (x == number->position.x) continue;
        const bool right = number->position.x > x;
        (right ? went_right : went_left) = true;
        // Its stroke as the frame began is the way it went in it: it turns only after passing a border.
        EXPECT_EQ(std::ranges::count(stroke, '_') == 2, right) << stroke;  // "action_2_1" goes right
        // A negative horizontal scale would mirror the digits, so it must stay positive both ways.
        EXPECT_GT(number->scale.x, 0);
        least_x = std::min(least_x, number->position.x);
    }
    EXPECT_TRUE(went_right && went_left);
    const double left_turn = pond.number == 5 ? 10 : 80;
    // For 5 the number turns at 10 and may get down to 3.99; for 15 it turns at 80 and may get
    // down to 73.99. The odd hundredth is room for rounding.
    EXPECT_GT(least_x, left_turn - 6.01);  // the fastest swimmer's one stroke past the turn
}

TEST_P(Fishing, TheHintsAloneLeadFromTheCardToTheEndOfTheLevel) {
    const Pond& pond = GetParam();
    MenuPlayer player({pond.room});
    ASSERT_EQ(player.settle(), pond.room);
    player.tap(player.card());
    // Numbers above 10 pass through the iron room and the others through the popit room, so 15 and
    // 5 cover both ways.
    const Room polish = pond.number > 10 ? Room::iron : Room::popit;
    for (const Room next : {pond.room, Room::bathroom, polish, Room::clock, Room::end_of_level}) {
        ASSERT_TRUE(player.follow_hints_to(next)) << "stuck in " << room_name(player.room());
        EXPECT_EQ(player.game().state<Journey>().game_set, pond.number);
    }
}

// The number is gone in the frame that it arrives and the bag shuts, so this looks at its last frame in flight and
// carries its pose on to the end of its path.
TEST_P(Fishing, TheNumberLandsInTheBagsMouthAtTheEndOfItsFlight) {
    const Pond& pond = GetParam();
    Player player(pond.room, pond.number);
    const auto number = player.instances("g5_number").at(0);
    // The share runs from 0 to 1 along the path, and one frame adds the flight step divided by the
    // length. On a path of 300 that is 0.1, so from a share of 0.9 the next frame is the last.
    const auto arrives_next = [&] {
        return number->on_path() && number->path_run->share + flight_step / number->path_run->path.length() >= 1;
    };
    // Only a number that has shrunk below 0.9 counts as on its way into the bag. Should it vanish
    // first, the hints stop as well and the assertion below fails.
    ASSERT_TRUE(player.follow_hints_until([&] { return !number || (number->scale.x < 0.9 && arrives_next()); }));
    ASSERT_TRUE(number);
    const auto digits = number->get_bone_state("number.digits");
    ASSERT_TRUE(digits);
    const Vec2 end = number->path_run->path.at(1).position;
    // The digits' offset from the number's origin shrinks with its scale, which ends at 0.5. An
    // offset of 60 seen at scale 0.6 becomes 60 * 0.5 / 0.6 = 50.
    const Vec2 from_end = (digits->position - number->position) * (0.5 / number->scale.x);
    const Vec2 in_the_bag = player.game().find<Bag>()->placement().to_local(end + from_end);
    EXPECT_LT(distance(in_the_bag, {0, -38}), 12) << in_the_bag.x << ", " << in_the_bag.y;
}

// Names each case by its number, so a failure shows 5 or 15 and not a bare index.
INSTANTIATE_TEST_SUITE_P(Number, Fishing, testing::ValuesIn(ponds),
                         [](const auto& info) { return std::to_string(info.param.number); });

class FishingFor5 : public testing::Test {
protected:
    explicit FishingFor5(std::uint64_t seed = 2) : player{Room::rescue_5, 5, {.options = {.seed = seed}}} {
        // Waits until the pond can be touched, since the tests tap the water straight away and
        // count on the cast.
        EXPECT_TRUE(player.wait_until([&] {
            return player.instances("g5_background").at(0)->box() &&
                   dynamic_cast<const Touchable&>(*player.instances("g5_background").at(0)).touch_enabled;
        }));
    }

    long casts() const { return count_of(player, step(5, "hook_tap")); }
    void cast() {
        player.tap(open_water);
        // Two frames let the cast be reported before casts() is read.
        player.wait(2);
    }
    // Casts until something is caught and hangs ready.
    Ref<Instance> catch_something() {
        // A cast may bring up nothing, so this tries again, up to 60 times. It gives up early if
        // the pole does not reach "action_1" within five seconds, and then returns an empty Ref,
        // which callers must check.
        for (int tries = 0; tries < 60; ++tries) {
            cast();
            if (!player.wait_until([&] { return player.instances("g5_pole").at(0)->animation() == "action_1"; },
                                   seconds(5))) {
                break;
            }
            for (const auto& type : {"g5_fish", "g5_number"}) {
                for (const auto& swimmer : player.instances(type)) {
                    // A catch is known by its depth: what hangs on the hook is drawn at a depth
                    // below -2.
                    if (swimmer->depth < -2) return swimmer;
                }
            }
        }
        return {};
    }

    Player player;  // by default with a seed that hooks a fish before the number
};

class FishingFor5NumberFirst : public FishingFor5 {
protected:
    FishingFor5NumberFirst() : FishingFor5(3) {}
};

TEST_F(FishingFor5, ATapOnASwimmerCastsNothing) {
    const auto fish = player.instances("g5_fish");
    // Fish can also be outside the screen, so one well inside it is chosen for the tap.
    const auto in_view =
        std::ranges::find_if(fish, [](const Ref<Instance>& f) { return f->position.x > 60 && f->position.x < 960; });
    ASSERT_NE(in_view, fish.end());
    player.tap((*in_view)->position);
    player.wait(2);
    EXPECT_EQ(casts(), 0);
    // The same rod then casts on open water, which shows that it was ready and that the fish alone
    // prevented the first cast.
    cast();
    EXPECT_EQ(casts(), 1);
}

TEST_F(FishingFor5, AWaitingOrFlyingFishKeepsTheRodOutOfTheWater) {
    const auto caught = catch_something();
    ASSERT_TRUE(caught);
    // The test rests on what this seed brings up. If the draw of random numbers changes, it stops
    // here with the reason, and another seed is needed.
    ASSERT_EQ(caught->type().name(), "g5_fish") << "this seed catches the number first";
    const long before = casts();
    cast();
    EXPECT_EQ(casts(), before) << "cast while the fish waited";

    player.tap(caught->position);
    player.wait(5);
    cast();
    EXPECT_EQ(casts(), before) << "cast while the fish flew";

    // The Ref empties when the fish is gone, and from then on the rod may be cast again.
    ASSERT_TRUE(player.wait_until([&] { return !caught; }));
    cast();
    EXPECT_EQ(casts(), before + 1);
}

TEST_F(FishingFor5NumberFirst, ANumberCaughtBeforeAnyFishBringsNoBucketAndSilencesTheRest) {
    const auto caught = catch_something();
    ASSERT_TRUE(caught);
    ASSERT_EQ(caught->type().name(), "g5_number") << "this seed catches a fish first";
    player.wait(seconds(10));
    // The last voice must still be the one for the catch after ten seconds, so nothing else may
    // have spoken since.
    EXPECT_EQ(player.seen("voice").back(), "g5_fishing_5");
    // A position above the top of the view means that the bucket never came down, as no fish was
    // caught to be put in it.
    EXPECT_LT(player.instances("g5_bucket").at(0)->position.y, player.game().view.top);
}

}  // namespace
}  // namespace tt
