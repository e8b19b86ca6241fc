#include <gmock/gmock.h>

#include "support/player.h"

namespace tt {
namespace {

// Out of the rocket or off the ship, the number waits clear of the squirrel, who brings the bag: behind her tail a 10
// reads as a 1.
TEST(Arrival, TheNumberWaitsClearOfTheSquirrel) {
    const struct {
        Room room;
        int number;
        double landed;  // the figure's frame by which the number stands on the ground
    } arrivals[] = {{Room::arrival_of_10, 10, 80}, {Room::arrival_of_20, 20, 84}};
    for (const auto& [room, number, landed] : arrivals) {
        SCOPED_TRACE(number);
        Player player(room, number);
        const auto figure = player.instances("g0_number_2").at(0);
        int looked = 0;
        while (!player.instances("disposable_animation").empty()) {
            if (figure->frame() >= landed) {
                const Rect squirrel = player.instances("disposable_animation").at(0)->box().value();
                const Vec2 digits = figure->get_bone_state("number.digits").value().position;
                ASSERT_LT(digits.x + 90, squirrel.left) << "at frame " << figure->frame();
                ++looked;
            }
            player.wait();
        }
        EXPECT_GT(looked, 10);
    }
}

}  // namespace
}  // namespace tt
