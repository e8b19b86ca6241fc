#pragma once

#include "engine/base/signal.h"
#include "platform/ads.h"

#include <optional>

namespace tt {

class Storage;

// An ad service that always has an ad. It only keeps the state and sends the messages: the game draws its stand-ins.
// With a storage it asks for the age and tells its consent value once per install, as a real one would.
class TestAds : public Ads {
public:
    explicit TestAds(MessageQueue& messages, Storage* storage = nullptr) : messages_(messages), storage_(storage) {}

    void start(const std::string& /*app_key*/) override;
    void set_age(int years) override { age = years; }
    std::string consent() const override { return "test_consent"; }

    void add_banner() override;
    void remove_banner() override { has_banner_ = banner_visible_ = false; }
    void place_banner(BannerPlace place) override { banner_place_ = place; }
    void set_banner_visible(bool visible) override { banner_visible_ = visible; }
    bool has_banner() const override { return has_banner_; }
    bool banner_visible() const override { return banner_visible_; }
    Vec2 banner_size() const override { return {320, 50}; }
    BannerPlace banner_place() const { return banner_place_; }

    void load_interstitial() override;
    void show_interstitial() override;
    // Whoever answers `interstitial_opened` calls this when the player has had enough.
    void close_interstitial();
    Signal<> interstitial_opened;
    std::optional<int> age;  // as given

private:
    MessageQueue& messages_;
    Storage* storage_;
    BannerPlace banner_place_ = BannerPlace::top_right;
    bool has_banner_ = false;
    bool banner_visible_ = false;
    bool has_interstitial_ = false;
};

}  // namespace tt
