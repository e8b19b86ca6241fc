#pragma once

#include <gmock/gmock.h>

#include "devtools/console.h"
#include "support/player.h"

namespace tt {

// The developers' build in a room with nothing in it, the pointer in the middle.
class DeveloperRoom : public testing::Test {
protected:
    explicit DeveloperRoom(Room room = Room::empty_template, bool pictures = false)
        : player(room, {}, {.options = {.game = {.window = {1024, 512}, .developer = true}, .pictures = pictures}}) {
        player.wait(seconds(1));
        point_at({512, 256});
    }

    void point_at(Vec2 at) {
        keys.move(0, at);
        player.wait();
    }
    void press(const std::string& key) {
        keys.key(key);
        player.wait();
    }
    void type(const std::string& text) {
        keys.type(text);
        player.wait();
    }
    // Holds `held` while pressing `key`.
    void press_with(const std::string& held, const std::string& key) {
        keys.hold(held);
        press(key);
        keys.release(held);
        player.wait();
    }
    Player player;
    Playtest& keys = player.playtest();
    Game& game = player.game();
    Ref<DebugConsole> console = game.find<DebugConsole>();
};

}  // namespace tt
