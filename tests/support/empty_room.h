#pragma once

#include <gmock/gmock.h>

#include "core/touch/touch.h"
#include "support/player.h"

namespace tt {

// The running game in a room with nothing in it, for trying out widgets.
class EmptyRoom : public testing::Test {
protected:
    explicit EmptyRoom(Vec2 window = {1024, 512})
        : player(Room::empty_template, {}, {.options = {.game = {.window = window}}}) {
        player.wait(seconds(1));  // until the room's fade has gone
    }

    // A callback that counts in `calls`.
    Callback counted() {
        return host->then([this] { ++calls; });
    }

    int frames_until(const std::function<bool()>& done) {
        const long start = game.frame();
        EXPECT_TRUE(player.wait_until(done, seconds(60)));
        return static_cast<int>(game.frame() - start);
    }

    // Gives a touch object an unseen box.
    template <class T>
    Ref<T> square(Vec2 at, double side, double depth = 0) {
        const auto made = game.create<T>(at, depth);
        made->set_sprite(host->picture(Picture::square_mask));
        made->scale = uniform(side / made->sprite()->width());
        return made;
    }

    Player player;
    Playtest& fingers = player.playtest();
    Game& game = player.game();
    Ref<Actor> host = game.create<Actor>();
    int calls = 0;
};

}  // namespace tt
