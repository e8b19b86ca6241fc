/*
 * Reads the sum out of the open parental gate's question and taps an offered button that matches
 * it or, on request, one that does not.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>

#include "services/parents/gate.h"
#include "support/player.h"

namespace tt {

// Works out the sum that the open parental gate shows.
inline int sum_asked(const Player& player) {
    int first = 0;
    int second = 0;
    EXPECT_EQ(std::sscanf(player.game().find<ParentalGate>()->question().c_str(), "%d + %d = ?", &first, &second), 2);
    return first + second;
}

inline void answer_gate(Player& player, bool rightly = true) {
    ASSERT_TRUE(player.game().exists<ParentalGate>());
    for (const auto& button : player.game().all<GateAnswer>()) {
        // With `rightly` false the first button that differs from the sum is taken: for 3 + 4, a 7
        // is passed over and a 9 tapped.
        if ((button->val == sum_asked(player)) != rightly) continue;
        player.tap(*button);
        return player.wait(10);
    }
    ADD_FAILURE() << "no such answer is offered";
}

}  // namespace tt
