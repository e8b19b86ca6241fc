/*
 * Fills the promo cache from the server and starts the menu's button from it. A fetcher asks for
 * the list, writes it to storage and then requests the missing icons one after another; each
 * request runs on a PromoDownload thread, whose PromoFetched message comes back to on_answer().
 * The optional fetching_icon_ tells whether the answer due is an icon or the list. Promotion's
 * status is shared with the button and decides what offer_promo_in_menu() creates at the next
 * entry. A failed request or an unreadable list is followed by a new request for the list after a
 * delay.
 */
#include "services/promotion/promo_fetcher.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/ads_setting.h"
#include "engine/graphics/image.h"
#include "engine/storage/storage.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "scene/room_script.h"
#include "services/promotion/promo_button.h"
#include "services/promotion/promo_library.h"

namespace tt {
namespace {

using Status = Promotion::Status;

constexpr double button_depth = -10;
constexpr int largest_icon_side = 1024;

// The size in the header is tested before the picture is decoded, so a small file that declares
// huge dimensions costs no decoding. A side of 1024 passes; 0 or 1025 does not.
bool is_icon(const std::string& png) {
    const PngReader header{std::string_view(png)};
    const bool fits = header.width() > 0 && header.width() <= largest_icon_side && header.height() > 0 &&
                      header.height() <= largest_icon_side;
    return fits && decode_png(png);  // whole, to the last row
}

std::string list_url(const std::string& server) {
    return fmt::format("{}{}get_promo.php?name={}", server, server.ends_with('/') ? "" : "/", own_bundle);
}

std::string fetch(const std::string& url, PromoDownload::Kind kind, const std::string& certificates,
                  const std::stop_token& stop) {
    const bool icon = kind == PromoDownload::Kind::icon;
    std::string body = http_get({.url = url,
                                 .max_size = icon ? PromoFetcher::largest_icon : PromoFetcher::largest_list,
                                 .stop = stop,
                                 .trusted_certificates = certificates});
    if (icon && !is_icon(body)) throw std::runtime_error(url + ": not a PNG picture");
    return body;
}

// The list with its promos from `index` on left out.
std::string cut_list(const nlohmann::json& list, std::size_t index) {
    nlohmann::json kept = list;
    nlohmann::json& ads = kept["ads"];
    // With 5 promos and an index of 3, entries 3 and 4 go. The min keeps the start inside the
    // array, so an index of 5 or more erases nothing.
    ads.erase(ads.begin() + static_cast<std::ptrdiff_t>(std::min(index, ads.size())), ads.end());
    return kept.dump();
}

}  // namespace

PromoDownload::PromoDownload(MessageQueue& messages, int request, std::string url, Kind kind, std::string certificates)
    : worker_([&messages, request, url = std::move(url), kind,
               certificates = std::move(certificates)](const std::stop_token& stop) {
          PromoFetched answer{request};
          // An exception that left the thread's function would end the program, so it is turned
          // into text and travels in the answer.
          try {
              answer.body = fetch(url, kind, certificates, stop);
          } catch (const std::exception& error) {
              answer.failure = error.what();
          }
          // A stopped transfer stays silent. If its answer was posted just before the stop,
          // on_answer() drops it by its number.
          if (!stop.stop_requested()) messages.post(std::move(answer));
      }) {}

void PromoFetcher::on_create() {
    persistent = true;
    listen<PromoFetched>([this](const PromoFetched& answer) { on_answer(answer); });
    Status& status = state<Promotion>().status;
    if (game().storage.exists(cached_list_name)) log_debug(game(), "Promo file exists");
    // Off outlasts this fetcher: offer_promo_in_menu() creates neither a fetcher nor a button for
    // it.
    if (!state<AdsSetting>().ad) status = Status::off;
    if (status == Status::off) return destroy();
    status = Status::need_update;  // a new fetcher has no list in memory to play from
    request_list();
}

void PromoFetcher::request_list() {
    fetching_icon_.reset();
    send(list_url(platform().config.promo_server), PromoDownload::Kind::list);
}

void PromoFetcher::request_icon(std::size_t index, std::string url) {
    fetching_icon_ = index;
    send(std::move(url), PromoDownload::Kind::icon);
}

void PromoFetcher::send(std::string url, PromoDownload::Kind kind) {
    persistent = true;
    // The counter lives in Promotion and not in the fetcher, so a late answer to a destroyed
    // fetcher cannot match a new one's request: if the old one last asked with 3, the new one asks
    // with 4.
    request_ = ++state<Promotion>().last_request;
    // Destroying the old download asks its thread to stop and joins it, so this call waits until
    // that transfer has ended.
    download_.reset();
    download_.emplace(platform().messages, request_, std::move(url), kind,
                      platform().device.host().trusted_certificates());
}

void PromoFetcher::on_answer(const PromoFetched& answer) {
    if (answer.request != request_) return;
    // No request is under way now, so the fetcher need not outlive the room; send() makes it
    // persistent again if another follows.
    persistent = false;
    log_debug(game(), fmt::format("promo answer {}: {} bytes {}", answer.request, answer.body.size(), answer.failure));
    if (!answer.failure.empty()) return fail_and_retry(answer.failure);
    if (fetching_icon_) return take_icon(answer.body);
    take_list(answer.body);
}

void PromoFetcher::take_list(const std::string& text) {
    Status& status = state<Promotion>().status;
    status = Status::play_cache;
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return fail_and_retry("the promo list is no JSON");
    if (!parsed.is_object()) return log_debug(game(), "promo list: not an object");
    if (parsed.contains("err")) {
        log_debug(game(), "promo list error: " + parsed["err"].dump());
        status = Status::off;
        return destroy();
    }
    // An unusable list is refused before it can replace the cached one.
    if (!PromoList::from(parsed)) {
        status = Status::off;
        return destroy();
    }
    const std::string kept = parsed["ads"].size() > most_promos ? cut_list(parsed, most_promos) : text;
    // After a retry an unchanged list keeps its icons and byte count, and fetching goes on from
    // the first missing icon. In a new fetcher answer_ is empty, so its first usable list replaces
    // the cache.
    if (kept != answer_) keep_in_cache(kept);
    fetch_next_icon();
}

void PromoFetcher::keep_in_cache(const std::string& text) {
    Storage& storage = game().storage;
    // Icon files are named by index alone, so the old ones must go with their list: otherwise the
    // old 0.png would count as the icon of the new promo 0.
    storage.remove(cached_icons_folder);
    storage.remove(cached_list_name);
    answer_ = text;
    icon_bytes_ = 0;
    storage.write(cached_list_name, text);
}

// The cache is full: the promos whose icons would not fit are dropped, and nothing more is fetched.
void PromoFetcher::drop_promos_from(std::size_t index) {
    log_debug(game(), fmt::format("promo cache full: {} promos kept", index));
    answer_ = cut_list(nlohmann::json::parse(answer_), index);
    game().storage.write(cached_list_name, answer_);
    fetching_icon_.reset();
    offer_button();
}

// One icon at a time, in the list's order. An entry without a secure icon address ends the fetching.
void PromoFetcher::fetch_next_icon() {
    // The optional has a value here: take_list() has passed this text through PromoList::from(),
    // and cutting promos leaves the other fields in place.
    const nlohmann::json ads = PromoList::from(nlohmann::json::parse(answer_))->ads;
    if (ads.empty()) return destroy();
    for (std::size_t index = 0; index < ads.size(); ++index) {
        const nlohmann::json& entry = ads[index];
        const bool has_icon = entry.is_object() && entry.contains("img") && entry["img"].is_string();
        if (!has_icon || !entry["img"].get<std::string>().starts_with("https://")) {
            game().log.warning(fmt::format("promo {} has no secure icon address", index));
            return destroy();
        }
        if (!game().storage.exists(cached_icon_name(index))) return request_icon(index, entry["img"]);
    }
}

void PromoFetcher::take_icon(const std::string& png) {
    // Tested before writing, and an exact fit is kept. If icons 0 to 3 are cached and icon 4 would
    // pass the limit, the list is cut to promos 0 to 3.
    if (icon_bytes_ + png.size() > most_icon_bytes) return drop_promos_from(*fetching_icon_);
    if (!game().storage.write(cached_icon_name(*fetching_icon_), png, Flush::no)) {
        return fail_and_retry("cannot keep the icon");
    }
    icon_bytes_ += png.size();
    fetching_icon_.reset();
    fetch_next_icon();
    offer_button();
}

void PromoFetcher::offer_button() {
    if (room() == Room::menu && !exists<PromoButton>() && state<AdsSetting>().ad) {
        create<PromoButton>({promo_x, game().view.bottom - promo_rise}, button_depth);
    }
}

void PromoFetcher::fail_and_retry(std::string_view why) {
    game().log.warning(fmt::format("promo server: {}", why));
    state<Promotion>().status = Status::need_update;
    retry_timer_.start(retry_delay);
}

void PromoFetcher::retry() {
    if (!platform().device.online()) return retry_timer_.start(retry_delay);
    request_list();
}

void offer_promo_in_menu(Game& game) {
    if (game.state<Platform>().config.promo_server.empty()) return;
    const Status status = game.state<Promotion>().status;
    if (status == Status::need_update && !game.exists<PromoFetcher>()) {
        game.create<PromoFetcher>(off_screen);
    } else if (status == Status::play_cache && !game.exists<PromoButton>()) {
        game.create<PromoButton>({promo_x, game.view.bottom - promo_rise}, button_depth);
    }
}

}  // namespace tt
