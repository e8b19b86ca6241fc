/*
 * Checks the buttons with which a developer changes a ride's numbers while riding. Each test
 * starts a Tuning player in the ride room, presses buttons found by row and sign, and reads the
 * outcome mostly from the Rider itself. The last test makes sure that the buttons are missing
 * without developer mode or with its aids switched off.
 */
#include "levels/ride/ride/tuner.h"

#include <gmock/gmock.h>

#include "levels/ride/ride/rider.h"
#include "support/player.h"

namespace tt {
namespace {

struct Tuning : Player {
    explicit Tuning(bool developer = true) : Player(Room::ride, {}, {.options = {.game = {.developer = developer}}}) {
        wait(seconds(1));
    }
    Rider& rider() const { return *game().find<Rider>(); }
    // The plus comes first in each row.
    Ref<ValueTuner> tuner(int row, bool plus) const {
        // Sorted by height and then from left to right, the buttons pair up by row: the plus of
        // row 3 is index 3 * 2 = 6, the minus of row 0 is index 1.
        std::vector<Ref<Instance>> all = instances("platformer_debug_edit_btn");
        std::ranges::sort(all, {}, [](const Ref<Instance>& tuner) {
            return std::pair{tuner->position.y, tuner->position.x};
        });
        return Ref<ValueTuner>(static_cast<ValueTuner*>(all.at(std::size_t(row * 2 + (plus ? 0 : 1))).get()));
    }
};

TEST(RideTuners, AHeldButtonStepsAtOnceThenEveryFiveFramesAndStopsAtItsEnd) {
    Tuning developer;
    ASSERT_EQ(developer.instances("platformer_debug_edit_btn").size(), 8u);
    const Ref<ValueTuner> minus = developer.tuner(0, false);
    developer.playtest().down(0, minus->position);
    developer.wait();
    EXPECT_NEAR(developer.rider().coasting_drag, 0.18, 1e-9);
    developer.wait(ValueTuner::frames_between_steps);
    EXPECT_NEAR(developer.rider().coasting_drag, 0.16, 1e-9);
    // From 0.16 seven steps of 0.02 reach the end at 0.02, so twenty periods would overshoot it if
    // the button did not stop.
    developer.wait(ValueTuner::frames_between_steps * 20);
    EXPECT_NEAR(developer.rider().coasting_drag, 0.02, 1e-9);
    developer.playtest().up(0);
    developer.wait();
    EXPECT_NEAR(developer.tuner(0, true)->value(), 0.02, 1e-9) << "the plus shows it";

    developer.rider().top_speed = 9;
    developer.tap(developer.tuner(3, true)->position);
    EXPECT_NEAR(developer.rider().top_speed, 4, 1e-9) << "a value outside the range comes into it at once";
}

TEST(RideTuners, AFasterTransportCarriesTheRiderFurther) {
    const auto ridden = [](int plus_presses) {
        Tuning developer;
        for (int press = 0; press < plus_presses; ++press) developer.tap(developer.tuner(3, true)->position);
        developer.game().find<Rider>()->hold(true);
        const double from = developer.rider().position.x;
        developer.wait(seconds(2));
        return developer.rider().position.x - from;
    };
    EXPECT_GT(ridden(25), ridden(0) * 1.3);
}

TEST(RideTuners, AreThereOnlyForDevelopersWithTheirAidsOn) {
    Tuning child(false);
    EXPECT_TRUE(child.instances("platformer_debug_edit_btn").empty());
    Tuning developer;
    // The room was built with the aids on, so it is entered anew for the switch to show.
    developer.game().set_developer_aids(false);
    developer.enter(Room::ride);
    developer.wait(seconds(1));
    EXPECT_TRUE(developer.instances("platformer_debug_edit_btn").empty());
}

}  // namespace
}  // namespace tt
