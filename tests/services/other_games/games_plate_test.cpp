#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "core/ads_setting.h"
#include "localisation/no_internet.h"
#include "platform/platform.h"
#include "services/other_games/games_library.h"
#include "services/other_games/games_plate.h"
#include "services/other_games/other_games.h"
#include "services/promotion/promo_library.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::Each;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* developer_page = "https://example.org/our-games";
constexpr Vec2 empty_sky{150, 240};

// Both answers come from plain public fields, so a change made by a test counts from the next time
// the game asks.
class GamesHost : public Host {
public:
    bool has_network() const override { return online; }
    bool is_installed(const std::string& bundle) const override { return installed.contains(bundle); }

    bool online = true;
    std::set<std::string> installed;
};

// Answers with what it is given, round and round.
class GivenGames : public GamesLibrary {
public:
    // The list must hold at least one entry, since next() takes its index modulo the size. The
    // queue is kept by reference and has to outlive the library.
    GivenGames(MessageQueue& messages, std::vector<std::optional<OtherGame>> games)
        : messages_(messages), games_(std::move(games)) {}

    void start() override { messages_.post(GamesLibraryReady{}); }
    int count() const override { return static_cast<int>(games_.size()); }
    // With three entries the calls give 0, 1, 2 and then 0 again. An empty optional in the list
    // plays a library that has no answer this time.
    std::optional<OtherGame> next() override { return games_[next_++ % games_.size()]; }

private:
    MessageQueue& messages_;
    std::vector<std::optional<OtherGame>> games_;
    std::size_t next_ = 0;
};

// Holds a promo, or not, and never gets ready, so that its icon never shows.
class HeldPromo : public PromoLibrary {
public:
    void start() override {}
    bool has_promo() const override { return held; }
    std::optional<LibraryPromo> next_promo() override { return {}; }

    bool held = false;
};

class OtherGamesPlate : public testing::Test {
protected:
    // A phone in test mode, which never shows the age screen before the menu.
    PlayerSetup phone(bool sound = true, bool needs_network = false) {
        // The language packs address goes in only on request; the tests that take the device
        // offline ask for it.
        std::ofstream(folder.path() / "config.json")
            << R"({"test_ads": true, "developer_page_android": ")" << developer_page << R"(")"
            << (needs_network ? R"(, "language_packs_url": "https://example.org/packs")" : "") << "}";
        return {.sound = sound,
                .options = {.game = {.data_dir = folder.path() / "data",
                                     .config = folder.path() / "config.json",
                                     .window = {1024, 512},
                                     .platform = Os::android},
                            .host = host},
                .wait_for_boot = false};
    }

    // Replaces the library in the game's state, so call it before the plate is opened, as the
    // plate's games come from there.
    void offer_games(Player& player, int games) const {
        Platform& platform = player.game().state<Platform>();
        player.game().state<OtherGames>().library =
            std::make_unique<TestGamesLibrary>(platform.messages, *host, developer_page, player.game().assets, games);
    }

    // The cross-promotion's test games would hold the button back for their turn.
    static void hold_promotion(Player& player) {
        // A new HeldPromo has held set to false and so reports no promo, which leaves the button
        // free to come.
        player.game().state<Promotion>().library = std::make_unique<HeldPromo>();
    }

    static Ref<OtherGamesButton> button(const Player& player) { return player.game().find<OtherGamesButton>(); }
    static Ref<GamesPlate> plate(const Player& player) { return player.game().find<GamesPlate>(); }

    // This helper and open_plate return void because gtest's ASSERT_ macros can't be used in a
    // function that returns a value.
    static void reach_menu_with_button(Player& player) {
        ASSERT_TRUE(player.wait_for(Room::menu));
        ASSERT_TRUE(player.wait_until([&] { return bool(button(player)); }, 5)) << "2 frames after the menu starts";
    }

    static void open_plate(Player& player) {
        player.tap(*button(player));
        // The plate may not exist yet in the first frames after the tap, so it is tested before
        // is_open() is called on it.
        ASSERT_TRUE(player.wait_until([&] { return plate(player) && plate(player)->is_open(); }, seconds(2)));
    }

    // The games' centres from the top down.
    static std::vector<double> column(const Player& player) {
        std::vector<double> ys;
        for (const auto& game : plate(player)->games()) ys.push_back(game->position.y);
        std::ranges::sort(ys);
        return ys;
    }

    // Gives one value fewer than it gets: 10, 30, 60 becomes 20, 30. With one centre or none the
    // result is empty.
    static std::vector<double> gaps(const std::vector<double>& ys) {
        std::vector<double> between;
        for (std::size_t index = 1; index < ys.size(); ++index) between.push_back(ys[index] - ys[index - 1]);
        return between;
    }

    // The top one that shows whole.
    static Ref<PlateGame> whole_game(const Player& player) {
        // An icon counts as whole when it starts at least 7 below the plate's upper edge and ends
        // above the button. If none fits, the returned Ref is empty, so callers assert it first.
        const Rect area = plate(player)->plate();
        for (const auto& game : plate(player)->games()) {
            if (game->box()->top >= area.top + 7 && game->box()->bottom < button(player)->box()->top) return game;
        }
        return {};
    }

    // Handed to each Player through its options as a shared pointer, so one host serves all the
    // players of a test and keeps its state between them.
    std::shared_ptr<GamesHost> host = std::make_shared<GamesHost>();
    TempFolder folder;
};

TEST_F(OtherGamesPlate, OpensScrollsAndClosesAsFingersAsk) {
    // The same sounds are expected in both rounds: turning sound off must not change which ones
    // the game asks for.
    for (const bool sound : {true, false}) {
        std::filesystem::remove_all(folder.path() / "data");
        Player player(phone(sound));
        hold_promotion(player);
        reach_menu_with_button(player);
        EXPECT_FALSE(plate(player));

        player.forget_events();
        open_plate(player);
        EXPECT_THAT(player.seen("sound"), IsSupersetOf({"click", "games_plate_opens"}));
        ASSERT_EQ(plate(player)->games().size(), TestGamesLibrary::usual_games);
        EXPECT_THAT(gaps(column(player)), Each(GamesPlate::icon_size + GamesPlate::icon_gap));

        // Upward by itself, 2 units a frame, and round again below the last.
        const Ref<PlateGame> top = whole_game(player);
        ASSERT_TRUE(top);
        // Ten frames at 2 units each make the 20 expected below; smaller y is higher up.
        const double start = top->position.y;
        player.wait(10);
        EXPECT_EQ(top->position.y, start - 20);
        // The icon that was at the top becomes the lowest once it has left the window and been
        // carried round.
        ASSERT_TRUE(player.wait_until([&] { return top->position.y == column(player).back(); }, seconds(2)));
        EXPECT_THAT(gaps(column(player)), Each(GamesPlate::icon_size + GamesPlate::icon_gap));

        // A drag on an icon scrolls the plate and opens nothing; a tap opens the game's page.
        Ref<PlateGame> game = whole_game(player);
        ASSERT_TRUE(game);
        const double before = game->position.y;
        player.drag({game->position, game->position + Vec2{0, 60}});
        EXPECT_GT(game->position.y, before + 50);
        EXPECT_THAT(gaps(column(player)), Each(GamesPlate::icon_size + GamesPlate::icon_gap));
        EXPECT_THAT(player.seen("url"), Not(Contains(developer_page)));
        // The drag moved the whole column, so the icon held before may no longer show whole and
        // another is picked for the tap.
        game = whole_game(player);
        player.tap(*game);
        EXPECT_THAT(player.seen("url"), Contains(developer_page));

        player.tap(empty_sky);  // a press beside it closes it
        // Closing has two stages: is_open() turns false at once, while the plate itself stays
        // until it has gone from the scene.
        EXPECT_FALSE(plate(player)->is_open());
        EXPECT_THAT(player.seen("sound"), Contains("games_plate_closes"));
        ASSERT_TRUE(player.wait_until([&] { return !plate(player); }, seconds(2)));

        open_plate(player);  // the button closes it too
        player.tap(*button(player));
        ASSERT_TRUE(player.wait_until([&] { return !plate(player); }, seconds(2)));

        open_plate(player);  // and, left alone for 4 s, it closes by itself
        // At 3.5 s the plate must still be open; the 2 s allowed after that cover the rest of the
        // 4 s and the closing itself.
        player.wait(seconds(3.5));
        EXPECT_TRUE(plate(player)->is_open());
        EXPECT_TRUE(player.wait_until([&] { return !plate(player); }, seconds(2)));
        EXPECT_EQ(player.room(), Room::menu) << "no tap led out of the menu";
    }
}

TEST_F(OtherGamesPlate, TwoGamesStandStillOnAShorterPlateAndAnOfflineTapOpensNothing) {
    Player player(phone(true, true));
    hold_promotion(player);
    offer_games(player, 2);
    reach_menu_with_button(player);
    open_plate(player);

    const Rect area = plate(player)->plate();
    const double full_height = player.game().state<Sprites>().slot("spr_brisset_panel")->height();
    // The 94 taken off equals the step from one icon to the next in the column test, an icon of 80
    // and a gap of 14.
    EXPECT_EQ(area.height(), full_height - 94);
    const std::vector<double> ys = column(player);
    ASSERT_EQ(ys.size(), 2);
    EXPECT_LE(plate(player)->games().back()->box()->bottom, button(player)->box()->top) << "both show whole";
    // A scrolling plate would have moved 60 units in these 30 frames, so equal columns show that
    // it stands still.
    player.wait(30);
    EXPECT_EQ(column(player), ys);

    host->online = false;
    player.forget_events();
    player.tap(*plate(player)->games().front());
    EXPECT_TRUE(player.game().exists<NoNetworkNotice>());
    EXPECT_THAT(player.seen("url"), Not(Contains(developer_page)));
}

TEST_F(OtherGamesPlate, AGameFoundInstalledLeavesThePlateAndTheLastTakesTheButtonAway) {
    Player player(phone());
    hold_promotion(player);
    offer_games(player, 2);
    reach_menu_with_button(player);
    open_plate(player);

    // Kept as a copy, because the icon it comes from is removed later in the test while the bundle
    // is still needed.
    const OtherGame tapped = plate(player)->games().front()->about();
    player.tap(*plate(player)->games().front());
    EXPECT_THAT(player.seen("url"), Contains(developer_page));
    player.wait(seconds(1));
    ASSERT_EQ(plate(player)->games().size(), 2) << "not installed yet";

    host->installed.insert(tapped.bundle);
    // The plate can be away for some frames while it is laid out anew, hence the check that it
    // exists before its games are counted.
    ASSERT_TRUE(player.wait_until([&] { return plate(player) && plate(player)->games().size() == 1; }, 20));
    EXPECT_TRUE(plate(player)->is_open()) << "it comes back fully open";
    EXPECT_NE(plate(player)->games().front()->about().bundle, tapped.bundle);

    const OtherGame last = plate(player)->games().front()->about();
    player.tap(*plate(player)->games().front());
    host->installed.insert(last.bundle);
    ASSERT_TRUE(player.wait_until([&] { return !button(player); }, 20));
    EXPECT_FALSE(plate(player));
    // Six seconds is longer than the wait of 5 s and a frame within which the button comes when
    // nothing holds it back.
    player.wait(seconds(6));
    EXPECT_FALSE(button(player)) << "nothing is left to show";
}

TEST_F(OtherGamesPlate, AGameWithoutAPictureOrAnAnswerIsLeftOffAndAPlateWithNoneGoes) {
    Player player(phone());
    hold_promotion(player);
    Game& game = player.game();
    const OtherGame shown{"https://example.org/shown", "com.example.shown",
                          game.assets / "sd/menu_assets/brisset/test_games/test_game_3.png"};
    const OtherGame unseen{"https://example.org/unseen", "com.example.unseen", folder.path() / "missing.png"};
    // A reference to the game's own pointer, so each assignment below replaces the library that
    // the running game uses.
    auto& library = game.state<OtherGames>().library;
    library = std::make_unique<GivenGames>(game.state<Platform>().messages,
                                           std::vector<std::optional<OtherGame>>{unseen, std::nullopt, shown});
    reach_menu_with_button(player);
    open_plate(player);
    ASSERT_EQ(plate(player)->games().size(), 1);
    EXPECT_EQ(plate(player)->games().front()->about().link, shown.link);

    player.tap(*button(player));
    ASSERT_TRUE(player.wait_until([&] { return !plate(player); }, seconds(2)));
    // The plate has to be gone before this swap; the next tap then builds a new one from a library
    // whose single picture can't be found.
    library =
        std::make_unique<GivenGames>(game.state<Platform>().messages, std::vector<std::optional<OtherGame>>{unseen});
    player.tap(*button(player));
    player.wait(seconds(1));
    EXPECT_FALSE(plate(player));
    EXPECT_TRUE(button(player)) << "it may be tapped again";
}

TEST_F(OtherGamesPlate, TheButtonWaitsWhileTheCrossPromotionHasAPromoTheAdsAreOffOrTheDeviceIsOffline) {
    // Each case pairs a reason with a switch that works both ways, so the test can show that the
    // button stays away and also that it comes once the reason ends.
    const struct {
        const char* reason;
        std::function<void(Game&, GamesHost&, bool)> hold_back;  // true to hold the button back, false to let it come
    } cases[] = {
        {"a promo to show",
         [](Game& game, GamesHost&, bool on) { dynamic_cast<HeldPromo&>(*game.state<Promotion>().library).held = on; }},
        {"ads off", [](Game& game, GamesHost&, bool on) { game.state<AdsSetting>().ad = !on; }},
        {"offline", [](Game&, GamesHost& host, bool on) { host.online = !on; }},
    };
    for (const auto& [reason, hold_back] : cases) {
        std::filesystem::remove_all(folder.path() / "data");
        host->online = true;
        Player player(phone(true, true));
        // Has to come before hold_back: the first case casts the library to HeldPromo&, and a
        // dynamic_cast to a reference throws for another type.
        hold_promotion(player);
        ASSERT_TRUE(player.wait_for(Room::menu)) << reason;
        hold_back(player.game(), *host, true);
        // Entering the menu again starts the room with the reason already in force; on the first
        // arrival it was not yet set.
        player.enter(Room::menu);
        player.wait(seconds(8));
        EXPECT_FALSE(button(player)) << reason;
        hold_back(player.game(), *host, false);
        EXPECT_TRUE(player.wait_until([&] { return bool(button(player)); }, seconds(5) + 1)) << reason;
    }
}

}  // namespace
}  // namespace tt
