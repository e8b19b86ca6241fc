#pragma once

#include <string_view>

#include "core/actor.h"

namespace tt {

// A cartoon as analytics knows it. One may run through several rooms.
struct Film {
    Family family;
    std::string_view name;

    void report(Game& game, std::string_view step) const;
    // Every room of a cartoon has one, and it reports the child who leaves early.
    void add_home_button(Game& game) const;
};

constexpr Film numbers_intro{Family::numbers, "video_intro"};
constexpr Film numbers_outro{Family::numbers, "video_outro"};
constexpr Film counting_intro{Family::counts, "video_intro"};
constexpr Film counting_outro{Family::counts, "video_outro"};

// Runs one room of a cartoon. Its sounds end with the room.
class FilmScene : public Actor {
    OBJECT_TYPE(FilmScene, Actor);

    explicit FilmScene(Film film) : film_(film) {}
    void on_create() override { begin_sound_session(); }
    void on_room_end() override;

protected:
    void report(std::string_view step) const { film_.report(game(), step); }
    void show(std::string_view slot_name, std::string_view animation_name);

private:
    Film film_;
};

}  // namespace tt
