/*
 * Runs the screen that plays another game's video and then leads on to the room held in
 * AdVideoPlan. MoviePlayer opens the video on creation and then follows its messages: ready starts
 * playback and brings the close button, end keeps the last frame and lays out the play button. A
 * press on either button, an error or a missing answer goes to leave, which reports the way out
 * and changes the room. ready_ and ending_ mark the two phases and are never true together.
 */
#include "services/ad_video/movie_player.h"

#include <algorithm>
#include <utility>

#include "core/metrics.h"
#include "core/overlays/ending_leaf.h"
#include "core/settings.h"
#include "engine/storage/ini_file.h"
#include "platform/platform.h"
#include "scene/room_change.h"
#include "services/ad_video/ad_video_plan.h"
#include "services/ads/mediation.h"

namespace tt {
namespace {

constexpr const char* advertised_picture = "adsvideo.png";
constexpr double end_screen_box = 256;  // the play button and the game's picture each fit into this square
constexpr double end_screen_margin = 10;
constexpr double scale_step = 0.1;
constexpr double corner_margin = 10;
constexpr double answer_wait = seconds(5);  // a player that neither opens nor fails is given up
constexpr double play_button_fade_in = 0.1;
constexpr double button_squeeze_depth = 0.05;
constexpr int button_squeeze_frames = 10;
constexpr double cross_disc_radius = 16;
constexpr Colour cross_disc{128, 128, 128};

constexpr double player_depth = -10;

constexpr const char* metrics_section = "fakeshot";
constexpr const char* first_view_key = "fakeshot_ab_test_first_time";

// The smaller ratio wins, so the whole sprite fits: one of 512 by 256 gets min(0.5, 1) = 0.5 and
// is drawn 256 by 128.
double fit_scale(const SpriteRef& sprite) {
    return std::min(end_screen_box / sprite->width(), end_screen_box / sprite->height());
}

}  // namespace

AdVideo& MoviePlayer::video() const { return *platform().ad_video; }

void MoviePlayer::on_create() {
    for (const auto& leaf : all<LeafTransition>()) leaf->destroy();  // it would cover the video
    if (!state<AdVideoPlan>().made) {
        log_debug(game(), "Fakeshot : error : movie_player has no advideo_str, creating with default values");
        init_ad_video(game());
    }
    begin_sound_session();
    load_pictures();
    // This comes before open_video, since a failed opening reports an exit at once and needs the
    // event name and test cell that are set here.
    report_entry();
    second_timer_.start(seconds(1));
    // Listening starts before the video is opened, so that an answer sent during the opening finds
    // its listener.
    listen<AdVideoMessage>([this](AdVideoMessage message) { on_message(message); });
    open_video();
}

void MoviePlayer::load_pictures() {
    close_picture_ = load_sprite("spr_fakeshot_video_close", "sd/video/btns/spr_video_close.png");
    play_picture_ = load_sprite("spr_fakeshot_play", "sd/video/btns/spr_play.png");
    label_picture_ = load_sprite("spr_fakeshot_ads_label", "sd/video/spr_ads_3.png");
    // With its origin at zero, the label can be placed by its top left corner, right in the corner
    // of the view.
    label_picture_->set_origin({});
    // The picture is optional. Without the file advertised_game_ stays empty, and the end screen
    // has the play button alone.
    if (const auto file = game().storage.path_of(advertised_picture); file && std::filesystem::exists(*file)) {
        advertised_game_ = game().graphics.load(*file);
    }
}

// The first word tells the group, whether this is the first session, and whether the screen is seen again.
void MoviePlayer::report_entry() {
    event_name_ = "AB_test_" + std::to_string(state<AdVideoPlan>().test_number);
    IniFile file = metrics().file();
    const bool first_view = file.flag(metrics_section, first_view_key, true);
    // The flag is cleared on the first entry, so later entries read as repeated views.
    if (first_view) file.set(metrics_section, first_view_key, 0);
    // Group b in the first session, on a repeated view, gives "fake_shot_101".
    test_cell_ = std::string("fake_shot_") + (ad_video_group(game()) == "a" ? '0' : '1') +
                 (metrics().first_session() ? '0' : '1') + (first_view ? '0' : '1');
    report({"enter"});
}

// The words are taken by value, so the test cell is put in front of a copy.
void MoviePlayer::report(EventWords words) const {
    words.insert(words.begin(), test_cell_);
    metrics().send_event(event_name_, words);
}

void MoviePlayer::open_video() {
    const std::string path = video().path();
    const bool may_open = platform().device.is_android() && path != AdVideo::no_video && video().can_show();
    if (!may_open || !video().open(path)) return leave(exit_on_error);
    // This timer covers the time from the opening to the ready message; on_ready cancels it.
    answer_timer_.start(answer_wait);
}

// Each call starts the timer for the next one. The count begins with the screen and not with the
// playback, so waiting for the video and the end screen are included.
void MoviePlayer::count_second() {
    ++seconds_;
    report({"video_sec", std::to_string(seconds_)});
    second_timer_.start(seconds(1));
}

void MoviePlayer::on_message(AdVideoMessage message) {
    switch (message) {
        case AdVideoMessage::ready: return on_ready();
        case AdVideoMessage::end: return on_end();
        case AdVideoMessage::error: return leave(exit_on_error);
    }
}

void MoviePlayer::on_ready() {
    // A repeated ready message, or one that comes after the end, must not start the video again.
    if (ready_ || ending_) return;
    answer_timer_.cancel();
    ready_ = true;
    video().start();
    if (const auto sound = video().sound(); sound && settings().sound) {
        game().report("sound", "ad_video");
        // With sound switched off, or a video without any, sound_ keeps its empty handle.
        sound_ = audio().play(sound);
        add_to_sound_session(game(), sound_);
    }
    if (exists<MovieCloseButton>()) return;
    const Rect view = fit().rect();
    // The cross stands one margin and its own full size in from the corner: with the view's right
    // edge at 1000 and a picture 40 wide, x is 1000 - 10 - 40 = 950.
    const Vec2 corner{view.right - corner_margin - close_picture_->width(),
                      view.top + corner_margin + close_picture_->height()};
    create<MovieCloseButton>(corner, depth - 1)->set_sprite(close_picture_);
    create<StillPicture>(view.top_left(), depth - 1)->set_sprite(label_picture_);
}

void MoviePlayer::on_end() {
    // This drops an end message that comes before playback, and a second one after it.
    if (!ready_) return;
    ready_ = false;
    ending_ = true;  // the surface keeps the last frame
    video().close();
    if (!exists<MoviePlayButton>()) lay_out_end_screen();
}

// The game's picture above the play button, both as large as fits, centred on the room's middle.
void MoviePlayer::lay_out_end_screen() {
    const Rect view = fit().rect();
    double button_scale = fit_scale(play_picture_);
    if (!advertised_game_) {
        create<MoviePlayButton>(screen_centre, depth - 1)->set_sprite(play_picture_);
        return;
    }
    const SpriteRef game_picture = advertised_game_;
    double picture_scale = fit_scale(game_picture);
    // The four margins are one above the picture, two between picture and button, and one below
    // the button.
    const auto total = [&] {
        return play_picture_->height() * button_scale + game_picture->height() * picture_scale + 4 * end_screen_margin;
    };
    // Both shrink by equal steps until they fit. Two squares of 256 at scale 1 need 552; in a view
    // 500 high, one step gives 500.8 and the second 449.6, which fits. A step is taken only while
    // both scales are above 0.1, so neither gets to zero.
    while (total() > view.height() && button_scale > scale_step && picture_scale > scale_step) {
        button_scale -= scale_step;
        picture_scale -= scale_step;
    }
    const double half_picture = game_picture->height() * picture_scale / 2;
    // Half the spare height goes above the block. The position is the picture's middle, hence the
    // half picture after the margin.
    const double picture_y = view.top + (view.height() - total()) / 2 + end_screen_margin + half_picture;
    const auto picture = create<StillPicture>(Vec2{screen_centre.x, picture_y}, depth - 1);
    picture->set_sprite(game_picture);
    picture->scale = uniform(picture_scale);
    const double button_y =
        picture_y + half_picture + 2 * end_screen_margin + play_picture_->height() * button_scale / 2;
    const auto button = create<MoviePlayButton>(Vec2{screen_centre.x, button_y}, depth - 1);
    button->set_sprite(play_picture_);
    button->scale = uniform(button_scale);
}

void MoviePlayer::on_update() {
    if (ready_) video().advance();
}

// The frame keeps its shape: on a screen of another shape, black borders take the rest.
void MoviePlayer::on_draw(Canvas& canvas) {
    const Rect view = canvas.view();
    // The video is asked for a picture only while it plays. Afterwards frame_ still holds the last
    // one written, and that is what the end screen shows.
    const Image* picture = ready_ ? video().picture() : nullptr;
    if (picture && !frame_) frame_ = game().graphics.make_surface(Vec2(picture->width, picture->height), 1);
    if (picture) game().graphics.write(frame_, *picture);
    // Until the first picture arrives there is no surface, and nothing is drawn, not even the
    // black.
    if (!frame_ || (!ready_ && !ending_)) return;
    canvas.fill_rect(view, {.colour = black});
    // A frame of 1920 by 1080 in a view of 1024 by 768 is scaled by min(0.533, 0.711), so it
    // becomes 1024 by 576 with black bars of 96 above and below.
    const double fitted = std::min(view.width() / frame_.size().x, view.height() / frame_.size().y);
    canvas.draw(frame_, view.centre() - frame_.size() * fitted / 2, {.scale = uniform(fitted)});
}

void MoviePlayer::leave(std::string way) {
    // Buttons, the answer timer and error messages can all get here. Only the first call counts,
    // or there would be two exit reports and two room changes.
    if (std::exchange(left_, true)) return;
    destroy();
    // After a normal end ready_ is already false, because on_end closed the video; this keeps it
    // from being closed twice.
    if (ready_) video().close();
    audio().stop(sound_);
    report({"exit", way, seconds_});
    // An exit by error does not count as an ad the child has seen, so it leaves the interstitial
    // cooldown alone.
    if (way != exit_on_error) {
        if (const auto ads = find<AdMediator>()) ads->start_cooldown();
    }
    if (!exists<LeafTransition>()) LeafTransition::ensure(game())->set_frame(LeafTransition::frames_to_cover);
    const AdVideoPlan& plan = state<AdVideoPlan>();
    change_room(game(), plan.next_room, plan.next_set);
}

RoomScript ad_video_room() {
    return {.creation_code = [](Game& game) { game.create<MoviePlayer>(screen_centre, player_depth); }};
}

MovieButton::MovieButton() {
    squeeze_frames = button_squeeze_frames;
    squeeze_depth = button_squeeze_depth;
    snap_to_view_edge = false;
}

void MovieButton::on_click() {
    // A press that comes when the player is already gone does nothing.
    if (const auto player = find<MoviePlayer>()) player->leave(event_type_for_metrics);
}

MoviePlayButton::MoviePlayButton() {
    event_type_for_metrics = "exit_play_now";
    alpha = 0;
}

void MoviePlayButton::on_update() {
    // From 0 the button becomes opaque in about ten updates. The base update still has to run
    // after this, as this method overrides it.
    alpha = std::min(1.0, alpha + play_button_fade_in);
    MovieButton::on_update();
}

void MovieCloseButton::on_draw(Canvas& canvas) {
    // The disc is drawn first so that it lies behind the cross.
    canvas.fill_circle(position, cross_disc_radius, {.colour = cross_disc});
    safe_draw_self(canvas);
}

}  // namespace tt
