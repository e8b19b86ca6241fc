/*
 * Carries the four clouds of the rescue of 3 onto the four places of a bridge and checks what
 * lands, what flies home and what the hints say. One test goes from the menu to the bathroom by
 * hints alone; the others use CloudPlayer, which is ready once all four clouds are out. Clouds are
 * named by their index in the order they were made, and starts keeps where each one began, so a
 * miss can be told from a landing.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "levels/numbers/common/row_player.h"
#include "shell/menu_player.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// The places of the bridge, as the screen shows them.
constexpr Vec2 bridge[] = {{238, 300}, {379, 300}, {521, 300}, {663, 300}};

std::string step(const std::string& name) { return R"({"number_3":{"rescue":")" + name + R"("}})"; }

class CloudPlayer : public RowPlayer {
public:
    explicit CloudPlayer(PlayerSetup setup = {}) : RowPlayer(Room::rescue_3, 3, "g3_cloud", std::move(setup)) {}

    // Another name for the base's pieces and not a copy, so both show the same clouds.
    std::vector<Ref<Instance>>& clouds = pieces;
};

TEST(Clouds, TheHintsAloneLeadFromTheCardToTheBathroomOnEveryScreen) {
    for (const bool sound : {true, false}) {
        for (const Vec2 window : {Vec2{1024, 768}, Vec2{1024, 576}}) {
            SCOPED_TRACE(std::to_string(window.y) + (sound ? " with sound" : " without sound"));
            MenuPlayer player({Room::rescue_3}, {.sound = sound, .options = {.game = {.window = window}}});
            ASSERT_EQ(player.settle(), Room::rescue_3);
            player.tap(player.card());
            ASSERT_TRUE(player.follow_hints_to(Room::rescue_3));
            ASSERT_TRUE(player.follow_hints_to(Room::bathroom));

            EXPECT_EQ(player.game().state<Journey>().game_set, 3);
            EXPECT_THAT(player.seen("voice"), IsSupersetOf({"g3_cloud_1", "g3_cloud_2", "g3_cloud_3"}));
            auto reports = player.analytics("numbers_all_session");
            // Keeps the first six reports and drops what came later. Were there fewer, resize
            // would add empty strings, and the comparison would still fail.
            reports.resize(6);
            EXPECT_THAT(reports,
                        ElementsAre(step("enter"), step("match_item_1"), step("match_item_2"), step("match_item_3"),
                                    step("match_item_4"), testing::HasSubstr("spend_time")));
        }
    }
}

TEST(Clouds, AnyCloudFillsAnyFreePlaceInReachAndAMissFliesHome) {
    CloudPlayer player;
    // The rows run in order on one player, so each depends on those before it: cloud 0 finds the
    // first place taken because cloud 3 landed there. A drop 54 away lands and one 56 away does
    // not; {38, 38} is about 53.7 away and lands.
    const struct {
        int cloud;
        Vec2 drop;
        std::optional<Vec2> lands;  // nothing: it goes back to its start
    } drops[] = {
        {3, bridge[0] + Vec2{0, 54}, bridge[0]},  {0, bridge[0], {}},  // taken
        {1, bridge[2] + Vec2{56, 0}, {}},         {1, bridge[2] + Vec2{-54, 0}, bridge[2]},
        {2, bridge[3] + Vec2{38, 38}, bridge[3]},
    };
    for (const auto& [cloud, drop, lands] : drops) {
        player.carry(cloud, drop);
        EXPECT_EQ(player.at(cloud), lands.value_or(player.starts.at(cloud))) << "cloud " << cloud;
    }
    EXPECT_EQ(player.clouds[0]->depth, -2) << "the depth that it has after a miss";
    EXPECT_EQ(player.clouds[1]->depth, -4) << "the depth of the place that it took";

    player.carry(2, bridge[1]);
    EXPECT_EQ(player.at(2), bridge[3]) << "a placed cloud stays put";
}

TEST(Clouds, OneCloudAtATimeButAnotherWhileAMissFliesHome) {
    CloudPlayer player;
    auto& test = player.playtest();
    test.down(0, player.at(0));
    player.wait(2);
    test.move(0, player.at(0) + Vec2{0, -60});
    // The first finger still holds cloud 0 here, so this press must take nothing.
    test.down(1, player.at(1));
    player.wait(2);
    test.move(1, bridge[1]);
    player.wait(2);
    test.up(1);
    test.up(0);
    player.wait(seconds(1.5));
    EXPECT_EQ(player.at(1), player.starts[1]) << "a second finger took a cloud";

    player.drag({player.at(0), player.at(0) + Vec2{200, -100}}, 60);
    player.wait(2);
    // Makes sure that cloud 0 is still flying, or else carrying cloud 3 would prove nothing about
    // a flight in progress.
    ASSERT_TRUE(player.clouds[0]->on_path());
    player.carry(3, bridge[3]);
    EXPECT_EQ(player.at(3), bridge[3]);
}

TEST(Clouds, EveryHintAsksAgainAndNoneComesOnceTheBridgeIsWhole) {
    CloudPlayer player;
    player.wait(seconds(24));
    EXPECT_GE(std::ranges::count(player.seen("voice"), "g3_cloud_3"), 2);

    for (int cloud = 0; cloud < 4; ++cloud) player.carry(cloud, bridge[cloud], 20);
    // Clears what was said while the bridge was being built, so that the check below hears only
    // the eight seconds after it.
    player.forget_events();
    player.wait(seconds(8));
    // The room must still be open, or the silence could come from having left it.
    EXPECT_EQ(player.room(), Room::rescue_3);
    EXPECT_THAT(player.seen("voice"), testing::Not(testing::Contains("g3_cloud_3")));
    EXPECT_THAT(player.instances("hand_drag"), testing::IsEmpty());
}

}  // namespace
}  // namespace tt
