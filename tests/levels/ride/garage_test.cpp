#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "levels/ride/ride/rider.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "shell/menu_player.h"
#include "support/child_process.h"
#include "support/player.h"

namespace tt {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr Vec2 middle_icon{512, 400};
constexpr Vec2 icon_on_the_right{712, 410};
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
std::string report(const std::string& what, int launch = 2) {
    return fmt::format(R"({{"choice_menu":{{"{}":"{}"}}}})", what, launch);
}

PlayerSetup in_folder(const fs::path& data, bool sound = true) {
    return {.sound = sound, .options = {.game = {.data_dir = data}}};
}

void set_up_garage(Game& game, int nuts, std::string_view last_transport) {
    game.state<Shop>().change_nuts_amount(nuts);
    game.state<Progress>().game_file.store("platformer_last_transport", std::string(last_transport));
}

// Before the garage opens: the nuts owned and the transport that it opens on.
void prepare(const fs::path& data, int nuts, std::string_view last_transport) {
    set_up_garage(Player(in_folder(data)).game(), nuts, last_transport);
}

// What the garage has left in the saves and the reports, and whether it has handed over to the ride.
struct GarageWatch {
    explicit GarageWatch(Player& player) : player(player) {}

    // The transport that the ride started with, once it has.
    std::string riding() const {
        const Ref<Rider> rider = player.game().find<Rider>();
        return rider ? std::string(rider->transport().name) : "";
    }

    SaveMap& saves() const { return player.game().state<Progress>().game_file; }
    int nuts() const { return player.game().state<Shop>().nuts_count(); }
    bool bought(std::string_view name) const {
        return saves()[fmt::format("platformer_transport_{}_purchased", name)].flag();
    }
    std::vector<std::string> reports() const { return player.analytics("all_platformer_1"); }
    bool dialog_open() const { return !player.instances("platformer_garage_dlg_main").empty(); }
    std::vector<Ref<Instance>> buttons() const { return player.instances("platformer_garage_dlg_btn"); }
    void settle() const {
        EXPECT_TRUE(player.wait_until([&] { return !dialog_open(); }, seconds(2)));
    }

    Player& player;
};

// A child in the garage of track 1.
struct Driver : Player, GarageWatch {
    explicit Driver(PlayerSetup setup)
        : Player(Room::ride_track_1, {}, std::move(setup)), GarageWatch(static_cast<Player&>(*this)) {
        wait(seconds(1));
    }
};

struct Visit {
    const char* opens_on;
    int nuts;
    const char* rides;
    int price;
    int place;  // in the carousel, from 1
};

// With too few nuts for the transport that it opens on, the hand goes to the last one that can be had.
constexpr Visit visits[] = {
    {"samokat", 9, "samokat", 0, 1}, {"skate", 9, "skate", 4, 2},       {"vagonetka", 9, "vagonetka", 5, 3},
    {"vagonetka", 4, "skate", 4, 2}, {"vagonetka", 0, "samokat", 0, 1},
};

TEST(Garage, TheHintsLeadFromTheCardThroughBuyingToTheDriveOffOnEveryTransport) {
    for (const bool sound : {true, false}) {
        for (const Visit& visit : visits) {
            SCOPED_TRACE(fmt::format("{} with {} nuts, sound {}", visit.opens_on, visit.nuts, sound));
            MenuPlayer player({Room::ride_track_1}, {.sound = sound});
            const GarageWatch garage(player);
            ASSERT_EQ(player.settle(), Room::ride_track_1);
            set_up_garage(player.game(), visit.nuts, visit.opens_on);
            player.tap(player.card());
            ASSERT_TRUE(player.follow_hints_until([&] { return !garage.riding().empty(); }, seconds(60)));

            EXPECT_EQ(garage.riding(), visit.rides);
            player.wait();
            for (const char* piece : garage_pieces) EXPECT_THAT(player.instances(piece), IsEmpty()) << piece;
            EXPECT_TRUE(garage.bought(visit.rides));
            EXPECT_EQ(garage.nuts(), visit.nuts - visit.price);
            EXPECT_EQ(garage.saves()["platformer_last_transport"].text(), visit.rides);
            EXPECT_THAT(player.seen("voice"), Contains("g_platformer_menu_1"));
            const int purchases = visit.price > 0 ? 1 : 0;
            EXPECT_THAT(player.seen("sound"), Contains("ln_platformer_lobby_2").Times(purchases));
            const auto reports = garage.reports();
            EXPECT_EQ(reports.front(), R"({"enter_source":{"menu":"1"}})");
            EXPECT_THAT(reports, Contains(report(fmt::format("vehicle_choice_{}", visit.place), 1)));
            EXPECT_THAT(reports, Contains(report("purchase_success", 1)).Times(purchases));
        }
    }
}

TEST(Garage, LeavingForTheMenuIsReportedButNotOnceTheRideHasStarted) {
    for (const bool ride_first : {false, true}) {
        Driver player({});
        if (ride_first) {
            ASSERT_TRUE(player.follow_hints_until([&] { return !player.riding().empty(); }, seconds(60)));
        }
        player.back();
        ASSERT_TRUE(player.wait_for(Room::menu, seconds(5)));
        EXPECT_THAT(player.reports(), Contains(report("to_main_menu", 1)).Times(ride_first ? 0 : 1));
    }
}

TEST(Garage, WithTooFewNutsATapOpensNothingAndALaterCancelSaysSo) {
    TempFolder folder;
    prepare(folder.path(), 3, "skate");
    Driver player(in_folder(folder.path()));
    for (int tap = 0; tap < 2; ++tap) {
        player.tap(middle_icon);
        player.wait(seconds(0.5));
        EXPECT_FALSE(player.dialog_open());
    }
    EXPECT_THAT(player.reports(), Contains(report("purchase_fail")).Times(1));

    // The bars are pressed only to be reported, and the colours, which are not for sale yet, not even that.
    for (const Vec2 at : {Vec2{875, 185}, Vec2{875, 270}, Vec2{160, 230}}) {
        player.tap(at);
        player.wait(seconds(0.5));
    }
    EXPECT_THAT(player.reports(), IsSupersetOf({report("tap_time_button"), report("tap_speed_button")}));
    EXPECT_EQ(player.reports().size(), 5);

    player.game().state<Shop>().change_nuts_amount(1);
    player.tap(middle_icon);
    ASSERT_TRUE(player.wait_until([&] { return player.buttons().size() == 2; }, seconds(1)));
    player.wait(seconds(0.5));
    player.tap(*player.buttons()[1]);
    player.settle();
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
        const Ref<Instance> icon = player.instances("platformer_garage_transport_icon").at(expected);
        EXPECT_TRUE(player.wait_until([&] { return icon->position == middle_icon; }, seconds(3))) << expected;
    };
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
            for (double x = points[0].x; x > points[1].x; x -= move.speed) {
                player.playtest().move(0, {x, 400});
                player.wait();
            }
            player.playtest().move(0, points[1]);
            player.wait(3);
            player.playtest().up(0);
        } else {
            player.drag(points, move.speed);
        }
        settled_at(move.settles_on);
        player.wait(seconds(0.5));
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
            Driver player(setup);
            ASSERT_TRUE(player.follow_hints_until([&] { return !player.riding().empty(); }, seconds(60)));
        }
        Driver again(setup);
        EXPECT_EQ(again.bought("skate"), !developer);
        EXPECT_TRUE(again.bought("samokat"));
        EXPECT_EQ(again.nuts(), 5);
    }
}

// A save that meets a pipe in the place of its temporary file waits there until the kill.
TEST(Garage, KilledWhileBuyingTheNextStartHasTheNutsAndTheTransportOrNeither) {
    for (const char* blocked : {"game.dat.tmp", "shops_data.json.tmp"}) {
        SCOPED_TRACE(blocked);
        TempFolder folder;
        const fs::path data = folder.path();
        prepare(data, 9, "skate");
        {
            ChildProcess game([&] {
                Driver player(in_folder(data));
                player.tap(middle_icon);
                if (!player.wait_until([&] { return player.buttons().size() == 2; }, seconds(1))) return 2;
                player.wait(seconds(0.5));
                mkfifo((data / blocked).c_str(), 0600);
                player.tap(*player.buttons()[0]);
                player.wait(seconds(2));
                return 1;
            });
            ASSERT_TRUE(eventually(
                [&] { return read_whole_file(fmt::format("/proc/{}/wchan", game.id())) == "wait_for_partner"; }));
        }
        fs::remove(data / blocked);
        const Player next(in_folder(data));
        const bool spent = next.game().state<Shop>().nuts_count() == 5;
        EXPECT_TRUE(spent || next.game().state<Shop>().nuts_count() == 9);
        EXPECT_EQ(next.game().state<Progress>().game_file["platformer_transport_skate_purchased"].flag(), spent);
    }
}

}  // namespace
}  // namespace tt
