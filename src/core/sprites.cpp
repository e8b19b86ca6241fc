#include "core/sprites.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/logging.h"
#include "engine/base/letters.h"
#include "engine/game.h"

namespace tt {

SpriteRef Sprites::load_sprite(std::string_view name, std::string_view path, int frames) {
    // The name alone decides: another path or frame count under a held name still gets the sprite
    // already there.
    if (const auto found = slots_.find(name); found != slots_.end()) return found->second.sprite;

    Slot slot{owned_sprite(path, frames)};
    // Where file names are case-sensitive, a path written with capitals may exist only in lower
    // case.
    if (!slot.sprite) slot.sprite = owned_sprite(lower_case(path), frames);
    if (!slot.sprite) {
        game_.log.fault(fmt::format("SPRITE LOAD FATAL ERROR! {} file:{}", name, path));
        if (path.ends_with(".json")) logging(game_, LogLevel::warning, "animation load error");
        // The failure is stored too, so later requests neither retry nor log again, and loaded()
        // leaves it out.
        slot = {built_in(Picture::placeholder), true};
    }
    return slots_.emplace(name, slot).first->second.sprite;
}

// Only looks: an unknown name gives an empty reference and loads nothing.
SpriteRef Sprites::slot(std::string_view name) const {
    const auto found = slots_.find(name);
    return found == slots_.end() ? SpriteRef{} : found->second.sprite;
}

void Sprites::release(std::string_view name) { slots_.erase(std::string(name)); }

void Sprites::release_all() {
    for (const auto& [name, slot] : slots_) game_.log.trace("delete sprite : " + name);
    slots_.clear();
}

int Sprites::loaded() const {
    return static_cast<int>(std::ranges::count_if(slots_, [](const auto& entry) { return !entry.second.failed; }));
}

OwnedSprite Sprites::owned_sprite(std::string_view path, int frames) {
    return game_.graphics.load(game_.assets / path, frames);
}

const OwnedSprite& Sprites::built_in(Picture which) {
    // The entry is made before loading, so each picture is tried once.
    const auto [entry, is_new] = built_in_.try_emplace(which);
    if (is_new) {
        const std::string path = fmt::format("builtin/{}.png", picture_name(which));
        entry->second = owned_sprite(path);
        if (!entry->second) {
            game_.log.fault("cannot load " + path);
            // This may come back to built_in() and insert the placeholder, so `entry` must stay
            // valid across an insertion.
            entry->second = stand_in_for(which);
        }
    }
    return entry->second;
}

// A button must stay touchable, and whatever waits for the end of an animation needs a picture to animate.
OwnedSprite Sprites::stand_in_for(Picture which) {
    const auto blank = [this](double side) {
        return game_.graphics.make_sprite(Image{}, uniform(side), Rect::at({}, uniform(side)));
    };
    switch (which) {
        case Picture::touch_zone: return blank(1);
        case Picture::pad: return blank(2.307);
        case Picture::square_mask:
        // The placeholder needs its own case. Through the default it would find its own entry,
        // still empty at that point, and stay empty.
        case Picture::placeholder: return blank(64);
        default: return built_in(Picture::placeholder);
    }
}

}  // namespace tt
