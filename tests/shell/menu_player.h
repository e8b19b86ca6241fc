#pragma once

#include "progress/progress.h"
#include "shell/menu/carousel.h"
#include "support/player.h"

namespace tt {

// A player at the menu, with the levels up to these open.
class MenuPlayer : public Player {
public:
    explicit MenuPlayer(std::initializer_list<Room> reached = {}, PlayerSetup setup = {}) : Player(std::move(setup)) {
        for (const Room level : reached) game().state<Progress>().open_level(level);
        forget_events();
        enter(Room::menu);
        wait(15);
    }

    // The room of the card that rests in the very middle of the screen, once the carousel has had time to stop.
    Room settle() {
        wait(seconds(4));
        for (const auto& card : game().all<LevelCard>()) {
            if (card->position.x == screen_centre.x) return listed_room(card->target_room);
        }
        return Room::none;
    }

    void click(std::string_view type, std::size_t which = 0) {
        tap(*instances(type).at(which));
        wait(10);
    }

    bool shows(std::string_view type) const { return !instances(type).empty(); }
};

}  // namespace tt
