/*
 * Checks how the row of cards turns taps and finger movements into a position, where 0 puts the
 * first card in the middle and whole numbers are resting places. The fixture builds five cards in
 * an empty room, and the tests move them with taps or a simulated finger, then wait frame by frame
 * until the row is at rest. The cards count how often they are chosen, which tells a choice from a
 * mere scroll.
 */
#include "hub/carousel/carousel.h"

#include "support/empty_room.h"

namespace tt {
namespace {

// Counts the taps that choose it.
class ChosenCard : public CarouselCard {
    OBJECT_TYPE(ChosenCard, CarouselCard);

    void on_choose() override { ++chosen; }

    int chosen = 0;
};

// A plain row of five cards on seven spots, the middle one at (512, 300), and one hidden spot at each end.
class ShopCarousels : public EmptyRoom {
protected:
    ShopCarousels() {
        // At position 0 the first card takes spot 3, so the next three stand at 668, 824 and 1074.
        // The last of these is a hidden x, which makes card 3 invisible, and card 4 has no spot
        // left.
        CarouselLayout layout{
            .spots = {{-50, 300}, {200, 300}, {356, 300}, {512, 300}, {668, 300}, {824, 300}, {1074, 300}},
            .middle_spot = 3,
            .hidden_xs = {-50, 1074},
            .scroll_sound = "co21_scroll"};
        carousel = game.create<ShopCarousel>({}, {}, std::move(layout));
        // Each finished scroll raises calls by one.
        carousel->on_scroll_end = counted();
        for (int index = 0; index < 5; ++index) {
            cards.push_back(square<ChosenCard>({}, 120));
            carousel->add(cards.back());
        }
        player.wait();
    }

    Ref<ChosenCard> card(int index) const { return cards.at(index); }
    // Not scrolling is not enough, as a released row can still glide. The last move must be zero
    // and the position whole, so a pause between two cards does not count as rest.
    bool settled() const {
        return !carousel->scrolling() && carousel->last_move == 0 &&
               carousel->position == std::round(carousel->position);
    }

    Ref<ShopCarousel> carousel;
    std::vector<Ref<ChosenCard>> cards;
};

TEST_F(ShopCarousels, LaysTheCardsOutSmallerAndFurtherBackAwayFromTheMiddle) {
    EXPECT_EQ(card(0)->position, Vec2(512, 300));
    EXPECT_TRUE(card(0)->active);
    EXPECT_DOUBLE_EQ(card(0)->scale.x, 0.8);
    EXPECT_DOUBLE_EQ(card(0)->depth, -80);
    // The scale falls with the distance from the middle: 156 units away it is 0.8 - 0.152, about
    // 0.648.
    EXPECT_NEAR(card(1)->scale.x, 0.8 - 0.5 * 156 / 512, 1e-9);
    EXPECT_GT(card(1)->depth, card(0)->depth);
    EXPECT_FALSE(card(3)->visible) << "it stands on the hidden spot";
    EXPECT_TRUE(card(2)->visible);
}

TEST_F(ShopCarousels, ATapOnASideCardScrollsItToTheMiddleAndOnTheMiddleCardChoosesIt) {
    player.tap(card(2)->position);
    EXPECT_EQ(card(2)->chosen, 0);
    EXPECT_TRUE(player.wait_until([&] { return calls == 1; }, seconds(2)));
    EXPECT_EQ(carousel->position, 2);
    EXPECT_TRUE(card(2)->active);
    EXPECT_EQ(player.seen("sound").back(), "co21_scroll");

    player.tap(card(2)->position);
    EXPECT_EQ(card(2)->chosen, 1);
    EXPECT_EQ(calls, 1) << "nothing to scroll";
}

TEST_F(ShopCarousels, ADragMovesTheRowByTheFingersTravelAndIsNeverATap) {
    // Left by 100 units brings the row 0.8 of a card on, and held still it snaps to the nearest card.
    fingers.down(0, {512, 300});
    for (int step = 1; step <= 10; ++step) {
        fingers.move(0, {512.0 - 10 * step, 300});
        player.wait();
    }
    player.wait(2);
    // 100 units for 0.8 of a card means 125 units of finger to a card, less than the 156 between
    // neighbours.
    EXPECT_NEAR(carousel->position, 0.8, 1e-9);
    fingers.up(0);
    EXPECT_TRUE(player.wait_until([&] { return settled(); }, seconds(2)));
    EXPECT_EQ(carousel->position, 1);
    EXPECT_EQ(card(0)->chosen + card(1)->chosen, 0);
}

TEST_F(ShopCarousels, AFlingGlidesOnToTheNextWholeCardInItsWayAndStopsAtTheEnds) {
    struct Fling {
        double from;
        double step;  // a frame
        int frames;
        int ends_on;
    };
    // At 125 units a card, 3 steps of 20 reach only 0.48, yet the row goes on to card 1 instead of
    // back to the nearer 0. Eight steps of 60 reach 3.84 and stop at the last card, 4. A fling to
    // the right from the first card ends where it began.
    for (const Fling& fling : {Fling{512, -20, 3, 1}, Fling{512, -60, 8, 4}, Fling{512, 30, 3, 0}}) {
        carousel->position = 0;
        player.wait();
        fingers.down(0, {fling.from, 300});
        for (int frame = 1; frame <= fling.frames; ++frame) {
            fingers.move(0, {fling.from + fling.step * frame, 300});
            player.wait();
        }
        fingers.up(0);
        EXPECT_TRUE(player.wait_until([&] { return settled(); }, seconds(3)));
        EXPECT_EQ(carousel->position, fling.ends_on) << "a fling of " << fling.step << " for " << fling.frames;
    }
}

TEST_F(ShopCarousels, WithoutDragsTheRowStandsStillButTapsStillScroll) {
    carousel->follows_drag = false;
    fingers.down(0, {512, 300});
    // 132 units would be more than one card if the row followed the finger.
    fingers.move(0, {380, 300});
    player.wait(5);
    fingers.up(0);
    player.wait(30);
    EXPECT_EQ(carousel->position, 0);
    player.tap(card(1)->position);
    EXPECT_TRUE(player.wait_until([&] { return carousel->position == 1; }, seconds(2)));
}

}  // namespace
}  // namespace tt
