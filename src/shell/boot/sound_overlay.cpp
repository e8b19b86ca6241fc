/*
 * Keeps the name of the latest voice and the latest sound that the game reports, even while
 * `shows` is off, and draws both centred near the top of the view when it is on.
 */
#include "shell/boot/sound_overlay.h"

#include "core/text/text.h"

namespace tt {
namespace {

constexpr double overlay_depth = -1000000000;
constexpr double voice_line_y = 20;
constexpr double sound_line_y = 65;
constexpr double line_size = 28;

}  // namespace

SoundOverlay::SoundOverlay() {
    persistent = true;
    depth = overlay_depth;
}

void SoundOverlay::on_create() {
    // The handler holds a Ref and no bare pointer, so a report that comes after the overlay has
    // gone is ignored.
    game().report.connect([overlay = Ref<SoundOverlay>(this)](std::string_view kind, std::string_view name) {
        if (!overlay) return;
        if (kind == "voice") overlay->last_voice = name;
        if (kind == "sound") overlay->last_sound = name;
    });
}

void SoundOverlay::on_draw_over(Canvas& canvas) {
    if (!shows) return;
    const double middle = canvas.view().width() / 2;
    const Lettering lettering{.colour = black, .size = line_size};
    draw_text(game(), canvas, {middle, voice_line_y}, last_voice, lettering);
    draw_text(game(), canvas, {middle, sound_line_y}, last_sound, lettering);
}

std::vector<Field> SoundOverlay::fields() {
    std::vector<Field> all = Actor::fields();
    // The console's names differ from the members': "dbg" switches the display on.
    all.insert(all.end(), {{"dbg", &shows}, {"text", &last_voice}, {"snd_text", &last_sound}});
    return all;
}

}  // namespace tt
