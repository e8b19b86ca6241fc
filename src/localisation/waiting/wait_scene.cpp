/*
 * Builds and clears the waiting scenes and keeps the user type in the metrics file, where the
 * squirrel reads it on entering.
 */
#include "localisation/waiting/wait_scene.h"

#include "core/hints/hands.h"
#include "engine/storage/ini_file.h"
#include "localisation/waiting/pieces.h"

namespace tt {
namespace {

constexpr const char* user_type_section = "zalipalka";
constexpr const char* user_type_key = "user_type";

}  // namespace

bool build_wait_scene(Game& game, WaitScene scene) {
    if (scene == WaitScene::forest) build_forest(game);
    if (scene == WaitScene::field) build_field(game);
    // Judged by what exists, so pieces left from an earlier scene also give true.
    return game.exists<WaitPiece>();
}

void remove_wait_scene(Game& game) {
    game.destroy_all<WaitPiece>();
    game.destroy_all<HintHand>();
}

void set_user_type(Game& game, UserType type) {
    game.state<Metrics>().file().set(user_type_section, user_type_key, static_cast<int>(type));
}

UserType user_type(Game& game) {
    // With nothing recorded yet, the player counts as new.
    const int unrecorded = static_cast<int>(UserType::new_user);
    return static_cast<UserType>(game.state<Metrics>().file().whole(user_type_section, user_type_key, unrecorded));
}

}  // namespace tt
