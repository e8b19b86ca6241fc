/*
 * Maps each built-in picture to the fixed name under which its file is found. It is a plain lookup
 * without state, and the views it returns point to string literals, so callers may keep them for
 * as long as the program runs. A number outside the enumeration gets the placeholder's name rather
 * than an empty one.
 */
#include "core/pictures.h"

namespace tt {

std::string_view picture_name(Picture picture) {
    // There is no default case, so a compiler that checks switches over enumerations can warn when
    // a new picture has no name here. The `spr_` names need no cases: they equal members already
    // listed, and a second case with the same value would not compile.
    switch (picture) {
        case Picture::pad: return "pad";
        case Picture::brush: return "brush";
        case Picture::offline_mark: return "offline_mark";
        case Picture::close_cross: return "close_cross";
        case Picture::play_button: return "play_button";
        case Picture::end_level_backdrop: return "end_level_backdrop";
        case Picture::download_badge: return "download_badge";
        case Picture::selected_badge: return "selected_badge";
        case Picture::card_frame: return "card_frame";
        case Picture::editor_button: return "editor_button";
        case Picture::stroke_bar: return "stroke_bar";
        case Picture::fog: return "fog";
        case Picture::cloud_outlines: return "cloud_outlines";
        case Picture::placed_numbers: return "placed_numbers";
        case Picture::language_hint: return "language_hint";
        case Picture::download_bar: return "download_bar";
        case Picture::leaf_particle: return "leaf_particle";
        case Picture::snowflake_1: return "snowflake_1";
        // The same name as the fallback below, so the result alone does not tell this picture from
        // an unknown number.
        case Picture::placeholder: return "placeholder";
        case Picture::snowflake_large: return "snowflake_large";
        case Picture::snowflake_3: return "snowflake_3";
        case Picture::snowflake_2: return "snowflake_2";
        // From here the numbers count up from 200 without being written out: home_button is 201
        // and editor_digits 221. A member inserted between them shifts all that follow.
        case Picture::hand: return "hand";
        case Picture::home_button: return "home_button";
        case Picture::sound_on: return "sound_on";
        case Picture::sound_off: return "sound_off";
        case Picture::music_on: return "music_on";
        case Picture::music_off: return "music_off";
        case Picture::vibration_on: return "vibration_on";
        case Picture::vibration_off: return "vibration_off";
        case Picture::blank_button: return "blank_button";
        case Picture::track_switch: return "track_switch";
        case Picture::touch_zone: return "touch_zone";
        case Picture::square_mask: return "square_mask";
        case Picture::circle_mask: return "circle_mask";
        case Picture::screen_mask: return "screen_mask";
        case Picture::foam_bubble: return "foam_bubble";
        case Picture::water_drop: return "water_drop";
        case Picture::polish_dust: return "polish_dust";
        case Picture::wax_spark: return "wax_spark";
        case Picture::editor_handle: return "editor_handle";
        case Picture::editor_disc: return "editor_disc";
        case Picture::progress_bar: return "progress_bar";
        case Picture::editor_digits: return "editor_digits";
    }
    // Reached by a value such as Picture{4}, which the enumeration's type can hold though no
    // member has it.
    return "placeholder";
}

}  // namespace tt
