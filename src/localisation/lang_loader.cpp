/*
 * Runs the room where a language is chosen and its pack fetched. It is either offering flags or
 * waiting for a download, and loading tells which. A chosen flag goes through choose to request,
 * whose answer leads to the menu, to the waiting scene or back to the flags; while it waits, pack
 * messages reach hear, which moves the bar or ends the wait. pending_loc_ names the language asked
 * for throughout, since the messages do not.
 */
#include "localisation/lang_loader.h"

#include "core/ads_setting.h"
#include "core/utilities.h"
#include "localisation/lang_button.h"
#include "localisation/language_room.h"
#include "localisation/languages.h"
#include "localisation/no_internet.h"
#include "localisation/pack_state.h"
#include "localisation/waiting/wait_scene.h"
#include "platform/platform.h"
#include "scene/room_change.h"

namespace tt {
namespace {

constexpr Rect grid_area{0, 90, 1024, 512};
constexpr int grid_side = 4;
constexpr double flag_depth = -10;
constexpr double popup_in_front = -101;
constexpr double popup_behind_home = -30;
// Beside a waiting scene the bar keeps to the lower right corner.
constexpr double corner_bar_x = 820;
constexpr double corner_bar_margin = 62;

}  // namespace

std::string download_time_bucket(double milliseconds) {
    // Rounding comes first, so no time falls between two buckets: 12.6 seconds becomes 13 and
    // lands in "13-16", and 20.4 still counts as "17-20". Times under a second are raised to "1".
    const double whole_seconds = round_even(milliseconds / 1000);
    if (whole_seconds > 20) return "20+";
    if (whole_seconds >= 17) return "17-20";
    if (whole_seconds >= 13) return "13-16";
    if (whole_seconds >= 10) return "10-12";
    return to_text(clamp(whole_seconds, 1, 9));
}

LanguageChooser::LanguageChooser() {
    depth = 1;
    track_back_key = true;
}

void LanguageChooser::on_create() {
    online_ = platform().device.online();
    // Kept from the start because on_room_start may clear the setting, and leave still has to know
    // whether there was a language on arrival.
    had_language_ = settings().has_language();
    listen<PackMessage>([this](const PackMessage& message) { hear(message); });
}

void LanguageChooser::on_room_start() {
    birdsong_ = play_sound(Sound::meadow, {.loop = true});
    poll_timer_.start(seconds(2));
    if (!settings().has_language() || language_is_ready(game())) return offer_flags();

    // The chosen language has lost its pack. The setting stays cleared until the pack is there
    // again and take_installed_pack or complete chooses it anew.
    const std::string lost = std::exchange(settings().language, std::string(Settings::no_language));
    online_ ? request(lost) : offer_flags();
}

void LanguageChooser::on_draw(Canvas& canvas) {
    if (!loading) return;
    const SpriteRef frame = picture(Picture::download_bar);
    const SpriteRef fill = picture(Picture::progress_bar);
    // An unknown size of zero shows an empty bar instead of dividing by it.
    const double share = file_size_pending_ > 0 ? static_cast<double>(file_size_ready_) / file_size_pending_ : 0;
    canvas.draw(frame, bar_place_);
    canvas.draw_part(fill, Rect::at({}, fill->size() * Vec2{share, 1}), bar_place_ - frame->size() / 2, {.frame = 1});
}

void LanguageChooser::offer_flags() {
    remove_wait_scene(game());
    loading = false;
    if (exists<FlagButton>()) return;

    const std::vector<Vec2> cells = pos_in_rect(grid_area, grid_side, grid_side, GridOrder::by_column);
    const std::vector<std::string> codes = languages_in_order();
    // The grid has sixteen cells, so the list of languages must not grow longer than that.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const Ref<FlagButton> button = create<FlagButton>(cells[i], flag_depth, codes[i]);
        button->online = online_;
        button->blink = i == 0 && !settings().has_language();
        button->when_clicked = then([this, code = codes[i]] { choose(code); });
    }
}

// The likeliest choice comes first, then what needs no download.
std::vector<std::string> LanguageChooser::languages_in_order() const {
    std::vector<std::string> codes;
    const auto add = [&](std::string_view code) {
        // Unknown codes and repeats are dropped, so the loops below can add whole lists and the
        // first mention decides the place. With b chosen, a and b ready, and a, b, c known, the
        // order is b, a, c.
        if (index_in(language_codes, code) >= 0 && index_in(codes, code) < 0) codes.emplace_back(code);
    };
    if (settings().has_language()) {
        add(settings().language);
    } else {
        const std::string device_language = platform().device.language();
        game().log.trace("device language: " + device_language);
        add(settings().saved_language());
        add(is_pack_code(device_language) ? device_language : english);
    }
    for (const std::string_view code : language_codes) {
        if (state<PackState>().can_speak(code)) add(code);
    }
    for (const std::string_view code : language_codes) add(code);
    return codes;
}

void LanguageChooser::choose(const std::string& code) {
    if (needs_no_pack(code)) return choose_english();
    // Asks the device afresh, as online_ may be out of date since the last poll. A language that
    // can already be spoken goes on without a network.
    if (!platform().device.online() && !state<PackState>().can_speak(code)) return warn_offline(popup_in_front);
    request(code);
}

void LanguageChooser::choose_english() {
    settings().choose_language(std::string(english));
    report(english);
    set_user_type(game(), UserType::chose_english);
    leave();
}

// Takes its own copy of the code, since the caller's string may live in the click handler of a
// flag that is destroyed below.
void LanguageChooser::request(std::string code) {
    pending_loc_ = std::move(code);
    const PackAnswer answer = packs().start_download(pending_loc_);
    destroy_all<FlagButton>();
    if (answer.result == PackAnswer::Result::ready) return take_installed_pack();

    // Any answer but these two brings the flags back, or a first run would have no way out.
    answer.result == PackAnswer::Result::start ? begin_waiting(answer.size) : offer_flags();
    if (!platform().device.online()) warn_offline(popup_behind_home);
}

void LanguageChooser::take_installed_pack() {
    state<PackState>().mark_ready(pending_loc_);
    settings().language = pending_loc_;  // first, since this way out does not count as a launch
    settings().choose_language(pending_loc_);
    report(pending_loc_);
    change_room(game(), Room::menu);
}

void LanguageChooser::begin_waiting(std::size_t size) {
    loading = true;
    download_start_time_ = game().clock.milliseconds();
    file_size_pending_ = size;
    file_size_ready_ = 0;
    const auto scene = static_cast<WaitScene>(remote().waiting_game);
    const bool has_scene = build_wait_scene(game(), scene);
    // Without a waiting scene the bar has the screen to itself and stands in the middle.
    bar_place_ = has_scene ? Vec2{corner_bar_x, fit().view_y2 - corner_bar_margin} : screen_centre;
}

void LanguageChooser::hear(const PackMessage& message) {
    switch (message.status) {
        case PackMessage::Status::download:
            file_size_pending_ = message.total_size;
            file_size_ready_ = message.downloaded_size;
            return;
        case PackMessage::Status::complete: return complete();
        case PackMessage::Status::error: return fail();
        // Only recorded here, because cancel itself brings the flags back.
        case PackMessage::Status::cancel: return set_user_type(game(), UserType::download_failed);
    }
}

void LanguageChooser::complete() {
    // The message names no language, and may be a late one about a download that was cancelled.
    if (!packs().has_pack(pending_loc_)) return;
    state<PackState>().mark_ready(pending_loc_);
    settings().choose_language(pending_loc_);
    loading = false;

    report_download();
    set_user_type(game(), UserType::download_completed);
    leave();
}

void LanguageChooser::fail() {
    create<NoNetworkNotice>(screen_centre, popup_in_front);
    offer_flags();
    set_user_type(game(), UserType::download_failed);
}

void LanguageChooser::cancel() {
    if (loading) packs().cancel_download();
    offer_flags();
}

// Until a language is ready and no download runs, going home acts as a cancel: it stops the
// download, shows the flags and stays in the room.
bool LanguageChooser::may_go_home() {
    if (!loading && language_is_ready(game())) return true;
    cancel();
    return false;
}

void LanguageChooser::leave() {
    // All four must hold for the parents' room: it is switched on remotely, this is at most the
    // first launch, the ad setting is on, and no language was set on arrival.
    const bool to_parents =
        remote().parents_corner_on && settings().launch_count <= 1 && state<AdsSetting>().ad && !had_language_;
    if (to_parents) state<FirstChoice>().parental_first_enter = true;
    change_room(game(), to_parents ? Room::parents : Room::menu);
}

void LanguageChooser::warn_offline(double popup_depth) {
    create<NoNetworkNotice>(NoNetworkNotice::usual_place, popup_depth);
    // Gives the notice a second before the next poll, which takes it away if the network is back.
    poll_timer_.start(seconds(1));
}

void LanguageChooser::poll_network() {
    online_ = platform().device.online();
    // Flags already on the screen change between full colour and grey at their next drawing.
    each<FlagButton>([this](FlagButton& button) { button.online = online_; });
    if (online_) destroy_all<NoNetworkNotice>();
    poll_timer_.start(seconds(1));
}

void LanguageChooser::report(const EventWord& choice) const {
    metrics().session_pair(Family::start, {"language_selection", choice});
}

void LanguageChooser::report_download() const {
    // A download of 14200 milliseconds is reported as "sec_13-16".
    const std::string time = "sec_" + download_time_bucket(game().clock.milliseconds() - download_start_time_);
    const auto send = [&](std::string_view event) {
        metrics().send_prefixed(event, {"language_selection", pending_loc_});
        metrics().send_prefixed(event, {"language_selection", "time_success_load", time});
    };
    // A first session sends both events, so the all-session figures include it.
    if (metrics().first_session()) send("start_1st_session");
    send("start_all_session");
}

LanguagePacks& LanguageChooser::packs() const { return *platform().language_packs; }

}  // namespace tt
