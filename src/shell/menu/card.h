#pragma once

#include "core/touch/touch.h"
#include "progress/tracks.h"

namespace tt {

class Carousel;

// One level's card in the carousel: its icon in a coloured frame, with a play button or a lock.
class LevelCard : public Touchable {
    OBJECT_TYPE(LevelCard, Touchable, "carousel_dummy");

    LevelCard(Ref<Carousel> carousel, int index, Room level);

    // Cards shrink and fall behind with their distance from the middle.
    void place(Vec2 at);
    // It has come to the middle: an open card comes alive for a moment.
    void select();
    void let_go() { hold_.reset(); }

    bool is_movie() const;
    bool locked() const;

    void on_create() override;
    void on_press() override;
    void on_update() override;
    void on_global_release() override;
    void on_animation_end() override;
    void on_draw(Canvas& canvas) override;

    const int index_in_row;
    Room target_room;
    // The neighbours that hide this card where they lie in front of it.
    Ref<LevelCard> left_neighbour;
    Ref<LevelCard> right_neighbour;

private:
    struct Hold {
        Vec2 pressed_at;
        double last_x = 0;
        bool is_tap = true;
    };

    void on_tap();
    void start_level();
    void play_selection_sound();
    Rect uncovered_area() const;
    void draw_frame(Canvas& canvas) const;
    void draw_lock_or_play_button(Canvas& canvas) const;

    Ref<Carousel> carousel_;
    Track track_;
    std::optional<Hold> hold_;
    SoundHandle sound_to_cut_;
    Timer cut_sound_timer_{this, [this] { game().audio.stop(sound_to_cut_); }};
};

}  // namespace tt
