#include "platform/platform.h"

#include "platform/packs/pack_downloader.h"
#include "platform/stand_in_ad_video.h"
#include "platform/test_ads.h"

namespace tt {

Platform::Platform(Config settings, Storage& storage, Log& log, const std::string& assets_folder, DeviceOptions options)
    : config(std::move(settings)),
      device(std::move(options), !config.language_packs_url.empty()),
      links(config, device, log, assets_folder),
      analytics(storage),
      remote_values(make_remote_values(config.remote_configuration, messages)),
      ads(config.test_ads ? std::make_unique<TestAds>(messages, &storage) : make_no_ads(messages)),
      language_packs(std::make_unique<PackDownloader>(PackSource{assets_folder + "/packs", config.language_packs_url},
                                                      storage, messages)),
      ad_video(config.test_ads ? make_stand_in_ad_video(messages, assets_folder, storage)
                               : make_no_ad_video(messages)) {
    keep_crash_log(storage);
    if (device.is_android()) messages.post(AssetsCopied{});
}

void Platform::begin_frame() {
    device.vibration().advance_frame();
    // Before the delivery, so that progress or an ending posted here goes out in the same frame.
    language_packs->advance_frame();
    messages.deliver();
}

}  // namespace tt
