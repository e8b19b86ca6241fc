#include "platform/test_ads.h"

#include <utility>

#include "platform/messages.h"

namespace tt {

void TestAds::add_banner() {
    has_banner_ = true;
    messages_.post(BannerLoaded{true});
}

void TestAds::load_interstitial() {
    has_interstitial_ = true;
    messages_.post(InterstitialLoaded{true});
}

void TestAds::show_interstitial() {
    if (!std::exchange(has_interstitial_, false)) return messages_.post(InterstitialEnded{false});
    interstitial_opened();
}

void TestAds::close_interstitial() { messages_.post(InterstitialEnded{true}); }

}  // namespace tt
