#pragma once

#include "progress/tracks.h"

namespace tt {

// The names under which a track is saved.
struct TrackKeys {
    const char* progress;
    const char* last_level;
    const char* level_list;
};

constexpr TrackKeys keys_of(Track track) {
    if (track == Track::numbers) return {"progress", "last_level", "numbers_levels"};
    return {"minigames_progress", "minigames_last_level", "count_levels"};
}

}  // namespace tt
