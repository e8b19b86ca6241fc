#pragma once

#include "levels/quest/hero/inventory.h"

namespace tt {

// The key of a route's cave. Taken, it arms the cave's lock; in the first play it is shown to the child in its slot.
class QuestKey : public InventoryItem {
    OBJECT_TYPE(QuestKey, InventoryItem, "rogalik_key");

public:
    // The key has been taken, before its flight.
    Signal<> taken;
    // It has landed in the bar.
    Signal<> landed;

protected:
    void dress() override;
    std::string pickup_sound() const override { return "ln_quest_item_1"; }
    void on_reached() override;
    void on_landed() override { landed(); }
};

// Route 2's honey for the bear. Only the pot taken while two others rest in the bar advances the objective.
class HoneyPot : public InventoryItem {
    OBJECT_TYPE(HoneyPot, InventoryItem, "rogalik_honey");

public:
    static constexpr int pots_for_the_bear = 3;

    std::pair<int, int> cell() const;

    Signal<> landed;
    Signal<> eaten;

protected:
    void dress() override;
    void on_reached() override;
    void on_landed() override { landed(); }
    void on_used() override { eaten(); }
};

}  // namespace tt
