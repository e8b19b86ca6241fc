/*
 * Keeps a list of channels, one for each sound, and steers a backend playback through each.
 * Playing builds a request, makes room for it, opens the playback and returns a handle; the later
 * calls find the channel by that handle, and once it is gone they do nothing or answer with zero
 * or false. update has to be called regularly, since it moves the fades on, feeds the playbacks
 * and drops the channels that have ended. A std::runtime_error from a file or playback is logged
 * and costs only the sound concerned.
 */
#include "engine/audio/audio.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/audio/ogg_file.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace tt {
namespace {

constexpr double longest_kept_file = 4;  // seconds; decoding more at once would be felt as a stutter
constexpr double lowest_pitch = 1.0 / 16;
constexpr double highest_pitch = 8;

template <class Channel>
bool plays(const Channel& channel, const std::filesystem::path& file) {
    // A recording has no file in its request, so it must not match even an empty path.
    return !channel.request.recording && channel.request.file == file;
}

}  // namespace

Audio::Audio(Log& log, std::unique_ptr<AudioBackend> backend) : log_(log), backend_(std::move(backend)) {}

void Audio::update() {
    for (Channel& channel : channels_) {
        // Resetting only marks the channel, and the erasing waits until the walk is over.
        // Afterwards each channel left has a playback, which the other methods use without
        // checking.
        if (!keeps_playing(channel)) channel.playback.reset();
    }
    std::erase_if(channels_, [](const Channel& channel) { return !channel.playback; });
}

bool Audio::keeps_playing(Channel& channel) {
    // Comes before the test for a pause, so a fade goes on, and can end the sound, while it is
    // paused.
    if (channel.gain != channel.target_gain) {
        channel.gain = approach(channel.gain, channel.target_gain, channel.gain_step);
        channel.playback->set_gain(channel.gain);
    }
    // Silence alone does not end a sound: one set to gain 0 without fade_out plays on unheard.
    if (channel.fading_out && channel.gain == 0) return false;
    if (channel.paused()) return true;
    try {
        channel.playback->update();
        return !channel.playback->finished();
    } catch (const std::runtime_error& error) {
        report(channel.request.file, error);
        return false;
    }
}

SoundHandle Audio::play(const std::filesystem::path& file, const PlayOptions& options) {
    return start(file, options, longest_kept_file);
}

SoundHandle Audio::stream(const std::filesystem::path& file, const PlayOptions& options) {
    // With a limit of 0 every file that has a length is streamed, however short.
    return start(file, options, 0);
}

SoundHandle Audio::start(const std::filesystem::path& file, const PlayOptions& options, double stream_above) {
    const auto file_length = length(file);
    if (!file_length) return {};
    // With play's limit of 4 seconds, a file of exactly 4 is decoded whole and one of 5 is
    // streamed.
    return start({.request = {file, *file_length, options.loop, *file_length > stream_above}}, options);
}

SoundHandle Audio::play(std::shared_ptr<const Recording> recording, const PlayOptions& options) {
    if (!recording || recording->interleaved.empty()) return {};
    // Read before the recording is moved into the request, which leaves this pointer empty.
    const double length = recording->length();
    return start({.request = {.length = length, .loop = options.loop, .recording = std::move(recording)}}, options);
}

SoundHandle Audio::start(Channel channel, const PlayOptions& options) {
    // Room is made before the backend opens anything, so the list never grows beyond
    // max_playbacks.
    if (!make_room(options.priority)) return {};
    channel.handle = {++last_id_};
    channel.priority = options.priority;
    try {
        channel.playback = backend_->open(channel.request);
    } catch (const std::runtime_error& error) {
        report(channel.request.file, error);
        return {};
    }
    // The channel has to be in the list before its gain, pitch and position are set, because those
    // calls look it up by handle.
    const SoundHandle sound = channels_.emplace_back(std::move(channel)).handle;
    set_gain(sound, options.gain);
    set_pitch(sound, options.pitch);
    // A start at or past the end stops a sound that does not loop, so the handle returned may
    // already be out of use.
    if (options.from > 0) seek(sound, options.from);
    return sound;
}

bool Audio::make_room(int priority) {
    if (channels_.size() < AudioBackend::max_playbacks) return true;
    // Among equals the first is taken, which is the oldest, as new channels go to the back. In a
    // full list with priorities 1, 1 and 3, a new 1 replaces the first 1, while a new 0 is
    // refused.
    const auto weakest = std::ranges::min_element(channels_, {}, &Channel::priority);
    if (weakest->priority > priority) return false;
    channels_.erase(weakest);
    return true;
}

void Audio::stop(SoundHandle sound) {
    std::erase_if(channels_, [&](const Channel& channel) { return channel.handle == sound; });
}

void Audio::stop(const std::filesystem::path& file) {
    std::erase_if(channels_, [&](const Channel& channel) { return plays(channel, file); });
}

void Audio::stop_all() { channels_.clear(); }

void Audio::fade_out(SoundHandle sound, double milliseconds) {
    set_gain(sound, 0, milliseconds);
    // The channel stays until an update finds its gain at 0; with no milliseconds that is the next
    // update.
    if (Channel* channel = find(sound)) channel->fading_out = true;
}

void Audio::pause(SoundHandle sound) {
    if (Channel* channel = find(sound)) {
        channel->paused_alone = true;
        channel->playback->set_paused(true);
    }
}

void Audio::resume(SoundHandle sound) {
    if (Channel* channel = find(sound)) {
        // Both flags are cleared, so one sound can be resumed while the others stay under
        // pause_all.
        channel->paused_alone = channel->paused_with_all = false;
        channel->playback->set_paused(false);
    }
}

void Audio::pause_all() {
    for (Channel& channel : channels_) {
        channel.paused_with_all = true;
        channel.playback->set_paused(true);
    }
}

void Audio::resume_all() {
    for (Channel& channel : channels_) {
        channel.paused_with_all = false;
        // Only the common pause is lifted: a sound that was also paused by itself stays paused.
        channel.playback->set_paused(channel.paused());
    }
}

bool Audio::is_playing(SoundHandle sound) const { return find(sound) != nullptr; }

bool Audio::is_playing(const std::filesystem::path& file) const { return !playing(file).empty(); }

bool Audio::is_paused(SoundHandle sound) const {
    const Channel* channel = find(sound);
    return channel && channel->paused();
}

bool Audio::is_looping(SoundHandle sound) const {
    const Channel* channel = find(sound);
    return channel && channel->request.loop;
}

std::vector<SoundHandle> Audio::playing(const std::filesystem::path& file) const {
    std::vector<SoundHandle> sounds;
    for (const Channel& channel : channels_) {
        if (plays(channel, file)) sounds.push_back(channel.handle);
    }
    return sounds;
}

double Audio::gain(SoundHandle sound) const {
    const Channel* channel = find(sound);
    return channel ? channel->gain : 0;
}

void Audio::set_gain(SoundHandle sound, double gain, double milliseconds) {
    Channel* channel = find(sound);
    if (!channel) return;
    channel->target_gain = std::max(gain, 0.0);
    if (milliseconds > 0) {
        // The distance is spread over the fade's time, and each update moves the gain by one such
        // step. The gain itself is left alone here, so a new fade sets out from wherever the last
        // one had got to.
        channel->gain_step = std::abs(channel->target_gain - channel->gain) / seconds(milliseconds / 1000);
    } else {
        // Gain and target become equal, which also ends a fade under way.
        channel->gain = channel->target_gain;
        channel->playback->set_gain(channel->gain);
    }
}

void Audio::set_pitch(SoundHandle sound, double pitch) {
    // A pitch of 0 becomes 1/16, and one of 20 becomes 8.
    if (Channel* channel = find(sound)) channel->playback->set_pitch(clamp(pitch, lowest_pitch, highest_pitch));
}

double Audio::position(SoundHandle sound) const {
    const Channel* channel = find(sound);
    return channel ? channel->playback->position() : 0;
}

void Audio::seek(SoundHandle sound, double position) {
    Channel* channel = find(sound);
    if (!channel) return;
    const PlaybackRequest& request = channel->request;
    // Stopping erases the channel, so neither `channel` nor `request` may be used after it.
    if (position >= request.length && !request.loop) return stop(sound);
    // A loop wraps round: 12 in a sound of 5 seconds lands on 2. A negative position becomes 0.
    channel->playback->seek(std::fmod(std::max(position, 0.0), request.length));
}

std::optional<double> Audio::length(const std::filesystem::path& file) {
    if (const auto known = lengths_.find(file); known != lengths_.end()) return known->second;
    try {
        // A failure is not remembered: a language pack may bring the file later.
        const double length = OggFile(file).length();
        // A file cut short is reported, but its length is still kept and it can be played.
        if (is_cut_short(file)) report(file, std::runtime_error("cut short"));
        return lengths_[file] = length;
    } catch (const std::runtime_error& error) {
        report(file, error);
        return std::nullopt;
    }
}

int Audio::open_streams() const {
    return static_cast<int>(
        std::ranges::count_if(channels_, [](const Channel& channel) { return channel.request.streamed; }));
}

void Audio::report(const std::filesystem::path& file, const std::exception& error) {
    // insert tells whether the path is new, so a file is logged once however often it fails.
    if (reported_.insert(file).second) log_.fault(fmt::format("sound {}: {}", file.string(), error.what()));
}

// The pointer holds only until channels_ gains or loses a channel.
const Audio::Channel* Audio::find(SoundHandle sound) const {
    const auto found = std::ranges::find(channels_, sound, &Channel::handle);
    return found == channels_.end() ? nullptr : &*found;
}

Audio::Channel* Audio::find(SoundHandle sound) { return const_cast<Channel*>(std::as_const(*this).find(sound)); }

}  // namespace tt
