/*
 * Checks how quest items travel from the room into the inventory bar and out again. An item is
 * taken when the squirrel comes near; it is held on screen, flies to a slot and counts as picked
 * up once it has landed. The fixture puts a bar and a squirrel in an empty room. Its tests take
 * items through collect, which waits for the landing, or place her by hand where the flight or a
 * refusal matters. The last test enters the real first route, to check the input lock and the
 * voice around the same flight.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/hints/hands.h"
#include "levels/quest/hero/items.h"
#include "levels/quest/hero/joystick.h"
#include "levels/quest/hero/screen.h"
#include "levels/quest/hero/squirrel.h"
#include "support/empty_room.h"
#include "support/player.h"

namespace tt {
namespace {

class QuestInventoryTest : public EmptyRoom {
protected:
    QuestInventoryTest() {
        bar = game.create<Inventory>({810, 28});
        squirrel = game.create<RouteSquirrel>({100, 450});
    }

    // She walks up to the item, and it lands in the bar.
    template <class Item>
    Ref<Item> collect(Vec2 at) {
        return collect(game.create<Item>(at));
    }
    template <class Item>
    Ref<Item> collect(Ref<Item> item) {
        // She is set down 100 below the item without walking, so the three seconds cover just the
        // pickup and the flight.
        squirrel->position = item->position + Vec2{0, 100};
        // EXPECT and not ASSERT, because a failed ASSERT returns without a value, which a function
        // returning the item cannot do.
        EXPECT_TRUE(player.wait_until([&] { return item->picked_up(); }, seconds(3)));
        return item;
    }
    // A pot that counts the advances that it makes.
    Ref<HoneyPot> counted_pot(Vec2 at) {
        const auto pot = game.create<HoneyPot>(at);
        // The counter belongs to the fixture, so the pots of one test add up in it.
        pot->objective_reached.connect([this] { ++calls; });
        return pot;
    }

    Ref<Inventory> bar;
    Ref<RouteSquirrel> squirrel;
};

TEST_F(QuestInventoryTest, ATakenKeyFliesEasedIntoTheFirstSlotAndFitsIt) {
    const auto key = game.create<QuestKey>({500, 300});
    int reached = 0;
    key->objective_reached.connect([&] { ++reached; });
    player.wait(10);
    // From {100, 450} to {500, 300} is about 427; the move below brings her to 120.
    EXPECT_FALSE(key->held_on_screen);  // she is too far

    squirrel->position = {500, 420};
    ASSERT_TRUE(player.wait_until([&] { return key->held_on_screen; }, 6));
    std::vector<double> steps;
    Vec2 was = key->start_position;
    // The bound ends the loop if the key never lands; the ASSERT after it tells that case from an
    // arrival.
    while (!key->picked_up() && steps.size() < 100) {
        player.wait();
        steps.push_back(length(key->start_position - was));
        was = key->start_position;
    }
    ASSERT_TRUE(key->picked_up());
    // Each entry is the distance flown in one frame, so easing shows as a first step under a third
    // of the middle one.
    EXPECT_LT(steps.front(), steps[steps.size() / 2] / 3);  // slow at first, fast mid-way
    EXPECT_EQ(key->start_position, bar->slot_centre(0));
    EXPECT_EQ(key->angle, 0);
    const Vec2 fitted = key->sprite()->size() * key->start_scale_for_camera->x;
    EXPECT_LE(fitted.x, bar->slot_size().x + 0.001);
    // Both sides are scaled by the same factor, and 0.001 allows for rounding.
    EXPECT_LE(fitted.y, bar->slot_size().y + 0.001);
    EXPECT_EQ(reached, 1);
    player.wait(10);
    EXPECT_EQ(bar->alpha, 1);
}

TEST_F(QuestInventoryTest, AFullBarLeavesASixthItemLying) {
    for (int slot = 0; slot < Inventory::max_slots; ++slot) collect<HoneyPot>({150. + slot * 120, 200});
    const auto sixth = game.create<HoneyPot>({900, 200});
    // She stands 100 below it, the distance at which collect succeeds, so it is the full bar that
    // keeps the pot lying and not her distance.
    squirrel->position = {900, 300};
    player.wait(seconds(1));
    EXPECT_FALSE(sixth->picked_up());
    EXPECT_FALSE(sixth->held_on_screen);
    EXPECT_EQ(sixth->position, (Vec2{900, 200}));
}

TEST_F(QuestInventoryTest, AUsedItemFliesToItsTargetWhicheverWayAndFadesThere) {
    // The targets lie on different sides of the bar. Each round must end with the bar empty, or
    // the next key would not start from the first slot.
    for (const Vec2 target : {Vec2{900, 120}, Vec2{140, 480}, Vec2{520, 60}}) {
        SCOPED_TRACE(testing::Message() << target.x << ", " << target.y);
        const auto key = collect<QuestKey>({400, 250});
        int arrived = 0;
        key->use({target, 0.5, 270, 5}, key->then([&] { ++arrived; }));
        ASSERT_TRUE(player.wait_until([&] { return arrived == 1; }, seconds(3)));
        EXPECT_EQ(key->position, target);
        EXPECT_EQ(key->angle, 270);
        EXPECT_FALSE(key->picked_up());
        player.wait(5);
        // On arrival the key still exists, no longer picked up; the reference turns false once the
        // key is gone, between 5 and 15 frames later.
        EXPECT_TRUE(key);
        EXPECT_TRUE(player.wait_until([&] { return !key; }, 10));
        EXPECT_EQ(bar->occupied_slots(), 0);
    }
}

TEST_F(QuestInventoryTest, UsingAnItemMovesTheLaterOnesLeftAndTheyLandAgain) {
    std::vector<Ref<HoneyPot>> pots;
    for (int slot = 0; slot < 3; ++slot) pots.push_back(collect<HoneyPot>({200. + slot * 200, 200}));
    int landings = 0;
    for (const auto& pot : pots) pot->landed.connect([&] { ++landings; });
    for (const auto& pot : pots) ASSERT_TRUE(player.wait_until([&] { return pot->picked_up(); }, seconds(2)));
    // Landings from the collecting do not count; from here on the two pots that move up must each
    // land once more.
    landings = 0;

    pots[0]->use({{600, 400}, 1, 0, 0}, {});
    EXPECT_TRUE(player.wait_until([&] { return pots[1]->picked_up() && pots[2]->picked_up(); }, seconds(3)));
    EXPECT_EQ(pots[1]->slot(), 0);
    EXPECT_EQ(pots[2]->slot(), 1);
    EXPECT_EQ(pots[1]->start_position, bar->slot_centre(0));
    EXPECT_EQ(pots[2]->start_position, bar->slot_centre(1));
    EXPECT_EQ(landings, 2);
    EXPECT_EQ(bar->item_in(0), pots[1]);
    // Slots 1 and 2 have become 0 and 1, so the last one is left empty.
    EXPECT_FALSE(bar->item_in(2));
}

TEST_F(QuestInventoryTest, OnlyThePotTakenWhileTwoRestInTheBarAdvancesTheObjective) {
    collect(counted_pot({200, 200}));
    collect(counted_pot({400, 200}));
    EXPECT_EQ(calls, 0);
    // collect waits for each landing, so the first two pots rest in their slots before the third
    // is taken.
    collect(counted_pot({600, 200}));
    EXPECT_EQ(calls, 1);
}

TEST_F(QuestInventoryTest, APotStillFlyingIsNotCountedAsResting) {
    collect(counted_pot({200, 200}));
    // Taken together: neither sees two pots resting.
    const auto second = counted_pot({560, 200});
    const auto third = counted_pot({640, 200});
    // She is 40 to the side of each pot and 60 below, about 72 from both, so neither is nearer
    // than the other.
    squirrel->position = {600, 260};
    EXPECT_TRUE(player.wait_until([&] { return second->picked_up() && third->picked_up(); }, seconds(3)));
    EXPECT_EQ(calls, 0);
}

// In the first play of route 1 the key, once taken, is shown in its slot while its voice says what it opens, and the
// child's input waits for it.
TEST(QuestKey, TheFirstPlayShowsTheTakenKeyInItsSlotBeforeTheWalkGoesOn) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        Player player({.sound = sound});
        player.enter(Room::quest_route_1);
        ASSERT_TRUE(player.wait_until([&] { return player.game().exists<QuestKey>(); }, seconds(2)));
        Game& game = player.game();
        const auto key = game.find<QuestKey>();
        const auto area = game.find<JoystickArea>();
        player.wait(seconds(3));  // past the first lessons
        // Clears what the entry has already played, so the checks below see just what follows the
        // taking of the key.
        player.forget_events();
        game.find<QuestSquirrel>()->place_at(key->position + Vec2{0, 120});
        ASSERT_TRUE(player.wait_until([&] { return key->held_on_screen; }, seconds(2)));
        // The input locks while the key is still in flight, not only after it lands.
        EXPECT_FALSE(area->takes_touches());
        ASSERT_TRUE(player.wait_until([&] { return key->picked_up(); }, seconds(2)));
        EXPECT_EQ(key->slot(), 0);
        if (sound) {
            EXPECT_THAT(player.seen("voice"), testing::Contains("g_roguelike_train_5"));
            EXPECT_TRUE(game.exists<TapHand>());
            EXPECT_FALSE(area->takes_touches());
        }
        EXPECT_TRUE(player.wait_until([&] { return area->takes_touches(); }, seconds(6)));
        // The next objective's hint comes at once, unless a demonstration is showing.
        EXPECT_TRUE(player.wait_until(
            [&] { return std::ranges::count(player.seen("voice"), "g_roguelike_train_4") > 0; }, seconds(4)));
        // This runs in both passes, so the sound is recorded even when sound is off.
        EXPECT_THAT(player.seen("sound"), testing::Contains("ln_quest_item_1"));
    }
}

}  // namespace
}  // namespace tt
