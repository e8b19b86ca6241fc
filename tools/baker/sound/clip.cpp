/*
 * Shapes sound in memory: mixing, trimming, looping and levelling. Samples of all channels lie
 * interleaved in one vector, so positions in time come from index_at(), which lands on the start
 * of a frame. Both trims rest on trim_start(), with the clip reversed for the end. level()
 * measures with loudness(), amplifies and then has limit() tame the peaks.
 */
#include "baker/sound/clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tt::bake {
namespace {

constexpr float peak_ceiling = 0.8F;   // Vorbis overshoots a little
constexpr double limiter_ease = 0.01;  // seconds for the gain to move by its whole range
constexpr double cut_fade = 0.008;

float audible_level(const Clip& clip, double decibels_below_peak) {
    float peak = 0;
    for (const float sample : clip.samples) peak = std::max(peak, std::abs(sample));
    if (peak < 1e-5F) throw std::runtime_error("nothing can be heard");
    // A peak of 0.5 with 40 decibels gives 0.005.
    return peak * static_cast<float>(from_decibels(-decibels_below_peak));
}

// Removes what lies before the first audible sample, but for a short fade. Works on reversed clips too.
void trim_start(Clip& clip, double decibels_below_peak) {
    const float audible = audible_level(clip, decibels_below_peak);
    auto& samples = clip.samples;
    const auto first = std::ranges::find_if(samples, [&](float sample) { return std::abs(sample) > audible; });
    // Rounds down to a whole frame, or the channels would swap: in stereo, 7 becomes 6.
    const auto silent = static_cast<std::size_t>(first - samples.begin()) / clip.channels * clip.channels;
    const std::size_t fade = std::min(silent, clip.index_at(cut_fade));
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(silent - fade));
    for (std::size_t i = 0; i < fade; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void limit(Clip& clip) {
    std::vector<float> gains;
    for (const float sample : clip.samples) gains.push_back(peak_ceiling / std::max(std::abs(sample), peak_ceiling));
    const float step = 1.0F / static_cast<float>(clip.index_at(limiter_ease));
    // The first pass slows the recovery after a peak, the second eases the gain down ahead of one.
    // Neither raises a gain, so peaks stay within the ceiling: a sample of 1.6 has a gain of at
    // most 0.5.
    for (std::size_t i = 1; i < gains.size(); ++i) gains[i] = std::min(gains[i], gains[i - 1] + step);
    for (std::size_t i = gains.size() - 1; i > 0; --i) gains[i - 1] = std::min(gains[i - 1], gains[i] + step);
    for (std::size_t i = 0; i < gains.size(); ++i) clip.samples[i] *= gains[i];
}

}  // namespace

std::size_t Clip::index_at(double time) const { return static_cast<std::size_t>(std::lround(time * rate)) * channels; }

double from_decibels(double decibels) { return std::pow(10, decibels / 20); }

void mix_into(Clip& clip, const Clip& part, double time, double gain) {
    std::size_t at = clip.index_at(time);
    clip.samples.resize(std::max(clip.samples.size(), at + part.samples.size()));
    for (const float sample : part.samples) clip.samples[at++] += sample * static_cast<float>(gain);
}

void trim_end(Clip& clip) {
    std::ranges::reverse(clip.samples);
    trim_start(clip, 46);
    std::ranges::reverse(clip.samples);
}

void trim_both_ends(Clip& clip) {
    trim_start(clip, 40);
    trim_end(clip);
}

void wrap_around(Clip& clip, double length) {
    const std::size_t size = clip.index_at(length);
    // The remainder folds a tail of any length: with size 100, samples 150 and 250 both land on
    // 50. A shorter clip is padded with silence by the resize.
    for (std::size_t i = size; i < clip.samples.size(); ++i) clip.samples[i % size] += clip.samples[i];
    clip.samples.resize(size);
}

double loudness(const Clip& clip, double window) {
    const std::size_t size = clip.index_at(window);
    const auto energy = [&](std::size_t i) { return static_cast<double>(clip.samples[i]) * clip.samples[i]; };
    double sum = 0;
    double most = 0;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        // A running sum: each sample enters, and the one that falls out of the window leaves. A
        // clip shorter than the window is still divided by the whole window, so it counts as
        // quieter.
        sum += energy(i) - (i >= size ? energy(i - size) : 0);
        most = std::max(most, sum);
    }
    return std::sqrt(most / static_cast<double>(size));
}

void amplify(Clip& clip, double gain) {
    for (float& sample : clip.samples) sample *= static_cast<float>(gain);
}

void level(Clip& clip, double decibels, double window) {
    const double now = loudness(clip, window);
    if (now <= 0) throw std::runtime_error("nothing can be heard");
    // For -20 decibels and a loudness of 0.05 the gain is 0.1 / 0.05 = 2. Limiting afterwards may
    // leave the clip below the target.
    amplify(clip, from_decibels(decibels) / now);
    limit(clip);
}

}  // namespace tt::bake
