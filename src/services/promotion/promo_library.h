#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tt {

class Game;
class MessageQueue;

// The cross-promotion library has its promos ready.
struct PromoLibraryReady {};

// What the library offers for one showing of the menu's icon.
struct LibraryPromo {
    double seconds_on_screen = 5;
    double seconds_of_pause = 10;
    std::string link;
    std::string picture;    // a PNG file's full path
    bool playable = false;  // a playable ad, which the icon does not show
};

// The maker's library that decides which of our other games the menu's icon shows, and when.
class PromoLibrary {
public:
    virtual ~PromoLibrary() = default;

    // Answers with PromoLibraryReady once it is.
    virtual void start() = 0;
    virtual bool has_promo() const = 0;
    // The next promo becomes current; nothing when there is none.
    virtual std::optional<LibraryPromo> next_promo() = 0;
};

// Never ready, so nothing shows.
std::unique_ptr<PromoLibrary> make_no_promo_library();
// A few plainly marked games, each once a run, linked to `link` (empty: a tap opens nothing).
std::unique_ptr<PromoLibrary> make_test_promo_library(MessageQueue& messages, std::string assets_folder,
                                                      std::string link);

// The promo server's state for the run, and the library: what the icon, the button and the fetcher share.
struct Promotion {
    enum class Status { need_update, play_cache, off };

    explicit Promotion(Game& game);

    Status status = Status::need_update;
    std::unique_ptr<PromoLibrary> library;
    int last_request = 0;  // tells the answers of one request from another's
};

}  // namespace tt
