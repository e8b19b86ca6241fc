#pragma once

#include "levels/quest/hero/inventory.h"

namespace tt {

// The key of a route's cave. Taken, it arms the cave's lock; in the first play it is shown to the child in its slot.
class QuestKey : public InventoryItem {
    OBJECT_TYPE(QuestKey, InventoryItem, "rogalik_key");

protected:
    void dress() override;
    std::optional<Streamed> pickup_sound() const override { return Streamed::key_picked_up; }
    void on_reached() override;
    void on_landed() override;

private:
    void go_on_after_its_voice();

    // Without sound the walk goes on when the landing is over, once the objective has moved on to the lock.
    Timer silent_voice_timer_{this, &QuestKey::go_on_after_its_voice};
};

// Route 2's honey for the bear. Only the pot taken while two others rest in the bar advances the objective.
class HoneyPot : public InventoryItem {
    OBJECT_TYPE(HoneyPot, InventoryItem, "rogalik_honey");

public:
    static constexpr int pots_for_the_bear = 3;

protected:
    void dress() override;
    void on_reached() override;
    void on_landed() override;
    void on_used() override;
};

}  // namespace tt
