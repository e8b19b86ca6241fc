/*
 * Plays the level in which two baskets of mushrooms are added into a third, and checks the sums,
 * the spoken lines, the taps and the layout. A task is followed by the number figures on show:
 * three mean the sum is complete, none that it has been cleared away. Tests that play several sums
 * must wait for both states in turn, or they would read the same sum twice. Analytics reports show
 * which taps the level accepted.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "core/hints/hands.h"
#include "levels/counting/basket_sums/mushroom_basket.h"
#include "levels/counting/common/number_figure.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::ElementsAre;

std::string step(const std::string& words) { return R"({"level_10_mushrooms":)" + words + "}"; }

// The values come in the order in which the game visits the figures. The sum test relies on that
// order being first addend, second addend, sum.
std::vector<int> numbers(const Player& player) {
    std::vector<int> shown;
    player.game().each<NumberFigure>([&](NumberFigure& number) { shown.push_back(number.value()); });
    return shown;
}

TEST(BasketSums, TheHintsLeadThroughFiveTrueSumsThatAreSpokenAsShown) {
    for (const bool sound : {true, false}) {
        Player player(Room::basket_sums, {}, {.sound = sound, .options = {.seed = sound ? 1u : 2u}});
        // The two opening lines. Each sum then adds three more, and the whole list is compared at
        // the end.
        std::vector<std::string> spoken{"cg_4_1", "cg_4_8"};
        std::vector<std::vector<int>> sums;
        for (int task = 1; task <= 5; ++task) {
            ASSERT_TRUE(player.follow_hints_until([&] { return numbers(player).size() == 3; }));
            const std::vector<int> sum = sums.emplace_back(numbers(player));
            EXPECT_EQ(sum[0] + sum[1], sum[2]);
            // Addends are spoken by line value + 1 and sums by line value + 7: for 1 + 2 = 3 the
            // lines are cg_4_2, cg_4_3 and cg_4_10.
            for (const int line : {sum[0] + 1, sum[1] + 1, sum[2] + 7})
                spoken.push_back("cg_4_" + std::to_string(line));
            ASSERT_TRUE(player.wait_until([&] { return numbers(player).empty(); }));
        }
        EXPECT_THAT(sums[0], ElementsAre(1, 2, 3));
        // The first sum is fixed and the other four differ from one another. Order matters here: 1
        // + 3 and 3 + 1 would count as two sums.
        EXPECT_EQ(std::set(sums.begin() + 1, sums.end()).size(), 4u);

        auto voices = player.seen("voice");
        // The closing praise varies, so only its beginning is checked, and it is taken off before
        // the exact comparison.
        EXPECT_THAT(voices.back(), testing::StartsWith("gc_inspiration_"));
        voices.pop_back();
        EXPECT_EQ(voices, spoken);

        ASSERT_TRUE(player.wait_for(Room::end_of_level, seconds(5)));
        // Five sums have four changes between them.
        EXPECT_THAT(player.seen("sound"), testing::Contains("signs_swing").Times(4));
        EXPECT_THAT(player.analytics("counts_all_session"),
                    testing::Contains(testing::HasSubstr("basket_show_")).Times(4));
    }
}

// From left to right.
std::vector<Vec2> baskets(const Player& player) {
    std::vector<Vec2> places;
    for (const auto& basket : player.instances("mg_10_basket")) places.push_back(basket->position);
    std::ranges::sort(places, {}, &Vec2::x);
    return places;
}

TEST(BasketSums, EachAddendTakesOneTapInEitherOrderAndTheSumNone) {
    Player player(Room::basket_sums);
    const std::vector<Vec2> places = baskets(player);
    ASSERT_EQ(places.size(), 3u);
    const Vec2 left_basket = places[0];
    const Vec2 middle_basket = places[1];
    const Vec2 sum_basket = places[2];
    player.tap(left_basket);  // the squirrel is still speaking
    ASSERT_TRUE(player.wait_until([&] { return player.game().exists<TapHand>(); }));
    // The sum basket gives nothing, the first tap on the middle one shows its 2, and the second
    // tap adds nothing, so a single figure is left.
    for (const Vec2 basket : {sum_basket, middle_basket, middle_basket}) player.tap(basket);
    EXPECT_THAT(numbers(player), ElementsAre(2));

    ASSERT_TRUE(player.wait_until([&] { return player.game().exists<TapHand>(); }));
    // With the middle basket done, the hint moves on to the addend that is still missing.
    EXPECT_EQ(player.game().find<TapHand>()->position, left_basket);
    player.tap(left_basket);
    ASSERT_TRUE(player.wait_until([&] { return numbers(player).empty(); }));
    player.tap(left_basket);  // the signs are swinging
    player.wait(seconds(2));

    // Six taps were made and two are reported. The number after "tap_" is the order of the taps
    // and not the basket: the middle basket, tapped first, is tap_1.
    EXPECT_THAT(player.analytics("counts_all_session"),
                ElementsAre(step(R"("enter")"), step(R"({"basket_1":"tap_1"})"), step(R"({"basket_1":"tap_2"})"),
                            step(R"("basket_show_2")")));
}

// Each sum's mushrooms lie whole inside the view, none touching another, on every shape of screen. This seed deals a
// sum of eight, the largest.
TEST(BasketSums, EveryMushroomOfASumStandsApartInsideTheView) {
    // The shapes are 4:3, 16:9 and 2:1, and the same seed deals the same sums on each.
    for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2048, 1024}}) {
        SCOPED_TRACE(screen.x);
        Player player(Room::basket_sums, {}, {.options = {.game = {.window = screen}, .seed = 3}});
        // The largest number of mushrooms seen in one basket. The check at the end proves that the
        // fullest case really came up, so the layout was tested at its tightest.
        int most = 0;
        for (int task = 1; task <= 5; ++task) {
            ASSERT_TRUE(player.follow_hints_until([&] { return numbers(player).size() == 3; }));
            player.wait(seconds(1));  // they have risen
            const Rect view = player.game().view;
            player.game().each<MushroomBasket>([&](MushroomBasket& basket) {
                const std::vector<Rect> boxes = basket.mushroom_boxes();
                most = std::max(most, static_cast<int>(boxes.size()));
                for (std::size_t i = 0; i < boxes.size(); ++i) {
                    // Two opposite corners inside the view are enough to put the whole box inside
                    // it.
                    EXPECT_TRUE(view.contains(boxes[i].top_left()) && view.contains(boxes[i].corners()[2]));
                    // With j below i, each pair is compared once and no box is compared with
                    // itself.
                    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(boxes[i].overlaps(boxes[j])) << i << ", " << j;
                }
            });
            ASSERT_TRUE(player.wait_until([&] { return numbers(player).empty(); }));
        }
        EXPECT_EQ(most, 8);
    }
}

}  // namespace
}  // namespace tt
