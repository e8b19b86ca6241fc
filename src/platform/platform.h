#pragma once

#include <memory>
#include <string>

#include "platform/ad_video.h"
#include "platform/ads.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/links.h"
#include "platform/messages.h"
#include "platform/packs/language_packs.h"
#include "platform/remote_values.h"
#include "platform/reports.h"

namespace tt {

class Log;
class Storage;

// The device and every outside service. A test or a port may put its own in place of a service before the game starts.
struct Platform {
    Platform(Config settings, Storage& storage, Log& log, const std::string& assets_folder, DeviceOptions options = {});

    // First thing in every frame: delivers the messages that have arrived.
    void begin_frame();

    const Config config;
    MessageQueue messages;  // before the services, whose threads post to it until they are destroyed
    Device device;
    Links links;
    AnalyticsLog analytics;
    std::unique_ptr<RemoteValues> remote_values;
    std::unique_ptr<Ads> ads;
    std::unique_ptr<LanguagePacks> language_packs;
    std::unique_ptr<AdVideo> ad_video;
};

}  // namespace tt
