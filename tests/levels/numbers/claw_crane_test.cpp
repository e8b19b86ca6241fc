#include <gmock/gmock.h>

#include "core/settings.h"
#include "levels/numbers/claw_crane/claw_crane.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::HasSubstr;

std::string step(const std::string& words) { return R"({"number_15":{"rescue":)" + words + "}}"; }

// No room of the chain holds the crane, so it plays in the test room.
void enter_crane(Player& player) {
    define_room(player.game(), Room::test, claw_crane_room());
    player.enter(Room::test, 15);
}

TEST(ClawCrane, TheHintsAloneTeachThenCatchTheNumberAndLeadToTheBathroom) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        Player player({.sound = sound});
        enter_crane(player);
        const auto& settings = player.game().state<Settings>();
        ASSERT_TRUE(settings.is_due(LevelTutorial::crane));
        ASSERT_TRUE(player.follow_hints_until([&] { return !settings.is_due(LevelTutorial::crane); }))
            << "the lesson never ended";
        ASSERT_TRUE(player.follow_hints_to(Room::bathroom));

        const auto reports = player.analytics("numbers_all_session");
        EXPECT_THAT(reports, Contains(step(R"({"tutorial":"start"})")));
        EXPECT_THAT(reports, Contains(step(R"({"tutorial":"finish"})")));
        EXPECT_THAT(reports, Contains(HasSubstr(R"("first_tap_without_move")")));
        EXPECT_THAT(reports, Contains(HasSubstr(R"("rescue":{"spend_time")")));
        EXPECT_THAT(player.seen("voice"), Contains("g15_toys_4"));
        EXPECT_EQ(player.game().state<Journey>().game_set, 15);
    }
}

}  // namespace
}  // namespace tt
