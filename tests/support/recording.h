#pragma once

#include <filesystem>
#include <fstream>
#include <functional>

#include "baker/sound/clip.h"
#include "engine/base/numbers.h"

namespace tt {

// Writes an Ogg file of a sine wave at half of full scale, whose frequency may depend on the time.
inline std::filesystem::path record_tone(
    const std::filesystem::path& file, double length,
    const std::function<double(double)>& hertz_at = [](double) { return 400; }) {
    bake::Clip clip{.rate = 16000};
    for (double phase = 0; clip.length() < length; phase += 2 * pi * hertz_at(clip.length()) / clip.rate) {
        clip.samples.push_back(static_cast<float>(std::sin(phase) / 2));
    }
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bake::encode_ogg(clip);
    return file;
}

// The frequency of a mono clip of one tone.
inline double hertz_of(const bake::Clip& clip) {
    int rises = 0;
    for (std::size_t i = 1; i < clip.samples.size(); ++i) rises += clip.samples[i - 1] < 0 && clip.samples[i] >= 0;
    return rises / clip.length();
}

}  // namespace tt
