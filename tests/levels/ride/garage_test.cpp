/*
 * Plays the garage in front of track 1 as a child would, with taps, drags and followed hints, and
 * checks the objects on screen, the reports, the nuts and the saved flags. A test of buying first
 * lets prepare run a short launch in a temporary folder, then starts a Driver on the same folder,
 * so what the Driver meets has gone through the saved files. The expected numbers rest on the
 * prices: 4 nuts for skate, 5 for vagonetka, none for samokat.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "progress/progress.h"
#include "progress/shop.h"
#include "support/child_process.h"
#include "levels/ride/ride/rider.h"
#include "support/player.h"

namespace tt {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The carousel test compares an icon's position with this exactly, so it must be the resting place
// itself and not just a point on the icon.
constexpr Vec2 middle_icon{512, 400};
constexpr Vec2 icon_on_the_right{712, 410};
// None of these may have an instance left once the ride has begun. An object newly added to the
// garage is covered by that check after it is named here.
constexpr const char* garage_pieces[] = {"platformer_garage_control",
                                         "platformer_garage_squirrel",
                                         "platformer_garage_transport",
                                         "platformer_garage_carousel",
                                         "platformer_garage_transport_icon",
                                         "platformer_garage_transport_specs",
                                         "platformer_garage_btn_play",
                                         "platformer_garage_dlg_main",
                                         "platformer_garage_dlg_btn",
                                         "platformer_garage_transport_color_panel",
                                         "nuts_indicator",
                                         "tap_blocker"};

// In the second launch: the first one set the garage up.
std::string report(const std::string& what) { return R"({"choice_menu":{")" + what + R"(":"2"}})"; }

PlayerSetup in_folder(const fs::path& data, bool sound = true) {
    return {.sound = sound, .options = {.game = {.data_dir = data}}};
}

// Before the garage opens: the nuts owned and the transport that it opens on.
void prepare(const fs::path& data, int nuts, std::string_view last_transport) {
    // This player is gone when the function returns, so the Driver that follows has the folder to
    // itself.
    Player player(in_folder(data));
    // The amount is a change, not a total. A new folder starts at 0 nuts, so here the two are the
    // same.
    player.game().state<Shop>().change_nuts_amount(nuts);
    player.game().state<Progress>().game_file.store("platformer_last_transport", std::string(last_transport));
}

// A child in the garage of track 1, who notices when the ride is handed its transport.
struct Driver : Player {
    explicit Driver(PlayerSetup setup) : Player(Room::ride_track_1, {}, std::move(setup)) {
        wait(seconds(1));
    }

    SaveMap& saves() const { return game().state<Progress>().game_file; }
    int nuts() const { return game().state<Shop>().nuts_count(); }
    bool bought(std::string_view name) const {
        return saves()[fmt::format("platformer_transport_{}_purchased", name)].flag();
    }
    std::vector<std::string> reports() const { return analytics("all_platformer_1"); }
    // A dialog counts as open for as long as its object exists, which includes the time it takes
    // to close. That is why settle waits before a test looks at the results.
    bool dialog_open() const { return !instances("platformer_garage_dlg_main").empty(); }
    Ref<Instance> carousel() const { return instances("platformer_garage_carousel").at(0); }
    // The order counts: the tests buy with button 0 and decline with button 1. Wait until there
    // are two before taking one by its index.
    std::vector<Ref<Instance>> buttons() const { return instances("platformer_garage_dlg_btn"); }
    void settle() {
        EXPECT_TRUE(wait_until([&] { return !dialog_open(); }, seconds(2)));
    }

    // The transport that the ride started with, if it has.
    std::string riding() const {
        // Without a rider the answer is an empty name, which the tests use as the sign that the
        // garage is still there.
        const Ref<Rider> rider = game().find<Rider>();
        return rider ? std::string(rider->transport().name) : "";
    }
};

TEST(Garage, TheHintsLeadThroughBuyingToTheDriveOffOnEveryTransport) {
    for (const bool sound : {true, false}) {
        // The name, its price in nuts and its number in the vehicle_choice report. From 9 nuts,
        // skate leaves 5, vagonetka 4 and samokat all 9.
        for (const auto& [name, price, choice] :
             {std::tuple{"samokat", 0, 1}, std::tuple{"skate", 4, 2}, std::tuple{"vagonetka", 5, 3}}) {
            SCOPED_TRACE(fmt::format("{}, sound {}", name, sound));
            TempFolder folder;
            prepare(folder.path(), 9, name);
            Driver player(in_folder(folder.path(), sound));
            ASSERT_TRUE(player.follow_hints_until([&] { return !player.riding().empty(); }, seconds(60)));

            EXPECT_EQ(player.riding(), name);
            player.wait();
            for (const char* piece : garage_pieces) EXPECT_THAT(player.instances(piece), IsEmpty()) << piece;
            EXPECT_TRUE(player.bought(name));
            EXPECT_EQ(player.nuts(), 9 - price);
            EXPECT_EQ(player.saves()["platformer_last_transport"].text(), name);
            EXPECT_THAT(player.seen("voice"), Contains("g_platformer_menu_1"));
            // A free transport is driven off without a purchase, so the sound and the
            // purchase_success report must both be absent for it. The sound and the voice are
            // expected in the silent runs too.
            EXPECT_THAT(player.seen("sound"), Contains("ln_platformer_lobby_2").Times(price > 0 ? 1 : 0));
            EXPECT_THAT(player.reports(), Contains(report(fmt::format("vehicle_choice_{}", choice))));
            EXPECT_THAT(player.reports(), Contains(report("purchase_success")).Times(price > 0 ? 1 : 0));
            EXPECT_EQ(player.reports().front(), R"({"enter_source":{"menu":"2"}})");
        }
    }
}

TEST(Garage, WithTooFewNutsATapOpensNothingAndALaterCancelSaysSo) {
    TempFolder folder;
    prepare(folder.path(), 3, "skate");
    Driver player(in_folder(folder.path()));
    // The second tap is there to show that the missing nuts are reported once and not at each try.
    for (int tap = 0; tap < 2; ++tap) {
        player.tap(middle_icon);
        player.wait(seconds(0.5));
        EXPECT_FALSE(player.dialog_open());
    }
    EXPECT_THAT(player.reports(), Contains(report("purchase_fail")).Times(1));

    // 3 + 1 = 4 nuts, just the price of skate, so the same tap now opens the dialog.
    player.game().state<Shop>().change_nuts_amount(1);
    player.tap(middle_icon);
    ASSERT_TRUE(player.wait_until([&] { return player.buttons().size() == 2; }, seconds(1)));
    player.wait(seconds(0.5));
    player.tap(*player.buttons()[1]);
    player.settle();
    // The nuts suffice by now, yet the decline still carries the no_nuts ending because of the
    // failed taps before it.
    EXPECT_THAT(player.reports(), Contains(report("purchase_decline_no_nuts")));
    EXPECT_FALSE(player.bought("skate"));
    EXPECT_EQ(player.nuts(), 4);
}

TEST(Garage, TheBackKeyOrATapBesideTheDialogClosesItWithoutAWord) {
    for (const bool by_back_key : {true, false}) {
        TempFolder folder;
        prepare(folder.path(), 9, "vagonetka");
        Driver player(in_folder(folder.path()));
        player.tap(middle_icon);
        ASSERT_TRUE(player.wait_until([&] { return player.dialog_open(); }, seconds(1)));
        player.wait(seconds(0.5));
        // Opening the dialog may have reported something, so the record is emptied here and the
        // check below sees just what the closing adds.
        player.forget_events();
        by_back_key ? player.back() : player.tap({100, 460});
        player.settle();
        EXPECT_THAT(player.reports(), IsEmpty());
        EXPECT_FALSE(player.bought("vagonetka"));
        EXPECT_EQ(player.nuts(), 9);
        // The carousel takes touches again.
        player.tap(middle_icon);
        EXPECT_TRUE(player.wait_until([&] { return player.dialog_open(); }, seconds(1)));
    }
}

TEST(Garage, TheCarouselSettlesOnWholePlacesAfterDragsAndThrows) {
    Driver player({});
    const auto settled_at = [&](int expected) {
        // The index is the icon's place in the carousel, counted from 0.
        const Ref<Instance> icon = player.instances("platformer_garage_transport_icon").at(expected);
        EXPECT_TRUE(player.wait_until([&] { return icon->position == middle_icon; }, seconds(3))) << expected;
    };
    // The moves build on one another in a single garage, so settles_on depends on the place where
    // the move before it ended.
    struct Move {
        std::vector<Vec2> points;
        double speed;
        bool hold_still;
        int settles_on;
    };
    // One place is 125 units of finger. Held still at the end, it goes to the nearest; thrown, to the next ahead.
    for (const Move& move :
         {Move{{{512, 400}, {420, 400}}, 3, true, 1}, Move{{{520, 400}, {480, 400}}, 3, true, 1},
          Move{{{540, 400}, {500, 400}}, 20, false, 2}, Move{{{450, 400}, {600, 400}}, 40, false, 0}}) {
        player.forget_events();
        const auto& points = move.points;
        if (move.hold_still) {
            player.playtest().down(0, points[0]);
            // Steps to the left, one move a frame. A held move to the right would skip this loop
            // and jump straight to its end point.
            for (double x = points[0].x; x > points[1].x; x -= move.speed) {
                player.playtest().move(0, {x, 400});
                player.wait();
            }
            // The steps need not meet the end: from 512 by 3 the last one is 422, so the finger is
            // put on 420 here.
            player.playtest().move(0, points[1]);
            // The finger rests for three frames before it lifts, so that the release counts as
            // held still and not as a throw.
            player.wait(3);
            player.playtest().up(0);
        } else {
            player.drag(points, move.speed);
        }
        settled_at(move.settles_on);
        player.wait(seconds(0.5));
        // Once for each move, even for the second, which settles on the place it started from.
        EXPECT_THAT(player.seen("sound"), Contains("ln_platformer_lobby_1").Times(1));
        EXPECT_FALSE(player.dialog_open());
    }
    // A tap on a side icon brings it to the middle, and opens nothing.
    player.tap(icon_on_the_right);
    settled_at(1);
    EXPECT_FALSE(player.dialog_open());
}

TEST(Garage, APurchaseStaysForTheNextVisitButTheDevelopersBuildForgetsIt) {
    for (const bool developer : {false, true}) {
        TempFolder folder;
        prepare(folder.path(), 9, "skate");
        PlayerSetup setup = in_folder(folder.path());
        setup.options.game.developer = developer;
        {
            // The first visit must be over before the second opens the same folder, hence the
            // inner block.
            Driver player(setup);
            ASSERT_TRUE(player.follow_hints_until([&] { return !player.riding().empty(); }, seconds(60)));
        }
        Driver again(setup);
        EXPECT_EQ(again.bought("skate"), !developer);
        // Samokat costs nothing and is owned without having been bought, in both builds.
        EXPECT_TRUE(again.bought("samokat"));
        // 9 - 4 = 5 in both builds: the developer's build forgets the transport but does not give
        // the nuts back.
        EXPECT_EQ(again.nuts(), 5);
    }
}

// A save that meets a pipe in the place of its temporary file waits there until the kill.
TEST(Garage, KilledWhileBuyingTheNextStartHasTheNutsAndTheTransportOrNeither) {
    // Each run blocks one of the two files, so the kill falls at a different point of the
    // purchase.
    for (const char* blocked : {"game.dat.tmp", "shops_data.json.tmp"}) {
        SCOPED_TRACE(blocked);
        TempFolder folder;
        const fs::path data = folder.path();
        prepare(data, 9, "skate");
        {
            ChildProcess game([&] {
                Driver player(in_folder(data));
                player.tap(middle_icon);
                // The return codes tell the ways to fail apart: 2 when the dialog did not come up,
                // 1 when the purchase went through without being held at the pipe.
                if (!player.wait_until([&] { return player.buttons().size() == 2; }, seconds(1))) return 2;
                player.wait(seconds(0.5));
                // Made just before the purchase, so that earlier saves do not meet it. Opening a
                // pipe for writing waits until somebody opens it for reading, and nobody does.
                mkfifo((data / blocked).c_str(), 0600);
                player.tap(*player.buttons()[0]);
                player.wait(seconds(2));
                return 1;
            });
            // On Linux, wchan names the kernel function that a process sleeps in, and
            // wait_for_partner is where the opening of a pipe waits. Seeing it proves that the
            // child is in the middle of its save.
            ASSERT_TRUE(eventually(
                [&] { return read_whole_file(fmt::format("/proc/{}/wchan", game.id())) == "wait_for_partner"; }));
        }
        // Left in place, the pipe would hold up the next start's own saves as well.
        fs::remove(data / blocked);
        const Player next(in_folder(data));
        const bool spent = next.game().state<Shop>().nuts_count() == 5;
        EXPECT_TRUE(spent || next.game().state<Shop>().nuts_count() == 9);
        // The flag must agree with the nuts: 5 with the transport or 9 without it. Nuts lost for
        // nothing and a transport for free both fail here.
        EXPECT_EQ(next.game().state<Progress>().game_file["platformer_transport_skate_purchased"].flag(), spent);
    }
}

}  // namespace
}  // namespace tt
