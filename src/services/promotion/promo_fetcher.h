#pragma once

#include <optional>
#include <thread>

#include "core/actor.h"
#include "services/promotion/promo_list.h"

namespace tt {

// The answer to one of the fetcher's requests.
struct PromoFetched {
    int request = 0;
    std::string body;     // whole, and for an icon a PNG
    std::string failure;  // empty on success
};

// Fetches one address on a thread of its own and answers with PromoFetched. Destroying it stops the transfer.
class PromoDownload {
public:
    enum class Kind { list, icon };

    PromoDownload(MessageQueue& messages, int request, std::string url, Kind kind, std::string certificates);

private:
    std::jthread worker_;
};

// Asks the promo server for its list and keeps it, with each promo's icon, in the cache "quellan/". Lives across
// rooms while a request is under way; once an icon has arrived in the menu it starts the promo button.
class PromoFetcher : public Actor {
    OBJECT_TYPE(PromoFetcher, Actor, "quellan_get_actor");

    static constexpr std::size_t largest_list = 64 * 1024;
    static constexpr std::size_t largest_icon = 1024 * 1024;
    static_assert(largest_icon <= most_icon_bytes, "the first icon always fits");
    static constexpr double retry_delay = seconds(10);

    void on_create() override;

private:
    void request_list();
    void request_icon(std::size_t index, std::string url);
    void send(std::string url, PromoDownload::Kind kind);
    void on_answer(const PromoFetched& answer);
    void take_list(const std::string& text);
    void take_icon(const std::string& png);
    void fetch_next_icon();
    void keep_in_cache(const std::string& text);
    void drop_promos_from(std::size_t index);
    void offer_button();
    void fail_and_retry(std::string_view why);
    void retry();

    std::string answer_;  // the list as the server sent it
    std::optional<std::size_t> fetching_icon_;
    std::size_t icon_bytes_ = 0;  // cached by this fetcher
    int request_ = 0;
    std::optional<PromoDownload> download_;
    Timer retry_timer_{this, &PromoFetcher::retry};
};

// When the menu is entered with a promo server set: a fetcher while the cache wants updating, else the button.
void offer_promo_in_menu(Game& game);

}  // namespace tt
