#pragma once

#include <string_view>

#include "engine/storage/save_map.h"

namespace tt {

class Game;

// What the game believes of the packs on the device. It asks the downloader about all of them again only when
// `data_ver` has risen, which a release with new voices must do.
class PackState {
public:
    static constexpr int data_ver = 24;

    // Reads what was saved, and on the first launch of a new data version checks every pack.
    explicit PackState(Game& game);

    bool is_loaded_lng(std::string_view code) const { return to_update_[code].flag(); }
    // Whether the game can speak that language now.
    bool can_speak(std::string_view code) const;
    void mark_ready(std::string_view code) { to_update_.store(code, 1); }

    bool first_launch_after_update = false;

private:
    void remote_assets_init();
    void remote_assets_check_langs();
    void follow_data_version();

    Game& game_;
    SaveMap to_update_;
};

// The languages' share of the boot.
void set_up_languages(Game& game);

// False when none is chosen or its pack is missing.
bool language_is_ready(Game& game);

}  // namespace tt
