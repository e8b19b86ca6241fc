/*
 * Slides up a plate of other games, scrolls it and closes it again. The plate takes its games from
 * the library and creates a PlateGame for each usable picture; one moving edge, cut_top_, clips
 * plate and games alike while it opens or closes. A finger pressed on a game is also handed to the
 * plate, so the same touch can scroll or tap. A tap opens the store page and starts a repeated
 * test for the install, after which the plate goes and the button reopens it or goes too.
 */
#include "services/other_games/games_plate.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/text/text.h"
#include "localisation/no_internet.h"
#include "platform/platform.h"
#include "services/other_games/icon_column.h"
#include "services/other_games/other_games.h"

namespace tt {
namespace {

constexpr const char* plate_file = "sd/menu_assets/brisset/plate.png";
constexpr const char* frame_file = "sd/menu_assets/brisset/frame.png";
constexpr int games_shown_whole = 3;
constexpr double top_speed = 15;
constexpr double auto_scroll = -2;  // upward
constexpr double top_of_missing_button = 390;
constexpr double game_clip_below_cut = 17;
constexpr double notice_depth = -200;
// The plate keeps the roundness of its top when shortened: only what lies below is squeezed.
constexpr double plate_cap = 40;

// Slow at both ends and fastest half-way: from about 1.5 to 15 units a frame.
double edge_speed(double open_share) { return top_speed * std::sin(0.1 + open_share * (pi - 0.2)); }

GamesLibrary& library(const Instance& instance) { return *instance.state<OtherGames>().library; }

}  // namespace

GamesPlate::GamesPlate(bool at_once) : at_once_(at_once) { hears_every_finger = true; }

void GamesPlate::on_create() {
    art_ = load_sprite("spr_brisset_panel", plate_file);
    touch_enabled = false;
    build_games();
    // With no game to show, build_games has already destroyed the plate.
    if (!alive()) return;
    if (at_once_) return finish_opening();
    open();
}

void GamesPlate::on_destroy() {
    for (const auto& game : games_) game->destroy();
}

Rect GamesPlate::plate() const {
    // The position is the middle of the bottom edge, so a smaller scale.y lowers the top and
    // leaves the bottom in place.
    const Vec2 size = art_ ? art_->size() * Vec2{1, scale.y} : Vec2{};
    return {position.x - size.x / 2, position.y - size.y, position.x + size.x / 2, position.y};
}

void GamesPlate::build_games() {
    const int count = library(*this).count();
    if (count < games_shown_whole && art_) {
        // Each game short of three takes one icon and one gap off the height; for a single game
        // that is two of each. This must come before plate() is read below, since the edge and the
        // icons are placed from it.
        scale.y = (art_->height() - (games_shown_whole - count) * (icon_size + icon_gap)) / art_->height();
    }
    const Rect area = plate();
    cut_top_ = at_once_ ? area.top - edge : area.bottom - start_below_top;
    const Rect cut_out{area.left, cut_top_ + game_clip_below_cut, area.right, area.bottom + edge};
    double y = area.top + icon_first_from_top;
    for (int index = 0; index < count; ++index) {
        std::optional<OtherGame> other = library(*this).next();
        if (!other) continue;
        OwnedSprite picture = game().graphics.load(other->picture);
        if (!picture) {
            game().log.warning("brisset: no picture " + other->picture.string());
            continue;
        }
        // The smaller ratio fits the whole picture in the icon square without distortion: with a
        // side of 100, a picture 200 wide and 400 high gets 0.25 and becomes 50 by 100.
        const double fit = std::min(icon_size / picture->height(), icon_size / picture->width());
        const double half_height = picture->height() * fit / 2;
        // Counted from the games kept, so a missing picture leaves no hole in the numbers.
        const int number = static_cast<int>(games_.size()) + 1;
        games_.push_back(create<PlateGame>({position.x, y + half_height}, depth - 1, std::move(*other),
                                           std::move(picture), fit, number, cut_out));
        y += 2 * half_height + icon_gap;
    }
    if (games_.empty()) {
        game().log.warning("brisset: no game to show");
        destroy();
    }
}

void GamesPlate::open() {
    // The sound belongs to the change of direction, not to a repeated call. cut_top_ is left
    // alone, so a plate caught closing turns back from where it is.
    if (!opening_) play_sound(Sound::games_plate_opens);
    opening_ = true;
    closing_ = false;
}

void GamesPlate::close() {
    if (!closing_) play_sound(Sound::games_plate_closes);
    opening_ = false;
    closing_ = true;
    touch_enabled = false;
    held_finger_ = no_finger;
}

void GamesPlate::finish_opening() {
    opening_ = false;
    touch_enabled = true;
    arm_closing();
}

void GamesPlate::hold(int finger) {
    held_finger_ = finger;
    // Needs held_finger_ set first. It is the starting point from which the first scroll measures
    // the finger's travel.
    finger_was_at_ = finger_y();
    close_timer_.cancel();
}

double GamesPlate::finger_y() const { return game().input.finger(held_finger_).position.y; }

void GamesPlate::on_update() {
    if (is_moving()) move_edge();
    // move_edge may have destroyed the plate. Three games or fewer fit whole and stay still.
    if (alive() && games_.size() > games_shown_whole) scroll();
}

void GamesPlate::move_edge() {
    const Rect area = plate();
    const double open_top = area.top - edge;
    const double bottom = area.bottom + edge;
    // The share shown is 0 with the edge at the bottom and 1 at the top; half open gives the full
    // 15 units a frame.
    const double speed = edge_speed((bottom - cut_top_) / (bottom - open_top));
    cut_top_ = opening_ ? std::max(cut_top_ - speed, open_top) : std::min(cut_top_ + speed, bottom);
    for (const auto& game : games_) game->set_cut_out_top(cut_top_ + game_clip_below_cut);
    if (opening_ && equal(cut_top_, open_top)) finish_opening();
    if (closing_ && at_least(cut_top_, area.bottom - start_below_top)) destroy();
}

void GamesPlate::scroll() {
    const double distance = is_held() ? finger_y() - finger_was_at_ : auto_scroll;
    if (is_held()) finger_was_at_ = finger_y();
    std::vector<ColumnIcon> column;
    for (const auto& game : games_) column.push_back({game->position.y, game->size().y});
    IconColumn{.window_top = plate().top, .window_bottom = button_top(), .gap = icon_gap}.scroll(column, distance);
    // Written back by index, so the column must keep the order of games_.
    for (std::size_t index = 0; index < games_.size(); ++index) games_[index]->position.y = column[index].y;
}

double GamesPlate::button_top() const {
    const auto button = find<OtherGamesButton>();
    const std::optional<Rect> area = button ? button->box() : std::nullopt;
    return area ? area->top : top_of_missing_button;
}

void GamesPlate::on_press() {
    if (!is_held()) hold(holding_finger);
}

void GamesPlate::on_global_release() {
    // Releases of other fingers arrive here too; only that of the holding finger ends the hold.
    if (!is_held() || !game().input.finger(held_finger_).released) return;
    held_finger_ = no_finger;
    arm_closing();
}

// A press anywhere but on the plate and the button closes it.
void GamesPlate::on_global_press() {
    if (is_open() && !is_held() && !press_area().contains(finger_at)) close();
}

Rect GamesPlate::press_area() const {
    const auto button = find<OtherGamesButton>();
    const std::optional<Rect> area = button ? button->box() : std::nullopt;
    // Without a button the plate alone counts; with one, the area has the button's width and runs
    // from the plate's top to the button's bottom.
    if (!area) return plate();
    return {area->left, plate().top, area->right, area->bottom};
}

void GamesPlate::close_if_idle() {
    if (is_open() && !is_held()) close();
}

void GamesPlate::on_draw(Canvas& canvas) {
    if (!is_moving()) return draw_plate(canvas);
    const Rect area = plate();
    const auto clipped =
        canvas.with(SoftClip{{area.left - edge, cut_top_, area.right + edge, area.bottom + edge}, edge});
    draw_plate(canvas);
}

void GamesPlate::draw_plate(Canvas& canvas) const {
    if (!art_) return;
    const Rect area = plate();
    // The top 40 units are drawn at full size and the rest is squeezed: a picture 400 high on a
    // plate 220 high has 360 units drawn into 180, a scale of 0.5.
    const double cap = std::min(plate_cap, area.height());
    canvas.draw_part(art_, {0, 0, art_->width(), cap}, area.top_left());
    const double rest = art_->height() - cap;
    canvas.draw_part(art_, {0, cap, art_->width(), art_->height()}, {area.left, area.top + cap},
                     {.scale = {1, (area.height() - cap) / rest}});
}

PlateGame::PlateGame(OtherGame game, OwnedSprite picture, double picture_scale, int number, Rect cut_out)
    : game_(std::move(game)), picture_(std::move(picture)), number_(number), cut_out_(cut_out) {
    scale = uniform(picture_scale);
}

void PlateGame::on_create() {
    set_sprite(picture_);
    frame_ = load_sprite("spr_brisset_game_outline", frame_file);
    // The frame gets its own scale, so that it stands frame_margin outside the picture on each
    // side whatever the picture's size.
    if (frame_) frame_scale_ = (size() + uniform(2 * frame_margin)) / frame_->size();
}

void PlateGame::on_press() {
    const auto plate = find<GamesPlate>();
    const auto games = all<PlateGame>();
    if (!plate || !plate->is_open() || std::ranges::any_of(games, [](const auto& game) { return game->held(); })) {
        return;
    }
    held_ = true;
    pressed_at_ = finger_at;
    plate->hold(holding_finger);
}

void PlateGame::on_global_release() {
    if (!std::exchange(held_, false)) return;
    const Rect area = *box();
    const bool over = at_least(finger_at.x, cut_out_.left) && at_most(finger_at.x, cut_out_.right) &&
                      at_least(finger_at.y, area.top) && at_most(finger_at.y, area.bottom);
    // The game scrolls along under the finger, so being over it is no proof of a tap; the distance
    // from the press tells the two apart.
    if (over && distance(finger_at, pressed_at_) < tap_reach) click();
}

void PlateGame::click() {
    if (!platform().device.online()) {
        // Offline no page is opened, so no watch for the install is started either.
        create<NoNetworkNotice>(NoNetworkNotice::usual_place, notice_depth);
        return;
    }
    game().log.trace(fmt::format("brisset: {} {}", game_.bundle, game_.link));
    platform().links.open(game_.link);
    opened_ = true;
    install_timer_.start(install_check);
}

// Once the game is on the machine it leaves the plate, which comes back without it, or the button goes.
void PlateGame::check_installed() {
    if (!opened_) return;
    if (!platform().device.host().is_installed(game_.bundle)) return install_timer_.start(install_check);
    destroy_all<GamesPlate>();
    const auto button = find<OtherGamesButton>();
    // The count leaves out installed games, so above zero means others remain to be shown.
    if (library(*this).count() > 0) {
        if (button) button->reopen_plate();
        return;
    }
    if (button) button->destroy();
    if (const auto watcher = find<OtherGamesWatcher>()) watcher->poll_later();
}

void PlateGame::on_draw(Canvas& canvas) {
    const auto clipped = canvas.with(Clip{cut_out_});
    safe_draw_self(canvas);
    canvas.draw(frame_, position, {.scale = frame_scale_});
    if (game().developer_aids()) draw_text(game(), canvas, position, std::to_string(number_), {.colour = black});
}

}  // namespace tt
