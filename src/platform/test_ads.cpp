/*
 * Answers advertising requests at once through the message queue, without any network. The flags
 * remember what was loaded, and each loaded interstitial can be shown once.
 */
#include "platform/test_ads.h"

#include <utility>

#include "engine/storage/storage.h"
#include "platform/messages.h"

namespace tt {
namespace {

constexpr std::string_view asked_marker = "test_ads_asked";

}  // namespace

void TestAds::start(const std::string& /*app_key*/) {
    // The marker in the storage makes the two messages below go out once, not at each start.
    // Without a storage they are not sent.
    if (!storage_ || storage_->exists(asked_marker)) return;
    storage_->write(asked_marker, "1");
    messages_.post(AgeRequested{});
    messages_.post(ConsentKnown{});
}

void TestAds::add_banner() {
    has_banner_ = true;
    messages_.post(BannerLoaded{true});
}

void TestAds::load_interstitial() {
    has_interstitial_ = true;
    messages_.post(InterstitialLoaded{true});
}

void TestAds::show_interstitial() {
    // Reads and clears the flag in one step, so a second show without a new load ends at once with
    // false.
    if (!std::exchange(has_interstitial_, false)) return messages_.post(InterstitialEnded{false});
    interstitial_opened();
}

void TestAds::close_interstitial() { messages_.post(InterstitialEnded{true}); }

}  // namespace tt
