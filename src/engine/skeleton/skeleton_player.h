#pragma once

#include <functional>

#include "engine/base/colour.h"
#include "engine/skeleton/affine.h"
#include "engine/skeleton/skeleton_data.h"

namespace tt {

// A bone relative to its parent: y points up, and the angle is counterclockwise.
struct BoneState {
    Vec2 position;
    Vec2 scale{1, 1};
    double angle = 0;
};

// A picture that takes the place of a slot's own art.
struct Attachment {
    int picture = 0;  // means nothing here: whoever draws the skeleton looks it up
    int frame = 0;
    Rect area;  // what the whole picture covers, around the slot's pivot, with y down
};

// One quad to draw.
struct SkeletonPart {
    Quad corners;  // around the skeleton's origin, with y down
    Rect uv;       // in the atlas, from 0 to 1
    Colour tint;
    double alpha = 1;
    const Attachment* attachment = nullptr;      // if set, the quad shows this picture instead of the atlas
    const std::vector<Vec2>* outline = nullptr;  // of the atlas's picture, if it has one
    Rect solid;                                  // as the piece's, in shares of `corners`
};

// Plays one skeleton. Advancing only counts frames; the bones are posed when somebody looks at them.
class SkeletonPlayer {
public:
    // Whatever the animation of track 1 moves, it takes over from track 0.
    static constexpr int track_count = 2;

    struct Step {
        std::vector<std::string> events;  // of both tracks
        bool lap_ended = false;           // of track 0
    };

    // Starts the first animation. Without data it shows nothing and ends a lap on every frame, so nobody waits for
    // ever.
    explicit SkeletonPlayer(std::shared_ptr<const SkeletonData> data = nullptr);

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    // Restarts it even if it is playing. Here and below, an unknown name changes nothing and gives false.
    bool set_animation(std::string_view name, int track = 0);
    void clear_track(int track);
    const std::string& animation(int track = 0) const;  // empty if none plays
    int frame_count(int track = 0) const;
    double frame(int track = 0) const;
    void set_frame(double frame, int track = 0);  // wraps round
    // From now on this change of animation blends over so many frames.
    bool set_mix(std::string_view from, std::string_view to, double frames);

    // Moves on by `speed` frames. When a lap ends the frame wraps, but the bones keep the lap's last pose until
    // finish_lap(), the next advance, or a change of animation or frame: handlers of the lap's end see where it ended.
    Step advance(double speed = 1);
    void finish_lap();

    bool set_skin(std::string_view name);
    const std::string& skin() const;

    std::optional<BoneState> bone(std::string_view name) const;
    // Where the bone is in the room when the skeleton stands at `placement`. Its scale is never negative.
    std::optional<Placement> bone_in_room(std::string_view name, const Placement& placement) const;
    // Holds the values that differ from the bone's present state; the others stay animated.
    bool override_bone(std::string_view name, const BoneState& state);
    bool release_bone(std::string_view name);

    // Multiplies the colours of the slot and of those below it.
    bool set_slot_tint(std::string_view slot, Colour tint, double alpha = 1);
    // Whatever the animation says.
    bool set_slot_visible(std::string_view slot, bool visible);
    // Nothing brings back the slot's own art.
    bool set_attachment(std::string_view slot, const std::optional<Attachment>& attachment);

    // Nothing if the animation of track 0 cannot be touched.
    std::optional<Quad> touch_box(const Placement& placement) const;

    // In drawing order.
    void for_each_part(const std::function<void(const SkeletonPart&)>& visit) const;

private:
    struct Track {
        const Animation* animation = nullptr;
        double frame = 0;
        std::optional<double> events_due_from = 0;  // after a start or a wrap, events from this frame on are untold
        std::optional<double> lap_end;
        const Animation* previous = nullptr;
        std::vector<BoneValues> mixed_from;
        double mix_frames = 0;
        double mix_elapsed = 0;
    };

    struct Mix {
        const Animation* from;
        const Animation* to;
        double frames;
    };

    // What the game has changed in a bone.
    struct Adjustment {
        int bone = 0;
        std::array<std::optional<double>, channel_count> held;
        Colour tint;
        double alpha = 1;
        std::optional<Attachment> attachment;
    };

    struct PosedBone {
        BoneValues local;
        Affine transform;
        std::array<double, 3> tint{1, 1, 1};
        double alpha = 1;
    };

    static bool advance(Track& track, double speed, std::vector<std::string>& events);
    static void apply(const Track& track, std::vector<BoneValues>& values);
    std::optional<int> find_bone(std::string_view name) const;
    Adjustment* adjust(std::string_view bone);
    std::vector<BoneValues> animated_values(int last_track) const;
    const std::vector<PosedBone>& pose() const;
    const Attachment* attachment_of(int bone) const;

    std::shared_ptr<const SkeletonData> data_;
    std::array<Track, track_count> tracks_;
    std::vector<Mix> mixes_;
    std::vector<Adjustment> adjustments_;
    int skin_ = 0;
    mutable std::vector<PosedBone> pose_;  // empty when out of date
};

}  // namespace tt
