#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tt {

class Metrics;

// The game's own bundle identifier, by which the promo server knows it.
constexpr std::string_view own_bundle = "com.tarnwick.corvello";

// The promo server's answer: how long each promo shows, the pause between showings, and the promos.
struct PromoList {
    double seconds_on_screen = 0;
    double seconds_of_pause = 0;
    nlohmann::json ads;  // an array of {"img": icon address, "link": the game's link}

    // Nothing unless it holds all three, "ads" being an array.
    static std::optional<PromoList> from(const nlohmann::json& answer);
};

// The cache keeps no more promos than a child sees in a long visit to the menu, which shows one at a time for half a
// minute at most and pauses between them, and no more bytes of icons than these; the rest of a list is dropped.
constexpr std::size_t most_promos = 8;
constexpr std::size_t most_icon_bytes = 4 * 1024 * 1024;

// Where the cache keeps a promo's icon.
std::string cached_icon_name(std::size_t index);
constexpr std::string_view cached_list_name = "quellan/quellan.json";
constexpr std::string_view cached_icons_folder = "quellan/icons";

// The bundle identifier in a store link: from the "com" of its first "=com" to the next "&", or, without one, the link
// up to its first "&".
std::string extract_bundle(std::string_view link);

// A link that names "bundle" in place of the game that sends the player there gets ours.
std::string with_own_bundle(std::string link);

// The shop game's links, which would start a playable ad that this game does not have.
bool leads_to_playable(std::string_view link);
// Analytics hears of the playable's start as the shop game's makers count it, though nothing starts.
void report_playable_start(Metrics& metrics);

}  // namespace tt
