#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/pictures.h"
#include "engine/graphics/sprite.h"

namespace tt {

class Game;

// The named slots that a room's pictures and skeletons are loaded into, and the built-in pictures.
class Sprites {
public:
    explicit Sprites(Game& game) : game_(game) {}

    // The first load of a name wins until the release. A file that cannot be loaded is reported and gives the
    // placeholder. `path` starts at the assets folder.
    SpriteRef load_sprite(std::string_view name, std::string_view path, int frames = 1);

    // Empty when nothing is loaded under the name.
    SpriteRef slot(std::string_view name) const;
    void release(std::string_view name);
    void release_all();
    // Files held, failed ones not counting.
    int loaded() const;

    // A picture or skeleton for the caller to own; null when it cannot be loaded, which is not reported.
    OwnedSprite owned_sprite(std::string_view path, int frames = 1);

    SpriteRef picture(Picture which) { return built_in(which); }
    SpriteRef placeholder_sprite() { return built_in(Picture::placeholder); }

    // The last blurred screenshot; it outlasts the release.
    OwnedSprite sprite_from_screen;

private:
    struct Slot {
        OwnedSprite sprite;
        bool failed = false;
    };

    const OwnedSprite& built_in(Picture which);
    OwnedSprite stand_in_for(Picture which);

    Game& game_;
    std::map<std::string, Slot, std::less<>> slots_;
    std::map<Picture, OwnedSprite> built_in_;
};

}  // namespace tt
