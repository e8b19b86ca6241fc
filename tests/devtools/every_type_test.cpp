#include <set>
#include <string>

#include "developer_room.h"

namespace tt {
namespace {

using testing::HasSubstr;

// A scene's pieces made outside their room miss its pictures, skeletons and traces, and say so; that is all they
// may do.
const auto missing_asset =
    testing::AnyOf(HasSubstr("used a sprite that is missing"), HasSubstr(": no file"), HasSubstr("has no animation"));

class EveryType : public DeveloperRoom {
protected:
    EveryType() : DeveloperRoom(Room::hub) {}
};

// What the console's create mode does with each name: a developer may type any of them.
TEST_F(EveryType, CanBeMadeByNameInABuiltRoomAndLiveThereASecond) {
    std::set<int> standing;
    game.each<Instance>([&](Instance& instance) { standing.insert(instance.id()); });
    int made_count = 0;
    for (const ObjectType* type : ObjectType::all()) {
        std::unique_ptr<Instance> made = type->make();
        if (!made) continue;
        ++made_count;
        game.world.add(std::move(made), {512, 256}, -10);
        player.wait(seconds(1));
        EXPECT_THAT(player.take_faults(), testing::Each(missing_asset)) << type->name();
        game.each<Instance>([&](Instance& instance) {
            if (!standing.contains(instance.id()) && !instance.persistent) instance.destroy();
        });
        player.wait();
        if (player.room() != Room::hub) {
            player.enter(Room::hub);
            player.wait(seconds(1));
        }
        EXPECT_THAT(player.take_faults(), testing::Each(missing_asset)) << type->name() << ", destroyed";
    }
    EXPECT_GT(made_count, 100);
}

}  // namespace
}  // namespace tt
