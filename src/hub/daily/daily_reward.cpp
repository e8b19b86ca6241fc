/*
 * Runs the room where the child collects the day's nuts. The steps are chained by callbacks and
 * timers: the chest's opening enables the button, the click sends the nuts flying, their landing
 * records the claim, and after a short hold the chest closes and the room is left. The streak day
 * is read once at the start, and the nut count, the streak bar and the record all use that value.
 * A snapshot of the menu, taken just before the change of room, serves as the backdrop.
 */
#include "hub/daily/daily_reward.h"

#include <fmt/core.h>

#include "core/buttons/buttons.h"
#include "core/overlays/tap_blocker.h"
#include "core/scenery/animations.h"
#include "core/text/text.h"
#include "hub/daily/daily.h"
#include "hub/daily/streak_bar.h"
#include "hub/nuts/flying_nuts.h"
#include "hub/nuts/indicator.h"
#include "hub/popping.h"
#include "progress/shop_visit.h"
#include "scene/asset_table.h"
#include "scene/pause.h"
#include "scene/room_change.h"

namespace tt {
namespace {

constexpr std::string_view asset_list = "rm_daily_reward";

constexpr Vec2 streak_place{512, 35};
constexpr Vec2 button_place{512, 444};
constexpr Vec2 counter_place{974, 10};
constexpr Vec2 nut_place{500, 190};
constexpr double veil_darkness = 0.5;
constexpr double leave_delay = 2;
constexpr double count_hold = seconds(1);  // the counter shows the new count before all goes

constexpr const char* menu_scenery = "spr_menuback";
constexpr const char* menu_scenery_file = "sd/menu_assets/spr_menuback.png";

constexpr double caption_size = 80;
constexpr Vec2 caption_box{659, 110};
constexpr Vec2 caption_offset{0, -18};
constexpr Vec2 caption_shadow{4, 4};

// Carries the menu's picture across the change of room.
struct MenuPicture {
    OwnedSprite daily_reward_background;
};

class RewardChest : public Actor {
    OBJECT_TYPE(RewardChest, Actor, "daily_reward_box");

    void on_create() override {
        set_sprite(slot("spr_daily_reward_box"));
        dress_squirrel(*this);
        caption_ = render_caption();
        attach("text", caption_, {1, 1}, caption_offset);
        play("1open");
        play_sound(Streamed::chest_opens);
    }

    void on_animation_end() override {
        if (animation() == "1open") {
            play("idle");
            when_open();
        } else if (animation() == "yclose") {
            destroy();
            when_closed();
        }
    }

    void close() { play("yclose"); }

    Callback when_open;
    Callback when_closed;

private:
    OwnedSprite render_caption() const {
        const OwnedSprite text =
            fitted_text(game(), "Keep it up!", caption_size, TextStyle::plain, caption_box.x, caption_box.y);
        if (!text) return {};
        // The sheet is larger than the text by the shadow's offset: text of 200 by 50 gets 204 by
        // 54, with its centre at 100, 25 and the shadow's at 104, 29, so neither is cut off.
        Surface sheet = game().graphics.make_surface(text->size() + caption_shadow);
        {
            Canvas& canvas = game().graphics.canvas();
            // Drawing goes to the sheet while `painting` lives; the block ends it before the sheet
            // is made into a sprite.
            const auto painting = canvas.onto(sheet);
            canvas.draw(text, text->size() / 2 + caption_shadow, {.colour = {128, 128, 128}});
            canvas.draw(text, text->size() / 2, {.colour = {255, 255, 0}});
        }
        return game().graphics.make_sprite(sheet);
    }

    OwnedSprite caption_;
};

class ClaimButton : public PictureButton {
    OBJECT_TYPE(ClaimButton, PictureButton, "daily_reward_grab_btn");

    void on_create() override {
        set_sprites(slot("spr_grab_btn"), slot("spr_grab_btn_pressed"));
        // It starts to pop in at once but stays deaf until the chest has opened.
        snap_to_view_edge = touch_enabled = false;
        alpha = 0;
    }

    void on_update() override {
        PictureButton::on_update();
        pop_in_or_out(*this, clicked_);
    }

    void on_click() override {
        // Turned off first, so a second tap cannot send the nuts again.
        touch_enabled = false;
        clicked_ = true;
        when_clicked();
    }

private:
    bool clicked_ = false;
};

// A chest opens, the child presses the button under it, and the day's nuts fly into the counter.
class DailyRewardScreen : public Actor {
    OBJECT_TYPE(DailyRewardScreen, Actor, "daily_reward_control");

    void on_create() override {
        load_resources(game(), asset_list);  // a visit from the paused menu loads nothing
        streak_ = state<Daily>().next_streak_day();
        nut_count_ = nuts_paid_on(remote(), streak_);
        log_debug(game(), fmt::format("daily reward: day {}, {} nuts", streak_, nut_count_));
        build_screen();

        // Lines 2 and 3 welcome the child back.
        const int line = settings().launch_count > 1 ? random().between(1, 4) : random().pick({1, 4});
        play_voice("gm_enter_line_" + to_text(line));
        idle_hint_timer.start(help_timer);  // on every day, since only the grab button leaves
    }

    void on_idle() override {
        show_tap_hand(button_place);
        // The timer is started again after each hint, so the hand keeps coming back until
        // send_nuts() stops the hints.
        idle_hint_timer.start(help_timer);
    }

    void on_destroy() override {
        for (const resource_request& file : state<AssetTable>().add_loaded_resources(asset_list, {})) {
            state<Sprites>().release(file.slot);
        }
    }

private:
    void build_screen() {
        build_backdrop();
        // Larger depths lie further back: the scenery at 20, then the veil, the chest, the bar
        // with the button, and the counter in front at 8.
        veil_ = create<TapBlocker>(screen_centre, 11);
        veil_->fade_max = veil_darkness;
        veil_->touch_enabled = false;

        box_ = create<RewardChest>(screen_centre, 10);
        box_->when_open = then([this] { button_->touch_enabled = true; });
        box_->when_closed = then([this] { leave_timer_.start(leave_delay); });
        streak_bar_ = create<StreakBar>(streak_place, 9, streak_);
        button_ = create<ClaimButton>(button_place, 9);
        button_->when_clicked = then(&DailyRewardScreen::send_nuts);
        counter_ = create<RewardNutCounter>(counter_place, 8);
    }

    // Entered other than from the menu, the chest stands in the menu's scenery all the same, never on black.
    void build_backdrop() {
        // Taking the picture out leaves its place empty, so a later entry from elsewhere cannot
        // show an old snapshot and falls back to the scenery.
        background_ = std::exchange(state<MenuPicture>().daily_reward_background, {});
        if (background_) {
            create<Backdrop>(screen_centre, 20, SpriteRef{}, background_);
        } else {
            create<Backdrop>(screen_centre, 20, load_sprite(menu_scenery, menu_scenery_file));
        }
    }

    void send_nuts() {
        stop_hints();
        state<Shop>().nuts_source = "daily_reward";
        create<FlyingNut>(
            nut_place, {},
            NutFlight{
                .nuts_count = nut_count_, .limit = NutLimit::ignored, .when_landed = then(&DailyRewardScreen::claim)});
    }

    void claim() {
        // Recorded only once the nuts have landed. The reward is no longer due after this, so a
        // second claim would change nothing in the save.
        state<Daily>().record_claim(streak_);
        streak_bar_->take_today();
        close_timer_.start(count_hold);
    }

    void close() {
        // The end of the chest's closing animation starts `leave_timer_`; the bar, the veil and
        // the counter go in the meantime, and nothing here waits for them.
        box_->close();
        streak_bar_->leave();
        veil_->fade = true;
        counter_->pop_out();
    }

    void leave() {
        // With a paused room behind it the screen removes itself and goes back there; without one
        // it has nothing to go back to and opens the menu.
        const auto paused = find<RoomPause>();
        if (!paused) return change_room(game(), Room::menu);
        destroy();
        paused->go_back();
    }

    int streak_ = 1;
    int nut_count_ = 1;
    OwnedSprite background_;
    Ref<TapBlocker> veil_;
    Ref<RewardChest> box_;
    Ref<StreakBar> streak_bar_;
    Ref<ClaimButton> button_;
    Ref<RewardNutCounter> counter_;
    Timer close_timer_{this, &DailyRewardScreen::close};
    Timer leave_timer_{this, &DailyRewardScreen::leave};
};

}  // namespace

void open_daily_reward(Game& game) {
    // The snapshot comes first, while the menu is still what is on the screen.
    game.state<MenuPicture>().daily_reward_background = game.graphics.snapshot();
    // begin_hub_visit() puts this into its last-activity event.
    game.state<ShopVisit>().shop_enter_last_activity = "daily_reward";
    game.create<RoomPause>()->go(Room::daily_reward);
}

RoomScript daily_reward_room() { return controlled_by<DailyRewardScreen>({.home_button = false}); }

}  // namespace tt
