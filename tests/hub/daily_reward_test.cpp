/*
 * Checks the daily reward screen in two ways: by comparing pixels of real screenshots taken under
 * two payout settings, and by playing one claim from the menu through the chest to the paid nut
 * and back.
 */
#include <gtest/gtest.h>

#include "engine/graphics/graphics.h"
#include "hub/daily/daily.h"
#include "hub/nuts/indicator.h"
#include "progress/shop.h"
#include "support/player.h"

namespace tt {
namespace {

// The x of each day's gift in the screenshot, with day 1 at index 0.
constexpr std::array<int, Daily::days_in_streak> day_columns{164, 274, 390, 506, 623, 739, 854};
constexpr int gift_row = 75;  // under the bar of days
constexpr int gift_reach = 30;

// The pixels of a gift's square, drawn in a window as large as the view.
std::vector<std::uint8_t> gift_pixels(const Image& shot, int column) {
    std::vector<std::uint8_t> square;
    for (int y = gift_row - gift_reach; y < gift_row + gift_reach; ++y) {
        // A pixel takes four bytes, so the offset is counted in pixels first and then multiplied.
        // The square is 60 by 60, and the outermost columns, 164 and 854, leave room for its reach
        // of 30.
        const auto line = shot.pixels.begin() + (y * shot.width + column - gift_reach) * 4;
        square.insert(square.end(), line, line + 2 * gift_reach * 4);
    }
    return square;
}

Image screen_on_first_day(const std::string& remote_values) {
    Player player(Room::daily_reward, {}, {.remote_values = remote_values, .options = {.pictures = true}});
    player.wait(seconds(2));
    return player.game().graphics.screenshot();
}

TEST(DailyReward, EachDayShowsTheNutsItPaysOverTheMenusScenery) {
    const Image one_a_day = screen_on_first_day("");
    const Image more_each_day = screen_on_first_day(R"({"daily_reward_use_streak_multiplier": 1})");
    for (int day = 1; day <= Daily::days_in_streak; ++day) {
        const int column = day_columns.at(day - 1);
        // The multiplier leaves the first day's payout alone, so its gift must look identical in
        // both shots, while from day 2 on the amounts and therefore the pixels differ. The equal
        // first day also shows that the two shots are otherwise comparable.
        EXPECT_EQ(gift_pixels(one_a_day, column) != gift_pixels(more_each_day, column), day > 1) << "day " << day;
    }
    // Entered without the menu behind it, as here, the scenery of the menu stands in for it.
    const auto corner = one_a_day.pixels.begin() + ((one_a_day.height - 10) * one_a_day.width + 10) * 4;
    // The three colour channels must add up to more than 90, an average above 30, ten pixels in
    // from the lower left corner.
    EXPECT_GT(corner[0] + corner[1] + corner[2], 3 * 30) << "not on black";
}

TEST(DailyReward, TheCounterCountsTheNutInFullViewBeforeItGoes) {
    Player player;
    // Must be set before the menu is entered, because the menu is what passes on to the reward.
    player.game().state<Daily>().reward_due = true;
    player.enter(Room::menu);
    ASSERT_TRUE(player.wait_for(Room::daily_reward, 2));
    const Shop& shop = player.game().state<Shop>();
    const auto counter = player.game().find<RewardNutCounter>();
    player.wait(seconds(3));  // the chest is open
    player.tap(*player.instances("daily_reward_grab_btn").at(0));
    ASSERT_TRUE(player.wait_until([&] { return shop.nuts_count() == 1; }, seconds(5)));

    EXPECT_TRUE(player.game().state<Daily>().has_ever_claimed()) << "claimed as the nut is paid";
    double largest = 0;
    for (int frame = 0; frame < seconds(0.8); ++frame) {
        // Looked at in every frame for 0.8 seconds after the payment, so a counter that vanishes
        // or fades for a single frame fails. The Ref is tested first, since the counter may be
        // gone.
        ASSERT_TRUE(counter && counter->alpha == 1) << "frame " << frame;
        largest = std::max(largest, counter->scale.x);
        player.wait();
    }
    EXPECT_GT(largest, 1.1) << "it swells as it counts";
    EXPECT_TRUE(player.wait_for(Room::menu, seconds(3)));
}

}  // namespace
}  // namespace tt
