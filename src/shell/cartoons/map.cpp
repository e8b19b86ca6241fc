/*
 * Plays the map scene as a stack of animated layers that share one position and differ in depth.
 * MapCartoon is itself the left half of the land and creates the right half, the decor and the
 * numbers around it. Its own animation sets the length of the scene; when it ends, the freeze room
 * follows.
 */
#include <string>

#include "scene/room_change.h"
#include "shell/cartoons/cartoons.h"
#include "shell/cartoons/film.h"

namespace tt {
namespace {

constexpr double left_half_depth = 11;
constexpr double right_half_depth = 10;

struct Decor {
    const char* slot;
    double depth;
};

// A greater depth lies further back. Sky (13) and sun (12) are behind both halves of the land (11
// and 10); the rest of the decor, from 9 to 1, is in front of them, and the numbers, from 0 down,
// are in front of it all.
constexpr Decor decor[] = {
    {"spr_clouds", 5},
    {"spr_sky", 13},
    {"spr_snow", 7},
    {"spr_stars", 6},
    {"spr_sun", 12},
    {"spr_map_bear", 9},
    {"spr_map_krot", 1},
    {"spr_map_ship", 1},
    {"spr_map_water", 2},
    {"spr_map_water_left", 2},
    {"spr_map_water_right", 2},
    {"spr_map_squirrel", 2},
};

struct LostNumber {
    int figure;
    double depth;
};

// The figures 1 to 9 bring their teens along.
constexpr LostNumber lost_numbers[] = {{0, -6}, {1, 0},  {2, -10}, {3, -7}, {4, -2},  {5, -3},
                                       {6, -1}, {7, -4}, {8, -5},  {9, -8}, {10, -9}, {20, -10}};

// One layer of the map. All are drawn in the room's coordinates and play for as long as the scene.
class MapLayer : public Actor {
    OBJECT_TYPE(MapLayer, Actor, "map_back_e");

    // The name is held as a string of its own because MapNumber builds its name on the spot:
    // figure 20 gives "spr_map_num_20".
    explicit MapLayer(std::string slot_name) : slot_name_(std::move(slot_name)) {}
    void on_create() override {
        set_sprite(slot(slot_name_));
        play("action");
    }
    // A layer whose animation is shorter than the scene stays on its last frame and does not start
    // again.
    void on_animation_end() override { hold_last_frame(); }

private:
    std::string slot_name_;
};

class MapNumber : public MapLayer {
    OBJECT_TYPE(MapNumber, MapLayer, "map_entity");

    explicit MapNumber(int figure) : MapLayer("spr_map_num_" + std::to_string(figure)) {}
};

class MapRightHalf : public MapLayer {
    OBJECT_TYPE(MapRightHalf, MapLayer, "map_back2");

    MapRightHalf() : MapLayer("spr_bg_volley_right") {}
    void on_create() override {
        // The base sets the sprite and starts the animation; without this call the right half
        // would stay empty.
        Base::on_create();
        play_sound(Sound::intro_map);
    }
};

// The numbers come down all over the land, each where it will be rescued.
class MapCartoon : public FilmScene {
    OBJECT_TYPE(MapCartoon, FilmScene, "map_back");

    MapCartoon() : FilmScene(numbers_intro) {}
    void on_create() override {
        Base::on_create();
        create<MapRightHalf>(position, right_half_depth);
        play_sound(Sound::intro_map);
        show("spr_bg_volley_left", "action");
        // Each layer gets the cartoon's own position, as the artwork already has everything in its
        // place.
        for (const Decor& layer : decor) create<MapLayer>(position, layer.depth, layer.slot);
        for (const LostNumber& number : lost_numbers) create<MapNumber>(position, number.depth, number.figure);
        play_voice("gv_3");
    }
    void on_animation_end() override {
        hold_last_frame();
        // Leaves one frame later, outside the animation's callback.
        leave_timer_.start(1);
    }

private:
    Timer leave_timer_{this, [this] { go_to_room_directly(game(), Room::freeze); }};
};

}  // namespace

RoomScript map_room() {
    return {.layout = [](Game& game) {
        game.create<MapCartoon>(screen_centre, left_half_depth);
        numbers_intro.add_home_button(game);
    }};
}

}  // namespace tt
