/*
 * Checks the promo server's answer and handles links as plain text. Fetcher and button both read
 * the list through PromoList::from() and name icon files through cached_icon_name(), so an index
 * means the same file to both.
 */
#include "services/promotion/promo_list.h"

#include <fmt/core.h>

#include "core/metrics.h"

namespace tt {

std::optional<PromoList> PromoList::from(const nlohmann::json& answer) {
    if (!answer.is_object()) return {};
    const auto sec = answer.find("sec");
    const auto pause = answer.find("pause");
    const auto ads = answer.find("ads");
    if (sec == answer.end() || pause == answer.end() || ads == answer.end() || !ads->is_array()) return {};
    if (!sec->is_number() || !pause->is_number()) return {};
    // Only the outer fields are checked. The entries of "ads" may be of any JSON type, so callers
    // test each before use.
    return PromoList{sec->get<double>(), pause->get<double>(), *ads};
}

std::string cached_icon_name(std::size_t index) { return fmt::format("{}/{}.png", cached_icons_folder, index); }

// From "id=com.a.b&x=1" it takes "com.a.b". Without "=com" it takes the link from its start to the
// first '&', or whole if there is none.
std::string extract_bundle(std::string_view link) {
    const std::size_t marker = link.find("=com");
    const std::string_view rest = marker == std::string_view::npos ? link : link.substr(marker + 1);
    return std::string(rest.substr(0, rest.find('&')));
}

std::string with_own_bundle(std::string link) {
    constexpr std::string_view word = "bundle";
    if (const std::size_t at = link.rfind(word); at != std::string::npos) link.replace(at, word.size(), own_bundle);
    return link;
}

bool leads_to_playable(std::string_view link) {
    return link.find("com.tarnwick.halvory") != std::string_view::npos ||
           link.find("com.tarnwick.pelk") != std::string_view::npos;
}

void report_playable_start(Metrics& metrics) {
    metrics.send_event("playable_v2", {"halvory", "enter_playable", "quellan_tap_enter"});
}

}  // namespace tt
