#pragma once

#include <string_view>

#include "engine/storage/save_map.h"

namespace tt {

class Game;

// What the game knows of the packs on the device. A pack stays ready only while it matches the game's own voices.
class PackState {
public:
    static constexpr int data_ver = 24;

    // Reads what was saved and confirms it. The first launch of a new data version looks for every pack.
    explicit PackState(Game& game);

    bool pack_is_fetched(std::string_view code) const { return to_update_[code].flag(); }
    // Whether the game can speak that language now.
    bool can_speak(std::string_view code) const;
    void mark_ready(std::string_view code) { to_update_.store(code, 1); }

    bool first_launch_after_update = false;

private:
    void check_pack_configuration();
    void note_fetched_packs();
    void follow_data_version();
    bool has_lapsed_pack() const;

    Game& game_;
    SaveMap to_update_;
};

// The languages' share of the boot.
void set_up_languages(Game& game);

// False when none is chosen or its pack is missing.
bool language_is_ready(Game& game);

}  // namespace tt
