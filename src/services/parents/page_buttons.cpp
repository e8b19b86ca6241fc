/*
 * Holds the buttons of the parents' page: the legal links, the way into the game and the link to
 * the developer's other games. Each makes its caption in the current language when created and
 * owns the resulting sprite. A legal link may put the parental gate in front of its page, while
 * the other two act on the click directly.
 */
#include "services/parents/page_buttons.h"

#include "core/ads_setting.h"
#include "core/text/text.h"
#include "localisation/language_room.h"
#include "localisation/languages.h"
#include "platform/platform.h"
#include "progress/progress.h"
#include "scene/room_change.h"
#include "services/parents/gate.h"

namespace tt {
namespace {

constexpr double link_size = 20;
constexpr double link_width = 400;
constexpr Vec2 link_reach{16, 14};  // beyond its small letters
constexpr double gate_depth = -105;

constexpr Colour caption_colour{173, 78, 13};

constexpr double play_scale = 0.7;
constexpr double play_size = 35;
constexpr Vec2 play_box{236, 70};
constexpr Colour play_outline{255, 221, 120};
constexpr int numbers_progress_for_dance = 21;

constexpr double games_size = 27;
constexpr Vec2 games_box{117, 74};
constexpr Vec2 games_offset{-22, 0};

}  // namespace

void LegalLink::on_create() {
    snap_to_view_edge = false;
    clicks_aloud = true;
    colour = text_brown;
    // The button shows this sprite as its own picture, so the member has to keep it alive as long
    // as the button.
    caption_ = text_to_sprite(game(), url_text(page_, settings().language), link_size, TextStyle::link, link_width);
    set_sprite(caption_);
}

// The reach is added on both sides: a caption of 100 by 20 can be pressed within 132 by 48.
std::optional<Rect> LegalLink::box() const { return Rect::around(position, size() + link_reach * 2); }

void LegalLink::on_click() {
    // The order matters: a click while a gate is up does nothing, a click after the first visit
    // opens the page, and what remains creates a gate that opens the page when passed.
    if (exists<ParentalGate>()) return;
    if (!state<FirstChoice>().parental_first_enter) return open_page();
    create<ParentalGate>(screen_centre, gate_depth, then(&LegalLink::open_page));
}

void LegalLink::open_page() {
    const std::string& code = settings().language;
    page_ == LegalPage::terms ? platform().links.open_terms(code) : platform().links.open_privacy(code);
}

void PlayNowButton::on_create() {
    snap_to_view_edge = false;
    clicks_aloud = true;
    set_sprite(picture(Picture::blank_button));
    scale = uniform(play_scale);
    caption_ = fitted_text(game(), _all_text(Phrase::play_now, settings().language), play_size, TextStyle::caption,
                           play_box.x, play_box.y);
}

void PlayNowButton::on_click() {
    const Progress& progress = state<Progress>();
    // Both tracks must be done: numbers at 21 or more, and counting at its full number of levels.
    // Falling short in either leads to the menu.
    const bool has_finished = progress.progress(Track::numbers) >= numbers_progress_for_dance &&
                              progress.progress(Track::counting) >= std::ssize(progress.levels(Track::counting));
    change_room(game(), has_finished ? Room::dance_picker : Room::menu);
}

void PlayNowButton::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    // Dividing by the resting scale leaves the caption at its fitted size: 0.7 / 0.7 is 1 at rest,
    // and a button squeezed to 0.63 draws it at 0.9.
    draw_outlined(canvas, caption_, position, play_outline, {.scale = scale / play_scale, .colour = caption_colour});
}

void OurGamesButton::on_create() {
    // Returns before any picture or caption is made, as there would be no page to open.
    if (!platform().links.has_developer_page()) return destroy();
    snap_to_view_edge = false;
    set_sprites(slot("spr_otherg_up"), slot("spr_otherg_down"));
    set_caption(settings().language);
}

void OurGamesButton::on_update() {
    Base::on_update();
    // Checked at every update, so the button also goes if ads are turned off while the page is
    // open.
    if (!state<AdsSetting>().ad) destroy();
}

void OurGamesButton::on_click() {
    if (!platform().device.is_ios()) metrics().send_event("parent_corner", {"parent_corner", "other_game"});
    platform().links.open_developer_page();
}

// Lets a developer see whether the caption fits in every language.
void OurGamesButton::on_key(std::string_view key) {
    if (key != "left") return;
    const auto shown = std::ranges::find(language_codes, language_);
    // The distance to the end is 1 at the last language and 0 for a code that is not in the list;
    // both wrap to the first. A larger distance steps to the next one.
    set_caption(language_codes.end() - shown > 1 ? *std::next(shown) : language_codes.front());
}

void OurGamesButton::set_caption(std::string_view language) {
    language_ = language;
    caption_ = fitted_text(game(), _all_text(Phrase::other_games, language), games_size, TextStyle::plain, games_box.x,
                           games_box.y);
}

void OurGamesButton::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    canvas.draw(caption_, position + games_offset, {.colour = caption_colour});
}

}  // namespace tt
