#pragma once

#include "core/actor.h"

namespace tt {

constexpr double fade_depth = -200;

// A still of the last frame that fades away over whatever comes next. Made invisible, it waits for the room to end.
class SnapshotFade : public Actor {
    OBJECT_TYPE(SnapshotFade, Actor, "scTrans_f");

    enum class Still {
        now,
        // Until the next room begins, when the screen still shows the last one's last frame: by then that room has
        // let go of its pictures, so the still's memory comes after theirs rather than on top of it.
        at_next_room,
    };

    explicit SnapshotFade(Still taken = Still::now);
    void on_create() override;
    void on_room_end() override { visible = true; }
    void on_room_start() override;
    void on_draw(Canvas& canvas) override;

    double fade_per_frame = 0.15;  // opacity lost each frame

private:
    Still taken_;
    OwnedSprite snapshot_;
};

// Hides a change of scenery: the caller rebuilds its scene under a fading still of the old one.
void snapshot_fade(Game& game, double fade_step = 0.1);

struct ColourFade {
    double speed_in = 0.1;
    double speed_out = 0.1;
    Colour colour = black;
};

// Covers the view with a colour, calls back, and uncovers it again.
class ColourFader : public Actor {
    OBJECT_TYPE(ColourFader, Actor, "col_fader");

    ColourFader(Callback when_covered, const ColourFade& fade);
    void on_update() override;
    void on_draw(Canvas& canvas) override { canvas.fill_rect(canvas.view(), {colour, alpha}); }

private:
    Callback when_covered_;
    ColourFade fade_;
    bool covering_ = true;
};

void colour_fade(Game& game, Callback when_covered, const ColourFade& fade = {});

// Frosted glass: blurs what lies behind it and veils it in its colour and alpha. Its position is its top left corner.
class BlurredPanel : public Actor {
    OBJECT_TYPE(BlurredPanel, Actor, "blur_rect");

    void on_draw(Canvas& canvas) override;

    double width = 2;
    double height = 2;
    double blur_strength = 0;  // the blur's strength
};

}  // namespace tt
