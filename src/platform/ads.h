#pragma once

#include <memory>
#include <string>

#include "engine/base/geometry.h"

namespace tt {

class MessageQueue;

struct BannerLoaded {
    bool loaded;
};
struct InterstitialLoaded {
    bool loaded;
};
// The interstitial was closed, or could not be shown at all.
struct InterstitialEnded {
    bool shown;
};
// The ad service wants the player's age, or has a consent value to be read.
struct AgeRequested {};
struct ConsentKnown {};

enum class BannerPlace { top_left, top_centre, top_right, bottom_left, bottom_centre, bottom_right };

// The ad service: one banner, and interstitials.
class Ads {
public:
    virtual ~Ads() = default;

    virtual void start(const std::string& app_key) = 0;
    virtual void set_age(int years) = 0;
    virtual std::string consent() const = 0;

    virtual void add_banner() = 0;  // answers BannerLoaded
    virtual void remove_banner() = 0;
    virtual void place_banner(BannerPlace place) = 0;
    virtual void set_banner_visible(bool visible) = 0;
    virtual bool has_banner() const = 0;
    virtual bool banner_visible() const = 0;
    virtual Vec2 banner_size() const = 0;  // in display pixels
    bool banner_on_display() const { return has_banner() && banner_visible(); }

    virtual void load_interstitial() = 0;  // answers InterstitialLoaded
    virtual void show_interstitial() = 0;  // answers InterstitialEnded
};

// Has nothing to show, and says so whenever it is asked.
std::unique_ptr<Ads> make_no_ads(MessageQueue& messages);

}  // namespace tt
