/*
 * Builds the promo library that Promotion holds for the run. With test_ads set it offers pictures
 * from the assets folder, otherwise it is one that has nothing to show. The choice is made once,
 * in Promotion's constructor, and the control and the icon work through the PromoLibrary interface
 * alone.
 */
#include "services/promotion/promo_library.h"

#include <fmt/core.h>

#include "engine/game.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace tt {
namespace {

class NoPromoLibrary : public PromoLibrary {
public:
    // Posts no PromoLibraryReady, so PromoControl's ready_ stays false and may_show() fails at its
    // first test.
    void start() override {}
    bool has_promo() const override { return false; }
    std::optional<LibraryPromo> next_promo() override { return {}; }
};

// Once each of its games has had its turn it has nothing more, so that the other games' button gets a turn too.
class TestPromoLibrary : public PromoLibrary {
public:
    static constexpr int game_count = 3;

    TestPromoLibrary(MessageQueue& messages, std::string assets_folder, std::string link)
        : messages_(messages), assets_folder_(std::move(assets_folder)), link_(std::move(link)) {}

    void start() override { messages_.post(PromoLibraryReady{}); }
    bool has_promo() const override { return shown_ < game_count; }

    std::optional<LibraryPromo> next_promo() override {
        if (!has_promo()) return {};
        // Counted before the name is built, so the pictures run from test_game_1 to test_game_3;
        // after the third, has_promo() is false.
        ++shown_;
        return LibraryPromo{
            .link = link_,
            .picture = fmt::format("{}/sd/menu_assets/promo/test_games/test_game_{}.png", assets_folder_, shown_)};
    }

private:
    // Held by reference, so the queue must outlive the library.
    MessageQueue& messages_;
    std::string assets_folder_;
    std::string link_;
    int shown_ = 0;
};

}  // namespace

std::unique_ptr<PromoLibrary> make_no_promo_library() { return std::make_unique<NoPromoLibrary>(); }

std::unique_ptr<PromoLibrary> make_test_promo_library(MessageQueue& messages, std::string assets_folder,
                                                      std::string link) {
    return std::make_unique<TestPromoLibrary>(messages, std::move(assets_folder), std::move(link));
}

Promotion::Promotion(Game& game) {
    Platform& platform = game.state<Platform>();
    const Config& config = platform.config;
    const std::string& developer_page =
        platform.device.is_ios() ? config.developer_page_ios : config.developer_page_android;
    library = config.test_ads ? make_test_promo_library(platform.messages, game.assets.string(), developer_page)
                              : make_no_promo_library();
}

}  // namespace tt
