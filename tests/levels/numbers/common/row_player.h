#pragma once

#include <string>
#include <vector>

#include "support/player.h"

namespace tt {

// A child at a rescue whose four pieces are carried into a row of places, from the moment all four are out.
class RowPlayer : public Player {
public:
    RowPlayer(Room room, int number, const std::string& piece, PlayerSetup setup)
        : Player(room, number, std::move(setup)) {
        EXPECT_TRUE(wait_until([&] { return instances(piece).size() == 4; }));
        pieces = instances(piece);
        for (const auto& each : pieces) starts.push_back(each->position);
    }

    void carry(int piece, Vec2 to, double then_wait = seconds(1.5)) {
        drag({at(piece), to}, 60);
        wait(then_wait);
    }
    Vec2 at(int piece) const { return pieces.at(piece)->position; }

    std::vector<Ref<Instance>> pieces;  // in the order they were made
    std::vector<Vec2> starts;
};

}  // namespace tt
