/*
 * Plays sounds through OpenAL, each on a source of its own. `open` chooses between a buffer that
 * holds the whole sound and a stream that decodes a little in each update. Whole files go through
 * a cache that shares its buffers with the playbacks, so dropping a cache entry does not cut off a
 * sound. Opening a playback starts nothing: the source is first played by `update`, which also
 * resumes it after a pause. All of it works on the context that the back end makes current, so the
 * back end must exist before any playback and be destroyed after the last.
 */
#include "engine/audio/openal/openal_backend.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/audio/ogg_file.h"

namespace tt {
namespace {

constexpr float highest_gain = 4;  // OpenAL would otherwise cut gains at 1

ALuint make_buffer(int channels, int rate, const std::vector<std::int16_t>& samples) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), rate);
    return buffer;
}

ALuint make_buffer(const OggFile& file, const std::vector<std::int16_t>& samples) {
    return make_buffer(file.channels(), file.rate(), samples);
}

// Owns one OpenAL source and what both kinds of playback do with it. It cannot be copied, as two
// owners would delete the same source.
class SourcePlayback : public Playback {
public:
    SourcePlayback() {
        alGenSources(1, &source_);
        // When no source can be made `source_` stays 0, which is never the name of a source.
        if (!alIsSource(source_)) throw std::runtime_error("the sound card has no free channel");
        alSourcef(source_, AL_MAX_GAIN, highest_gain);
    }
    ~SourcePlayback() override { alDeleteSources(1, &source_); }
    SourcePlayback(const SourcePlayback&) = delete;
    SourcePlayback& operator=(const SourcePlayback&) = delete;

    void set_gain(double gain) override { alSourcef(source_, AL_GAIN, static_cast<float>(gain)); }
    void set_pitch(double pitch) override { alSourcef(source_, AL_PITCH, static_cast<float>(pitch)); }

    // The next update resumes.
    void set_paused(bool paused) override {
        // Nothing is done for false because `play_if_waiting` starts a paused source again. For
        // the same reason a playback must not be updated while it should stay paused.
        if (paused) alSourcePause(source_);
    }

protected:
    ALint get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source_, property, &value);
        return value;
    }
    ALint state() const { return get(AL_SOURCE_STATE); }
    void play_if_waiting() {
        // A stopped source is left alone: playing it would begin the sound again from its start,
        // and `finished` would never be seen to hold.
        if (const ALint now = state(); now == AL_INITIAL || now == AL_PAUSED) alSourcePlay(source_);
    }

    ALuint source_ = 0;
};

class WholePlayback final : public SourcePlayback {
public:
    WholePlayback(std::shared_ptr<const SoundBuffer> sound, const PlaybackRequest& request)
        : length_(request.length), sound_(std::move(sound)) {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(sound_->buffer));
        alSourcei(source_, AL_LOOPING, request.loop);
    }
    // `sound_` is released after this body but before the base class deletes the source, so the
    // source has to let go of the buffer here.
    ~WholePlayback() override {
        // OpenAL refuses to change the buffer of a source that is playing, so the stop comes
        // first.
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);  // a buffer still held by a source cannot be deleted
    }
    WholePlayback(const WholePlayback&) = delete;
    WholePlayback& operator=(const WholePlayback&) = delete;

    void update() override { play_if_waiting(); }
    bool finished() const override { return state() == AL_STOPPED; }

    double position() const override {
        float offset = 0;
        alGetSourcef(source_, AL_SEC_OFFSET, &offset);
        const ALint now = state();
        // The offset is of use only while the source plays or is paused. Before the first update
        // the place last sought counts, and after the end the whole length.
        return now == AL_INITIAL ? start_ : now == AL_STOPPED ? length_ : offset;
    }

    void seek(double position) override {
        start_ = position;
        // Rewinding puts the source back in its initial state, where an offset is kept until the
        // next play. The next update therefore starts at `position`, even if the sound had ended.
        alSourceRewind(source_);
        alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(position));
    }

private:
    double length_;
    double start_ = 0;
    std::shared_ptr<const SoundBuffer> sound_;
};

// Keeps a short queue of decoded chunks ahead of the source. `queue_` lists the same buffers in
// the same order as the source's own queue, and `first_frame_` is the place of its front chunk;
// whatever changes one has to keep the others in step.
class StreamPlayback final : public SourcePlayback {
public:
    explicit StreamPlayback(const PlaybackRequest& request) : file_(request.file), loop_(request.loop) {}
    ~StreamPlayback() override { drop_queue(); }

    void update() override {
        // The file is sought here and not in `seek`, as damaged data makes it throw and `update`
        // is where a playback may do so.
        if (sought_) file_.seek(first_frame_);
        sought_ = false;

        // Counted before the played chunks go, so that the queue grows by what it held and not by
        // what is left.
        const std::size_t queued = queue_.size();
        drop_played();
        if (state() == AL_STOPPED) {  // it has played all that it had
            // Chunks may have ended between the first call and the check of the state. They are
            // dropped one by one so that `first_frame_` moves past them; `drop_queue` then rewinds
            // the source, without which `play_if_waiting` would not start it again.
            drop_played();
            drop_queue();
        }
        fill_queue(queued);
        if (!queue_.empty()) play_if_waiting();
    }

    // Having read the file to its end is not enough, as the last chunks may still be sounding.
    bool finished() const override { return drained_ && queue_.empty(); }

    double position() const override {
        // The offset counts from the start of the queue, including played chunks that are still in
        // it.
        std::int64_t frame = first_frame_ + get(AL_SAMPLE_OFFSET);
        // A stopped source reports offset 0 although it has played its whole queue, so the chunks
        // are added up instead.
        if (state() == AL_STOPPED) {
            frame = first_frame_;
            for (const Chunk& chunk : queue_) frame += chunk.frames;
        }
        // `first_frame_` keeps growing from round to round. In a loop of 132,300 frames at a rate
        // of 44,100, frame 154,350 is frame 22,050 of the second round, or 0.5 seconds.
        return static_cast<double>(loop_ ? frame % file_.frames() : frame) / file_.rate();
    }

    void seek(double position) override {
        // What is queued belongs to the old place. Emptying the queue also rewinds the source, so
        // `position` gives the new place at once.
        drop_queue();
        first_frame_ = static_cast<std::int64_t>(position * file_.rate());
        sought_ = true;
        drained_ = false;
    }

private:
    // Two seconds lie ready, which outlasts the loading of a room. A stream starts with half a second, which
    // outlasts the frame that started it, and fills up over the next frames: decoding all two at once took a
    // tenth of a room change.
    static constexpr int chunks_per_second = 8;
    static constexpr std::size_t chunks_ahead = 2 * chunks_per_second;
    static constexpr std::size_t fewest_chunks_ahead = chunks_per_second / 2;
    static constexpr std::size_t most_chunks_per_top_up = 2;

    struct Chunk {
        ALuint buffer;
        std::int64_t frames;
    };

    // Whatever was played since, the queue grows by a few until it is full, so that a slow frame once it is full
    // finds two seconds ready.
    void fill_queue(std::size_t queued_before) {
        // From an empty queue the goal is 4 chunks, then 6, 8 and so on up to 16. If one of 4 was
        // played since, the goal is still 6, and three are decoded.
        const std::size_t wanted =
            std::min(chunks_ahead, std::max(fewest_chunks_ahead, queued_before + most_chunks_per_top_up));
        while (!drained_ && queue_.size() < wanted) queue_chunk();
    }

    void queue_chunk() {
        // The division rounds down, so one frame is added: at 44,100 that is 5,513 frames, and
        // eight chunks cover a full second.
        const int wanted = file_.rate() / chunks_per_second + 1;
        auto samples = file_.read(wanted);
        // The last chunk of a round may be short and is queued as it is; the read after it comes
        // back empty and leads to the start of the file. If that gives nothing either, even a loop
        // counts as drained.
        if (samples.empty() && loop_) {
            file_.seek(0);
            samples = file_.read(wanted);
        }
        drained_ = samples.empty();
        if (drained_) return;
        queue_.push_back({make_buffer(file_, samples), std::ssize(samples) / file_.channels()});
        alSourceQueueBuffers(source_, 1, &queue_.back().buffer);
    }

    void drop_played() {
        // OpenAL hands back the oldest buffers first, so each one matches the front of `queue_`.
        for (ALint played = get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            alDeleteBuffers(1, &buffer);
            first_frame_ += queue_.front().frames;
            queue_.pop_front();
        }
    }

    void drop_queue() {
        // The source must stand still before it gives up its buffers, and must have given them up
        // before they can be deleted. `first_frame_` is left to the caller.
        alSourceRewind(source_);
        alSourcei(source_, AL_BUFFER, 0);
        for (const Chunk& chunk : queue_) alDeleteBuffers(1, &chunk.buffer);
        queue_.clear();
    }

    OggFile file_;
    bool loop_;
    std::deque<Chunk> queue_;
    std::int64_t first_frame_ = 0;  // of the queue
    bool sought_ = false;
    bool drained_ = false;
};

}  // namespace

OpenAlBackend::OpenAlBackend(ALCdevice* device, const ALCint* context_attributes) : device_(device) {
    if (!device_) throw std::runtime_error("no sound card");
    context_ = alcCreateContext(device_, context_attributes);
    if (!context_) {
        // The destructor does not run after a throw, and the device is already owned here.
        alcCloseDevice(device_);
        throw std::runtime_error("the sound card cannot be used");
    }
    alcMakeContextCurrent(context_);
}

OpenAlBackend::~OpenAlBackend() {
    // Deleting buffers needs the current context. Left to the member's own destructor, this would
    // happen after the context is gone.
    sounds_.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

SoundBuffer::SoundBuffer(int channels, int rate, const std::vector<std::int16_t>& samples)
    : buffer(make_buffer(channels, rate, samples)), bytes(samples.size() * sizeof(std::int16_t)) {}

SoundBuffer::~SoundBuffer() { alDeleteBuffers(1, &buffer); }

std::unique_ptr<Playback> OpenAlBackend::open(const PlaybackRequest& request) {
    if (request.recording) {
        const Recording& recording = *request.recording;
        // A recording gets a new buffer at each playing and is not counted in the cache.
        return std::make_unique<WholePlayback>(
            std::make_shared<SoundBuffer>(recording.channels, recording.rate, recording.interleaved), request);
    }
    if (request.streamed) return std::make_unique<StreamPlayback>(request);
    return std::make_unique<WholePlayback>(decoded(request.file), request);
}

std::shared_ptr<const SoundBuffer> OpenAlBackend::decoded(const std::filesystem::path& file) {
    // Serves as a clock: a higher `last_use` means a later use.
    ++uses_;
    if (const auto known = sounds_.find(file); known != sounds_.end()) {
        known->second.last_use = uses_;
        return known->second.sound;
    }
    // A file that cannot be read throws here, before the cache or its count has changed.
    OggFile ogg(file);
    auto sound = std::make_shared<const SoundBuffer>(ogg.channels(), ogg.rate(), ogg.read(ogg.frames()));
    kept_bytes_ += sound->bytes;
    sounds_.emplace(file, KeptSound{sound, uses_});
    // The new sound has the latest use, so the others go first. One larger than the limit drives
    // out all the rest and stays alone.
    forget_oldest_beyond(most_kept_bytes);
    return sound;
}

// One still playing goes on with its own hold of the buffer.
void OpenAlBackend::forget_oldest_beyond(std::size_t bytes) {
    while (kept_bytes_ > bytes && sounds_.size() > 1) {
        const auto oldest =
            std::ranges::min_element(sounds_, {}, [](const auto& entry) { return entry.second.last_use; });
        // Has to come before the erase, which ends the life of the entry.
        kept_bytes_ -= oldest->second.sound->bytes;
        sounds_.erase(oldest);
    }
}

}  // namespace tt
