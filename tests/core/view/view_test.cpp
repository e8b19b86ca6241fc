/*
 * Checks how the visible part of a room is fitted to the window, how pieces are kept inside it and
 * how a camera moves it, and then the plain arithmetic for grids and blends. The view tests share
 * a fixture whose game, host and click counter start afresh for each test. Within one test the
 * view persists from step to step, so the order of the steps matters.
 */
#include "core/utilities.h"
#include "core/view/camera.h"
#include "core/view/guards.h"
#include "scene/home_button.h"
#include "support/empty_room.h"

namespace tt {
namespace {

using View = EmptyRoom;

TEST_F(View, FitsEveryWindowBetweenFourThirdsAndTwoToOne) {
    const struct {
        Vec2 window;
        double top;
        Vec2 port;
    } cases[] = {{{1920, 1080}, -32, {1920, 1080}},
                 {{1080, 1920}, -32, {1920, 1080}},
                 {{2340, 1080}, 0, {2340, 1170}},
                 {{2000, 1600}, -128, {2000, 1500}},
                 {{0, 700}, -128, {2000, 1500}}};
    for (const auto& [window, top, port] : cases) {
        game.display.window = window;
        setup_view(game);
        EXPECT_EQ(game.view, (Rect{0, top, 1024, 512 - top})) << window.x;
        EXPECT_EQ(game.display.port, port) << window.x;
    }

    // Relies on the view left by the last case, which reaches 128 beyond the room at top and
    // bottom. 47 - 128 = -81 follows the top edge, 470 + 128 = 598 the bottom one, and the exact
    // middle, 256, goes with the top.
    for (const auto& [from, to] : {std::pair{47, -81}, {256, 128}, {470, 598}}) {
        host->position.y = from;
        align_ui(*host);
        EXPECT_EQ(host->start_position.y, to);
    }
}

TEST_F(View, GuardsKeepAPieceInSightAndOffTheControls) {
    const auto piece = square<Touchable>({}, 60);
    const auto guarded = [&](Vec2 from, auto guard) {
        piece->position = from;
        guard();
        return piece->position;
    };
    const Extent scaled{.use_scale = true};
    const auto corners = [&] { keep_off_corners(*piece, {.extent = scaled}); };

    // Half the piece is 30 and 10 more are kept free: 40 from the left, 512 - 40 = 472 from the
    // top.
    EXPECT_EQ(guarded({20, 600}, [&] { keep_in_view(*piece, {.extent = scaled}); }), (Vec2{40, 472}));
    // The piece leaves the corner by the shorter way: x needs 25 and y 65, so x moves. At (80, 80)
    // both need 45, and y moves.
    EXPECT_EQ(guarded({100, 60}, corners), (Vec2{125, 60}));
    EXPECT_EQ(guarded({80, 80}, corners), (Vec2{80, 125}));
    EXPECT_EQ(guarded({830, 100}, corners), (Vec2{830, 100}));
    // The right-hand corner is guarded once a nut counter exists; before that the same spot is
    // left alone.
    game.state<GuardedCorner>().nut_counter = game.create<Actor>({900, 10});
    EXPECT_EQ(guarded({830, 100}, corners), (Vec2{820, 100}));

    game.display = {.window = {2048, 1024}, .dpi = 320};
    EXPECT_EQ(guarded({500, 0}, [&] { keep_below_top_banner(*piece); }), (Vec2{500, 90}));
    EXPECT_EQ(guarded({500, 500}, [&] { keep_above_bottom_banner(*piece); }), (Vec2{500, 422}));
}

TEST_F(View, TheCameraCallsBackOnceOnArrivalAndGivesTheViewBack) {
    const auto camera = start_camera(game, screen_centre, {.borders = Rect{0, 0, 3000, 512}});
    camera->target.x += 500;
    camera->on_arrival = counted();
    EXPECT_EQ(frames_until([&] { return calls > 0; }), 21);
    // A target beyond the borders stops the view at 3000, and this second journey must not call
    // back again.
    camera->target.x = 9000;
    player.wait(60);
    EXPECT_EQ(game.view.right, 3000);
    EXPECT_EQ(calls, 1);
    camera->destroy();
    EXPECT_EQ(game.view, (Rect{0, 0, 1024, 512}));
}

TEST_F(View, TheHomeButtonKeepsItsCornerAndStillClicksUnderAZoomedCamera) {
    const auto home = game.create<HomeButton>();
    // Counts the request and refuses it, since the raised counter is never below 0, so the click
    // does not leave the room.
    home->may_leave = [this] { return ++calls < 0; };
    start_camera(game, {600, 300}, {.width = 512});
    player.wait();
    EXPECT_EQ(home->position, game.view.top_left() + home_button_place / 2);

    player.tap(*home);
    player.wait(8);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(home->scale, uniform(0.2));
}

TEST(Layout, GridsAndBlends) {
    // By column, index 4 is the top of the second column: x = 256 + 128, y = 90 + 105.5 / 2. In
    // the default order below it starts the second row: x = 60 + 95, y = 100 + 175 + 87.5.
    EXPECT_EQ(pos_in_rect({0, 90, 1024, 512}, 4, 4, GridOrder::by_column)[4], (Vec2{384, 142.75}));
    EXPECT_EQ(pos_in_rect({60, 100, 820, 450}, 4, 2)[4], (Vec2{155, 362.5}));
    EXPECT_EQ(fraction_between(10, 0, 2.5), 0.75);
    const double values[] = {0, 10, 20};
    // Positions outside the list take the nearest end value; 1.25 lies a quarter of the way from
    // 10 to 20.
    for (const auto& [at, value] : {std::pair{-1.0, 0.0}, {1.25, 12.5}, {2.0, 20.0}, {7.0, 20.0}}) {
        EXPECT_EQ(value_between(values, at), value);
    }
}

}  // namespace
}  // namespace tt
