/*
 * Gives the cartoon rooms their common parts: analytics reports under the film's name, a home
 * button that reports its tap, and the end of the sound session.
 */
#include "shell/cartoons/film.h"

#include "scene/home_button.h"

namespace tt {

void Film::report(Game& game, std::string_view step) const { game.state<Metrics>().session_pair(family, {name, step}); }

void Film::add_home_button(Game& game) const {
    // The button keeps its own copy of the film for a later tap, and returning true lets every tap
    // leave.
    game.create<HomeButton>()->may_leave = [&game, film = *this] {
        film.report(game, "tap_main_menu");
        return true;
    };
}

void FilmScene::on_room_end() {
    end_sound_session();
    if (journey().leaving_for_menu()) report("to_map");
}

void FilmScene::show(std::string_view slot_name, std::string_view animation_name) {
    set_sprite(slot(slot_name));
    play(animation_name);
}

}  // namespace tt
