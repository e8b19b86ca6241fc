#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tt::bake {

constexpr int studio_rate = 44100;

// Sound being worked on. Full scale is 1; a frame is one sample of every channel.
struct Clip {
    int rate = studio_rate;
    int channels = 1;
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / channels; }
    double length() const { return static_cast<double>(frames()) / rate; }
    // The index of the first sample of the frame at `time`.
    std::size_t index_at(double time) const;
};

double from_decibels(double decibels);

// Adds `part`, which has the same rate and channels, lengthening `clip` as needed.
void mix_into(Clip& clip, const Clip& part, double time, double gain = 1);
// Cuts the quiet end off, and optionally the quiet start, and softens the cuts. Throws if nothing can be heard.
void trim_end(Clip& clip);
void trim_both_ends(Clip& clip);
// Makes the clip last exactly `length`. What rings on past that is heard over the start, so a loop has no seam.
void wrap_around(Clip& clip, double length);

// The root mean square of the loudest stretch of `window` seconds.
double loudness(const Clip& clip, double window);
void amplify(Clip& clip, double gain);
// Brings the loudness to `decibels` below full scale, easing the gain down around peaks that would clip.
void level(Clip& clip, double decibels, double window);

// 16-bit PCM only.
Clip read_wav(const std::filesystem::path& file);
void write_wav(const Clip& clip, const std::filesystem::path& file);
Clip read_ogg(const std::filesystem::path& file);
// The same clip always gives the same bytes.
std::string encode_ogg(const Clip& clip);

}  // namespace tt::bake
