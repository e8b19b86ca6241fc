#include "services/promotion/promo_button.h"

#include <fmt/core.h>
#include <algorithm>

#include "core/ads_setting.h"
#include "engine/storage/storage.h"
#include "platform/platform.h"
#include "scene/room_script.h"
#include "services/promotion/cross_promo.h"
#include "services/promotion/promo_fetcher.h"
#include "services/promotion/promo_library.h"
#include "services/promotion/promo_list.h"

namespace tt {
namespace {

using Status = Promotion::Status;

constexpr double first_wait = seconds(5);
constexpr double offline_wait = seconds(5);
constexpr double shortest_showing = 5, longest_showing = 30;  // seconds
constexpr double shortest_pause = 5, longest_pause = 60;

bool is_offered(const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("link") || !entry["link"].is_string()) return false;
    const std::string link = entry["link"];
    return link.find("http") != std::string::npos || link.find("com.tarnwick.pelk") != std::string::npos;
}

}  // namespace

void PromoButton::on_create() {
    PromoFigure::on_create();
    if (!has_skeleton()) return destroy();
    const std::optional<std::string> cached = game().storage.read(cached_list_name);
    if (cached) answer_ = cached->substr(0, cached->find('\n'));
    const Status status = state<Promotion>().status;
    if (status == Status::play_cache && !answer_.empty()) return choose();
    if (status == Status::play_cache) give_up_on_cache();
    destroy();
}

// The next entry after the last one chosen that the player can use and does not have yet.
void PromoButton::choose() {
    const auto parsed = nlohmann::json::parse(answer_, nullptr, false);
    if (parsed.is_discarded()) return give_up_on_cache();
    const std::optional<PromoList> list = PromoList::from(parsed);
    if (!list) return destroy();
    showing_time_ = seconds(std::clamp(list->seconds_on_screen, shortest_showing, longest_showing));
    pause_ = seconds(std::clamp(list->seconds_of_pause, shortest_pause, longest_pause));
    const int count = static_cast<int>(list->ads.size());
    for (int step = 1; step <= count; ++step) {
        const int index = (icon_numb_ + step) % count;
        const nlohmann::json& entry = list->ads[index];
        if (!is_offered(entry) || is_installed(entry["link"])) continue;
        icon_numb_ = index;
        icon_link_ = entry["link"];
        return wait_timer_.start(first_wait);
    }
    destroy();
}

bool PromoButton::is_installed(const std::string& link) const {
    return platform().device.host().is_installed(extract_bundle(link));
}

void PromoButton::before_showing() {
    // One game at a time: the library's icon, if it came first, has its say to the end.
    if (!platform().device.online() || exists<CrossPromoIcon>()) return wait_timer_.start(offline_wait);
    if (room() != Room::menu || is_installed(icon_link_)) return destroy();
    if (!state<AdsSetting>().ad) {
        state<Promotion>().status = Status::off;
        return destroy();
    }
    show_promo();
}

void PromoButton::show_promo() {
    const std::string icon = cached_icon_name(icon_numb_);
    const std::optional<std::filesystem::path> path = game().storage.path_of(icon);
    OwnedSprite picture = path ? game().graphics.load(*path) : nullptr;
    if (!picture) {
        logging(game(), LogLevel::warning, "promo icon missing: " + icon);
        return give_up_on_cache();
    }
    set_icon(std::move(picture));
    showing_timer_.start(showing_time_);
    show();
}

// A shop game's link would start a playable ad, which this game does not have: the tap only reports it.
void PromoButton::on_tapped() {
    icon_link_ = with_own_bundle(icon_link_);
    log_debug(game(), "promo tap: " + icon_link_);
    if (leads_to_playable(icon_link_)) {
        report_playable_start(metrics());
    } else {
        platform().links.open(icon_link_);
    }
    showing_timer_.start(1);
}

// The cache is damaged or incomplete: fetch the list again and leave the place to others.
void PromoButton::give_up_on_cache() {
    state<Promotion>().status = Status::need_update;
    if (!exists<PromoFetcher>()) create<PromoFetcher>(off_screen);
    destroy();
}

}  // namespace tt
