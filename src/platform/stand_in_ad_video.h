#pragma once

#include <filesystem>

#include "platform/ad_video.h"

namespace tt {

class Storage;

// With the setting `test_ads`: plays the marked stand-in of each group that is baked among the assets,
// sd/video/stand_in_<group>.ogv, and gives its picture as the advertised game's.
std::unique_ptr<AdVideo> make_stand_in_ad_video(MessageQueue& messages, std::filesystem::path assets, Storage& storage);

}  // namespace tt
