/*
 * Provides an ad service without ads. Requests that have an answer still get one, posted to the
 * queue as a failure, so the caller's usual message handling carries on.
 */
#include "platform/ads.h"

#include "platform/messages.h"

namespace tt {

namespace {

class NoAds : public Ads {
public:
    explicit NoAds(MessageQueue& messages) : messages_(messages) {}

    void start(const std::string&) override {}
    void set_age(int) override {}
    std::string consent() const override { return ""; }

    void add_banner() override { messages_.post(BannerLoaded{false}); }
    void remove_banner() override {}
    void place_banner(BannerPlace) override {}
    void set_banner_visible(bool) override {}
    bool has_banner() const override { return false; }
    bool banner_visible() const override { return false; }
    Vec2 banner_size() const override { return {}; }

    void load_interstitial() override { messages_.post(InterstitialLoaded{false}); }
    // The answer arrives with the queue's next delivery, not inside this call.
    void show_interstitial() override { messages_.post(InterstitialEnded{false}); }

private:
    // Not owned: the queue must outlive this object.
    MessageQueue& messages_;
};

}  // namespace

std::unique_ptr<Ads> make_no_ads(MessageQueue& messages) { return std::make_unique<NoAds>(messages); }

}  // namespace tt
