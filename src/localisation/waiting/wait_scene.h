#pragma once

namespace tt {

class Game;

// What there is to play with while a pack downloads, numbered as the remote key `waiting_game` does.
enum class WaitScene { none, forest, field };

// False when that is no scene.
bool build_wait_scene(Game& game, WaitScene scene);
void remove_wait_scene(Game& game);

// How the last language step ended. A waiting scene tells analytics when it opens.
enum class UserType { new_user = 1, download_failed, download_completed, chose_english };

void set_user_type(Game& game, UserType type);
UserType user_type(Game& game);

}  // namespace tt
