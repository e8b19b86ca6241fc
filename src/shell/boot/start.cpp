/*
 * Runs the logo room from the first frame to the choice of the next room. Boot waits until the
 * logo animation has ended and the assets are in place, then loads the saves and, after them,
 * creates the service objects. Two timers follow in turn: service_timer_ ends in arm_exit, which
 * starts exit_timer_, and that one ends in leave. A developer skips the logo and goes through the
 * same steps at once.
 */
#include "shell/boot/start.h"

#include <fmt/core.h>

#include "core/build_flags.h"
#include "core/remote.h"
#include "core/remote_config.h"
#include "core/sound/music.h"
#include "core/touch/touch.h"
#include "hub/daily/daily.h"
#include "localisation/pack_state.h"
#include "platform/platform.h"
#include "progress/analytics.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "scene/room_change.h"
#include "services/ad_video/ad_video_plan.h"
#include "services/ads/mediation.h"
#include "services/ads/stand_ins.h"
#include "services/age_gate/age_gate.h"
#include "services/other_games/other_games.h"
#include "services/promotion/cross_promo.h"
#include "shell/boot/app_services.h"
#include "shell/boot/sound_overlay.h"

namespace tt {
namespace {

constexpr double logo_depth = -100;
constexpr double promo_control_depth = -200;
constexpr const char* first_start_marker = "first_start.txt";

constexpr double usual_wait = 10;
// A fresh install gives the services time to get their first answers.
constexpr double first_start_wait = seconds(3);

// Reads the saves and brings them up to date, each after those that it builds on.
void load_saves(Game& game) {
    log_debug(game, "startupSet");
    log_debug(game, "Current config : android");
    Settings& settings = game.state<Settings>();
    // This flag overrides the saved choices each time the saves are loaded, and vibration is
    // switched off on the device as well as in the settings.
    if (game.state<BuildFlags>().no_parents_corner) {
        settings.sound = settings.music = true;
        settings.vibration = false;
        game.state<Platform>().device.vibration().enable(false);
    }
    set_up_languages(game);
    // The results are dropped: asking for a state is what reads it, so the order of these lines is
    // the order of loading.
    game.state<Progress>();
    game.state<Daily>();
    game.state<Metrics>();
    Shop& shop = game.state<Shop>();
    if (game.state<PackState>().first_launch_after_update) shop.skip_tutorials_after_update();
}

class Boot : public Actor {
    OBJECT_TYPE(Boot, Actor, "start");

    void on_create() override {
        set_sprite(load_sprite("spr_logo", "builtin/logo.json"));
        if (game().developer) {
            start_services();
            arm_exit();
            // Replaces the wait that arm_exit has just set; arm_exit is still needed here for the
            // ad mediator.
            return exit_timer_.start(1);
        }
        // On Android the assets count as ready only when AssetsCopied arrives; elsewhere the end
        // of the logo is enough.
        assets_ready_ = !platform().device.is_android();
        listen<AssetsCopied>([this](const AssetsCopied&) { on_assets_copied(); });
        play_sound(Sound::logo_tune);
    }

    void on_animation_end() override {
        hold_last_frame();
        logo_ended_ = true;
        if (assets_ready_) game().log.trace("start: anim final");
    }

    void on_update() override {
        // Holds true on every update from then on, so start_services itself sees to it that its
        // work is done once.
        if (logo_ended_ && assets_ready_) start_services();
    }

    void on_draw(Canvas& canvas) override {
        canvas.clear(white, 1);
        // The restart at 1 happens only with more than 2 frames left, so a countdown that is
        // nearly over is not put off by each new draw.
        safe_draw_self(canvas);
        // The exit waits only for the remote values.
        if (remote().values_arrived && exit_timer_.frames_left() > 2) exit_timer_.start(1);
    }

private:
    void on_assets_copied() {
        assets_ready_ = true;
        game().log.trace("start: check_copy finall");
        // Only the marker's presence counts, not its text: it is missing on the first start and
        // found on later ones.
        if (!game().storage.exists(first_start_marker)) {
            start_optimize_ = true;
            game().storage.write(first_start_marker, "kek");
        }
    }

    void start_services() {
        if (std::exchange(services_started_, true)) return;
        game().log.trace("start: create objects");
        // Started before the check below, so that a return to this room also reaches arm_exit and
        // leaves again.
        service_timer_.start(start_optimize_ ? first_start_wait : usual_wait);
        // The dispatcher stands for the whole set made below: if it is there, the saves are loaded
        // and the others exist too.
        if (exists<TouchDispatcher>()) return;  // a developer has come back to this room
        load_saves(game());
        create<PromoControl>(off_screen, promo_control_depth);
        // The handler captures the game and not this Boot, which may be gone by the time the
        // values settle.
        state<Remote>().settled.connect([&game = game()] { init_ad_video_from_remote(game); });
        create<OtherGamesWatcher>(off_screen);
        create<RemoteConfigLoader>(off_screen);
        create<Music>(off_screen);
        create<TouchDispatcher>(off_screen);
        create<SoundOverlay>(off_screen);
        create<ResumeKeeper>(off_screen);
        create<RoomWatcher>(off_screen);
        create<AgeListener>(off_screen);
        metrics().send_prefixed("ab_test_data", {"group_data", state<Daily>().watering_group});
    }

    void end_service_wait() {
        game().log.trace("start: create objects end");
        arm_exit();
    }

    void arm_exit() {
        // With no remote values a first start waits three seconds for the services and three more
        // here; other starts wait 10 frames and 10 again. Values that arrive meanwhile cut this
        // second wait short in on_draw.
        exit_timer_.start(start_optimize_ && !remote().values_arrived ? first_start_wait : usual_wait);
        if (!exists<AdMediator>()) {
            create<AdMediator>(off_screen);
            show_ad_stand_ins(game());
        }
        game().log.trace(fmt::format("start: goto next time out = {}", exit_timer_.frames_left()));
    }

    void leave() {
        game().log.trace("start: goto next finall");
        const bool can_speak = language_is_ready(game());
        if (!can_speak && settings().has_language()) game().log.trace("quantity=0");
        if (!can_speak) settings().drop_language();
        const std::optional<Room> asked = state<BootDestination>().room;
        // Without a usable language the choice of language comes first, even if a developer asked
        // for another room.
        change_room(game(), asked && can_speak ? *asked : can_speak ? Room::menu : Room::languages);
        metrics().session_pair(Family::start, {"logo_finished"});
    }

    bool assets_ready_ = true;
    bool start_optimize_ = false;  // the first start of an Android install
    bool logo_ended_ = false;
    bool services_started_ = false;
    Timer service_timer_{this, &Boot::end_service_wait};
    Timer exit_timer_{this, &Boot::leave};
};

}  // namespace

RoomScript start_room() {
    return {.creation_code = [](Game& game) { game.create<Boot>(screen_centre, logo_depth); }};
}

}  // namespace tt
