/*
 * Decides whether the way to the next room passes through the ad video room, and settles the test
 * group that selects the video. init_ad_video rebuilds the shared AdVideoPlan; play_ad_video
 * writes the destination into it and enters either the video room or the next room. The video's
 * screen later reads its way out from the same plan.
 */
#include "services/ad_video/ad_video_plan.h"

#include "core/ads_setting.h"
#include "core/logging.h"
#include "core/remote.h"
#include "engine/game.h"
#include "platform/platform.h"
#include "progress/progress.h"
#include "scene/room_change.h"

namespace tt {
namespace {

constexpr std::string_view group_key = "advideo_group";

bool is_group(std::string_view group) { return group == "a" || group == "b"; }

std::string saved_group(Game& game) { return game.state<Progress>().game_file[group_key].text(); }

// A valid asked group wins over the saved one, and the saved one over a draw. The caller stores
// the result, so a drawn group counts as saved from then on.
std::string fixed_group(Game& game, const std::string& asked) {
    if (is_group(asked)) return asked;
    if (std::string saved = saved_group(game); is_group(saved)) return saved;
    // A draw of 51 or more gives b, 50 or less gives a.
    return game.random.between(1, 100) > 50 ? "b" : "a";
}

bool can_show_video(Game& game) {
    const AdVideoPlan& plan = game.state<AdVideoPlan>();
    Platform& platform = game.state<Platform>();
    return platform.device.is_android() && game.state<AdsSetting>().ad && plan.enabled &&
           platform.ad_video->path() != AdVideo::no_video && platform.ad_video->can_show();
}

}  // namespace

void init_ad_video(Game& game, const AdVideoSetup& setup) {
    // This replaces the whole plan and so empties next_set. A destination has to be written after
    // this call, as play_ad_video does.
    game.state<AdVideoPlan>() = {
        .enabled = setup.enable, .test_number = setup.test_number, .next_room = setup.next_room, .made = true};
    // A disabled plan still counts as made, and the saved group stays untouched.
    if (!setup.enable) return;
    const std::string group = fixed_group(game, setup.group);
    game.state<Progress>().game_file.store(group_key, group);
    log_debug(game, "Fakeshot : advideo_group : " + group);
    game.state<Platform>().ad_video->prepare(group);
}

void init_ad_video_from_remote(Game& game) {
    const Remote& remote = game.state<Remote>();
    init_ad_video(game, {.enable = remote.ad_videos_on, .test_number = remote.ad_video_test_number});
}

bool play_ad_video(Game& game, Room next_room, std::optional<int> next_set) {
    // The reference stays good across init_ad_video, which assigns to this same object.
    AdVideoPlan& plan = game.state<AdVideoPlan>();
    if (!plan.made) {
        log_debug(game, "Fakeshot : error : scr 'advideo_play' no advideo_str, creating with default values");
        init_ad_video(game);
    }
    plan.next_room = next_room;
    plan.next_set = next_set;
    if (!can_show_video(game)) {
        log_debug(game, "Fakeshot : scr 'advideo_play' : can't show vid, going to next room");
        change_room(game, next_room, next_set);
        return false;
    }
    change_room(game, Room::ad_video);
    return true;
}

std::string ad_video_group(Game& game) {
    const std::string saved = saved_group(game);
    if (is_group(saved)) return saved;
    log_debug(game, "Fakeshot : advideo_group is neither a nor b, read as a");
    return "a";
}

}  // namespace tt
