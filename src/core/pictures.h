#pragma once

#include <string_view>

namespace tt {

// The pictures that belong to the program rather than to a room: they are never released. Each is drawn in
// content/builtin/ under its name here, and has its origin in its middle.
enum class Picture {
    pad = 2,    // a transparent square of 2.307 units, so that 444 of them span the room
    brush = 3,  // 64 units of opaque white
    offline_mark = 13,
    close_cross = 21,
    play_button = 27,  // frames: up, held
    end_level_backdrop = 31,
    download_badge = 37,
    selected_badge = 38,
    card_frame = 39,
    editor_button = 64,
    stroke_bar = 72,  // 32 units wide, so that it spans a stamp of radius 16
    fog = 84,
    cloud_outlines = 87,
    placed_numbers = 92,  // frames: 10 to 20
    language_hint = 95,
    download_bar = 98,
    leaf_particle = 99,
    snowflake_1 = 100,
    placeholder = 102,  // stands in for a file that cannot be loaded
    snowflake_large = 112,
    snowflake_3 = 119,
    snowflake_2 = 123,

    hand = 200,  // frames: open, pressed; the origin is the fingertip
    home_button,
    sound_on,
    sound_off,
    music_on,
    music_off,
    vibration_on,
    vibration_off,
    blank_button,
    track_switch,  // frames: counting, counting held, numbers, numbers held
    touch_zone,    // one transparent unit: its scale is the size of the touch area
    square_mask,   // 64 transparent units
    circle_mask,   // a white disc 100 units across
    screen_mask,   // transparent, as large as the tallest view
    foam_bubble,
    water_drop,
    polish_dust,
    wax_spark,
    editor_handle,
    editor_disc,
    progress_bar,   // frames: empty, full
    editor_digits,  // frames: 0 to 9

    // Their given names, for a reader who meets them there.
    spr_hand = hand,
    spr_btnSound = sound_on,
    spr_btnSound_off = sound_off,
    spr_btnMusic = music_on,
    spr_btnMusic_off = music_off,
    spr_btnVibro = vibration_on,
    spr_btnVibro_off = vibration_off,
    spr_btnSwitch = track_switch,
    spr_rmask_64 = square_mask,
    spr_cmask_100 = circle_mask,
    spr_krug_mask = editor_disc,
    spr_progress_bar = progress_bar,
    spr_fatal_png = placeholder,
};

// The stem of the picture's file under assets/builtin/.
std::string_view picture_name(Picture picture);

}  // namespace tt
