#pragma once

#include <string>

#include "core/actor.h"
#include "core/buttons/buttons.h"
#include "engine/graphics/surface.h"
#include "platform/ad_video.h"
#include "scene/room_script.h"

namespace tt {

// The screen of another game's video, after a level: the video with a close cross and an "ads" label, then its last
// frame with the game's picture and a play button. Either button leads on to the next level.
class MoviePlayer : public Actor {
    OBJECT_TYPE(MoviePlayer, Actor, "movie_player");

    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    void on_room_end() override { end_sound_session(); }

    // Says how the child left, for the report.
    void leave(std::string way);

private:
    AdVideo& video() const;
    void load_pictures();
    void report_entry();
    void report(EventWords words) const;
    void open_video();
    void on_message(AdVideoMessage message);
    void on_ready();
    void on_end();
    void lay_out_end_screen();
    void count_second();

    bool left_ = false;
    bool ready_ = false;   // playing
    bool ending_ = false;  // the last frame stands
    int seconds_ = 0;
    std::string event_name_;
    std::string test_cell_;  // group, session and first view, as the report's first word
    SpriteRef close_picture_;
    SpriteRef play_picture_;
    SpriteRef label_picture_;
    OwnedSprite advertised_game_;
    Surface frame_;
    SoundHandle sound_;

    Timer second_timer_{this, &MoviePlayer::count_second};
    Timer answer_timer_{this, [this] { leave(exit_on_error); }};

    static constexpr const char* exit_on_error = "exit_player_error";
};

// Both buttons squeeze a little and then leave the screen, saying which they were.
class MovieButton : public SqueezeButton {
    OBJECT_TYPE(MovieButton, SqueezeButton, "movie_btn");

    MovieButton();
    void on_click() override;

    std::string event_type_for_metrics = "default";
};

class MoviePlayButton : public MovieButton {
    OBJECT_TYPE(MoviePlayButton, MovieButton, "movie_play_btn");

    MoviePlayButton();
    void on_update() override;
};

class MovieCloseButton : public MovieButton {
    OBJECT_TYPE(MovieCloseButton, MovieButton, "movie_close_btn");

    MovieCloseButton() { event_type_for_metrics = "exit_cross"; }
    void on_draw(Canvas& canvas) override;
};

// A picture and nothing more: the "ads" label and the advertised game.
class StillPicture : public Actor {
    OBJECT_TYPE(StillPicture, Actor, "fakeshot_empty");
};

// `rm_fakeshot`: the player alone, in the middle.
RoomScript ad_video_room();

}  // namespace tt
