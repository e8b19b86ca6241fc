/*
 * Plays the jumps level in its three themes, dragging items to a spot so that two numbers leap
 * over each other. The game picks the theme, so the tests read it back from the reports and derive
 * from it the expected report texts, the drop spot or the item's picture file. Where every theme
 * must be covered, they go through seeds or restarts and collect the themes they meet. Most drags
 * first wait for world_stands(), since a touchable item is the sign that the next move may begin.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/sprites.h"
#include "shell/menu_player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;

constexpr const char* theme_keys[] = {"rm_jumps_kitchen", "rm_jumps_river", "rm_jumps_banki"};
// Where an item rests until it is dragged, and where a refused one must return to exactly.
constexpr double waiting_x = 895;
constexpr double item_y = 265;

std::string level(const std::string& key) { return "level_13_v0_10_5_jumps_<" + key + ">"; }
// The words go in as they are, so the caller supplies finished JSON: a quoted string for the
// "enter" report, or the nested object that jump() builds.
std::string step(const std::string& key, const std::string& words) {
    return R"({")" + level(key) + R"(":)" + words + "}";
}
std::string jump(const std::string& key, const std::string& outcome, int n) {
    return step(key, R"({"jump":")" + outcome + "_<" + std::to_string(n) + R"(>"})");
}

// The theme of the level that a report speaks of.
std::string theme_of(const std::string& report) {
    for (const char* key : theme_keys) {
        if (report.find(level(key)) != std::string::npos) return key;
    }
    // An empty key means that the report names none of the three themes.
    return {};
}

// Whether the copies of every layer of scenery, side by side, fill the room from edge to edge without a gap.
bool scenery_fills_room(const std::vector<Ref<Instance>>& tiles) {
    std::map<const Sprite*, std::vector<std::pair<double, double>>> layers;
    for (const auto& tile : tiles) {
        const double half = tile->sprite()->size().x / 2;
        // Copies belong to one layer if they share the same sprite object.
        layers[tile->sprite().get()].emplace_back(tile->position.x - half, tile->position.x + half);
    }
    for (auto& [sprite, spans] : layers) {
        // Sorted by left edge, the spans push filled_to rightwards from 0. A span that starts more
        // than 0.5 beyond it is skipped, and the later ones start no further left, so a gap stops
        // the growth for good: 0 to 600 followed by 601 to 1200 stays at 600.
        std::ranges::sort(spans);
        double filled_to = 0;
        for (const auto& [left, right] : spans) {
            if (left <= filled_to + 0.5) filled_to = std::max(filled_to, right);
        }
        if (filled_to < ref_width) return false;
    }
    // Without this, a room with no scenery at all would pass.
    return !layers.empty();
}

// In the room, with the theme that the game chose. It sees the numbers, the items and the puff by their types.
struct Jumper : Player {
    explicit Jumper(PlayerSetup setup = {}) : Player(Room::jumps, {}, std::move(setup)) { wait(); }

    // The first report names the theme chosen on entry, and at(0) throws if there is none yet.
    // After a restart this would still give the old theme.
    std::string theme() const { return theme_of(analytics("counts_all_session").at(0)); }
    std::vector<double> numbers_x() const {
        std::vector<double> xs;
        for (const auto& number : instances("jumps_number")) xs.push_back(number->position.x);
        return xs;
    }
    // The item that waits to be dragged: the one that can be touched.
    Ref<Instance> waiting_item() const {
        for (const auto& item : instances("jumps_dummy")) {
            // The cast is not checked at run time, so it relies on every jumps_dummy being a
            // Touchable. While no item can be touched, the result is an empty reference.
            if (static_cast<const Touchable&>(*item).touch_enabled) return item;
        }
        return {};
    }
    bool world_stands() { return static_cast<bool>(waiting_item()); }
};

// Sound on and off, each theme from its card to the end-of-level screen. Only the hands are followed.
TEST(Jumps, TheHintsAloneLeadFromTheCardToTheEndInEveryTheme) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        std::map<std::string, int> finished;
        // Seeds are tried until each theme has been finished once, and a theme met again is
        // skipped. The limit ends the loop if a theme never turns up, and the count after the loop
        // then fails.
        for (std::uint64_t seed = 1; finished.size() < std::size(theme_keys) && seed < 40; ++seed) {
            MenuPlayer player({Room::jumps}, {.sound = sound, .options = {.seed = seed}});
            ASSERT_EQ(player.settle(), Room::jumps);
            player.tap(player.card());
            ASSERT_TRUE(player.wait_for(Room::jumps));
            player.wait(2);
            const std::string key = theme_of(player.analytics("counts_all_session").at(0));
            ASSERT_FALSE(key.empty());
            if (finished.contains(key)) continue;
            SCOPED_TRACE(key);

            std::size_t most_puffs = 0;
            ASSERT_TRUE(player.follow_hints_until([&] {
                // The condition is evaluated as the hints are followed, so it also serves to
                // record the largest number of puffs seen at one time.
                most_puffs = std::max(most_puffs, player.instances("jumps_cloud").size());
                return player.room() == Room::end_of_level;
            }));
            finished[key] = 1;

            std::vector<std::string> expected{step(key, R"("enter")")};
            for (int n = 1; n <= 8; ++n) expected.push_back(jump(key, "success", n));
            EXPECT_THAT(player.analytics("counts_all_session"),
                        testing::IsSupersetOf(std::vector(expected.begin(), expected.end())));
            EXPECT_THAT(player.analytics("counts_all_session"), Not(Contains(HasSubstr("fail_"))));
            std::vector<std::string> counted;
            for (const auto& voice : player.seen("voice")) {
                if (voice.starts_with("cg_")) counted.push_back(voice);
            }
            // Jump n is counted as n + 2, because the number that leaps becomes two higher; eight
            // jumps therefore give 3 to 10, in this order.
            EXPECT_THAT(counted, ElementsAreArray({"cg_2_counting_3", "cg_2_counting_4", "cg_2_counting_5",
                                                   "cg_3_counting_6", "cg_3_counting_7", "cg_3_counting_8",
                                                   "cg_3_counting_9", "cg_3_counting_10"}));
            EXPECT_EQ(most_puffs, 1u);
        }
        EXPECT_EQ(finished.size(), std::size(theme_keys));
    }
}

// Over the one in front, two higher; then the world moves one step back, once, and the next item comes in.
TEST(Jumps, EachJumpLeapsOverTheOtherAndTheWorldScrollsOneStep) {
    std::set<std::string> themes_seen;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        // Even seeds play with sound and odd ones without, so the eight runs cover both.
        const bool sound = seed % 2 == 0;
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        Jumper player({.sound = sound, .options = {.seed = seed}});
        themes_seen.insert(player.theme());
        for (int n = 1; n <= 7; ++n) {
            ASSERT_TRUE(player.wait_until([&] { return player.world_stands(); }));
            EXPECT_THAT(player.numbers_x(), testing::UnorderedElementsAre(512, 770));
            const auto item = player.waiting_item();
            EXPECT_EQ(item->position, (Vec2{waiting_x, item_y}));
            // The two number instances take turns: the first listed is behind on odd jumps, the
            // second on even ones. At n = 3 it is the first again, wearing skin_3 since its leap
            // at n = 1, and it will end this round in skin_5.
            const auto behind = player.instances("jumps_number").at(n % 2 == 1 ? 0 : 1);
            EXPECT_EQ(behind->position.x, 512);
            EXPECT_EQ(behind->skeleton().skin(), "skin_" + std::to_string(n));
            EXPECT_TRUE(scenery_fills_room(player.instances("jumps_back")));
            for (const char* type : {"jumps_dummy", "jumps_decoration"}) {
                // Things scrolled off the left must be removed in time; one further out than 512
                // has been left behind.
                for (const auto& thing : player.instances(type)) EXPECT_GE(thing->position.x, -512) << type;
            }

            const Vec2 spot = player.theme() == "rm_jumps_river" ? Vec2{691, 454} : Vec2{681, 414};
            // Both ends of the drag are raised by 40, so the finger still travels exactly the way
            // from the item's centre to the spot.
            player.drag({item->position + Vec2{0, -40}, spot + Vec2{0, -40}});
            // First the old item must stop being touchable, then the leaping number must change
            // its skin. Without these waits the next round's world_stands() could be answered by
            // the item just placed.
            ASSERT_TRUE(player.wait_until([&] { return !player.world_stands(); }));
            ASSERT_TRUE(
                player.wait_until([&] { return behind->skeleton().skin() == "skin_" + std::to_string(n + 2); }));
        }
    }
    EXPECT_EQ(themes_seen.size(), 3u);
}

TEST(Jumps, AnItemLetGoAwayFromTheSpotComesBackAndIsReported) {
    Jumper player;
    ASSERT_TRUE(player.wait_until([&] { return player.world_stands(); }));
    const std::string key = player.theme();
    const auto item = player.waiting_item();
    player.drag({item->position + Vec2{0, -40}, {400, 250}});
    EXPECT_THAT(player.seen("sound"), Contains("ln_deny_2"));
    ASSERT_TRUE(player.wait_until([&] { return !item->on_path(); }));
    EXPECT_EQ(item->position, (Vec2{waiting_x, item_y}));
    EXPECT_THAT(player.analytics("counts_all_session"), Contains(jump(key, "fail", 1)));

    // Just within reach of the spot, it is placed.
    const Vec2 spot = key == "rm_jumps_river" ? Vec2{691, 454} : Vec2{681, 414};
    // The release is about 67 from the spot, yet the item must end exactly on it.
    player.drag({item->position, spot + Vec2{60, -30}});
    ASSERT_TRUE(player.wait_until([&] { return !item->on_path(); }));
    EXPECT_EQ(item->position, spot);
    // The failed try has not used up a number: the failure and the success that follows it both
    // carry 1.
    EXPECT_THAT(player.analytics("counts_all_session"), Contains(jump(key, "success", 1)));
}

// While held, an item keeps out of the home button's corner and, on the left, above the banner.
TEST(Jumps, AHeldItemKeepsClearOfTheCornerAndTheBanner) {
    Jumper player({.options = {.game = {.window = {1024, 768}}}});
    ASSERT_TRUE(player.wait_until([&] { return player.world_stands(); }));
    const auto item = player.waiting_item();
    const auto& view = player.game().state<FittedView>();
    player.playtest().down(0, item->position);
    for (const Vec2 to : {Vec2{700, 300}, Vec2{20, view.view_y + 20}}) {
        player.playtest().move(0, to);
        player.wait(2);
    }
    // The finger is only 20 below the view's top, so the item must have stopped short of it.
    EXPECT_GE(item->position.y, view.view_y + 120);
    EXPECT_GT(distance(item->position, home_button_place + Vec2{0, view.view_y}), 100);
    player.playtest().move(0, {300, view.view_y2});
    player.wait(2);
    // The finger goes to the view's bottom edge twice, at x = 300 and then at 800. The item must
    // be held higher on the left, which means a smaller y.
    const double low_left = item->position.y;
    player.playtest().move(0, {800, view.view_y2});
    player.wait(2);
    EXPECT_LT(low_left, item->position.y);
    EXPECT_LE(item->position.y, view.view_y2 - 20);
    player.playtest().up(0);
}

// Space starts again with a theme chosen anew, which shows its own items even where the last theme had others.
TEST(Jumps, ARestartShowsTheNewThemesOwnItems) {
    const std::map<std::string, std::string> item_files{{"rm_jumps_kitchen", "jump_muka_blin.json"},
                                                        {"rm_jumps_river", "jump_podushka_podushka.json"},
                                                        {"rm_jumps_banki", "krishka.json"}};
    Jumper player({.options = {.game = {.developer = true}}});  // with a keyboard
    std::set<std::string> themes_seen;
    for (int restart = 0; restart < 12; ++restart) {
        ASSERT_TRUE(player.wait_until([&] { return player.world_stands(); }));
        // Nothing is dragged in this test, so the last report comes from the latest start and
        // names its theme.
        const std::string key = theme_of(player.analytics("counts_all_session").back());
        themes_seen.insert(key);
        const auto own =
            player.game().state<Sprites>().load_sprite("test_item", "sd/rm_jumps_assets/" + item_files.at(key));
        // The two sprites are loaded separately, so they are compared by size; this tells the
        // themes apart only as long as their item pictures differ in size.
        EXPECT_EQ(player.waiting_item()->sprite()->size(), own->size()) << key;
        // Released in every round, because the next one may load another theme's file under the
        // same name.
        player.game().state<Sprites>().release("test_item");
        player.playtest().key("space");
        // Gives the restart time to happen; asked at once, world_stands() could still find the old
        // item.
        player.wait(2);
    }
    EXPECT_EQ(themes_seen.size(), 3u);
}

}  // namespace
}  // namespace tt
