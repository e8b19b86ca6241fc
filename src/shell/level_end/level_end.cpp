/*
 * Runs the screen after a level: it records the result, pays the nut, lets balloons cross and then
 * leads on. Creation settles the way on, saves the rewards and starts the balloon timer. Either
 * the third pop or the end of the balloon time leads to show_big_nut(), which offers two buttons
 * or, with an automatic transition, leaves by itself. Both routes meet in say_goodbye(), which
 * brings the leaves, and leave() changes the room behind them.
 */
#include "shell/level_end/level_end.h"

#include "core/overlays/ending_leaf.h"
#include "core/scenery/animations.h"
#include "hub/daily/daily.h"
#include "hub/nuts/flying_nuts.h"
#include "hub/nuts/indicator.h"
#include "platform/platform.h"
#include "progress/level_names.h"
#include "progress/progress.h"
#include "progress/shop_visit.h"
#include "scene/room_change.h"
#include "services/ad_video/ad_video_plan.h"
#include "shell/level_end/balloons.h"
#include "shell/level_end/widgets.h"

namespace tt {
namespace {

constexpr int balloon_count = 10;
constexpr double balloon_delay = 5;
// Nine seconds for ten balloons, counted from their release.
constexpr double balloon_time = seconds(balloon_count - 1);
constexpr double first_balloon_x = -100;
constexpr double balloon_spacing = 150;

constexpr Vec2 big_nut_place{512, 337};
constexpr Vec2 replay_place{64, 450};
constexpr Vec2 next_place{959, 450};
constexpr double backdrop_depth = 20;
constexpr double party_depth = 10;

constexpr Room level_before_ad_video = Room::rescue_3;

enum class Way { next_level, replay, showroom_tutorial, furniture_tutorial };

// All is paid and saved as the screen opens or the balloon pops; the flying nuts and the big one only show it.
class LevelEndScreen : public Actor {
    OBJECT_TYPE(LevelEndScreen, Actor, "end_level_control");

    void on_create() override {
        begin_sound_session();
        last_level_ = state<Progress>().last_entered_level();
        level_name_ = level_analytics_name(game(), last_level_);
        // Must come before record_level(): the choice asks whether this level is the furthest one
        // open, and recording opens the next.
        way_on_ = choose_way_on();
        // A tutorial leaves no choice to the child, so it goes on by itself whatever the remote
        // setting says.
        auto_transition_ = remote().end_level_auto_transition || way_on_ != Way::next_level;
        if (way_on_ != Way::next_level) state<BannerRequests>().cancel_placement();

        {
            // The level counted and its nut are one reward: a crash must not keep one without the other.
            const Storage::Together together(game().storage);
            record_level();
            build_screen();
            pay_nut("end_level");
        }
        balloon_timer_.start(balloon_delay);
        report_step("enter");
    }

    void on_idle() override {
        // The button is empty until the big nut is shown, and stays so with an automatic
        // transition. Once it fades it refuses touch, and the hand no longer points at it.
        if (next_button_ && next_button_->touch_enabled) show_tap_hand(next_button_->position);
        idle_hint_timer.start(help_timer);
    }

    void on_room_end() override {
        end_sound_session();
        report_step("exit");
    }

private:
    bool is_numbers_level() const { return track_of(last_level_) == Track::numbers; }

    // A shop's tutorial follows its level only while that is the furthest one open.
    Way choose_way_on() const {
        const auto& progress = state<Progress>();
        const auto& shop = state<Shop>();
        const int index = progress.index_in_track(last_level_);
        // Replaying an older level gives a smaller index than the track's progress, so it leads
        // straight to the next level without a tutorial.
        if (!is_numbers_level() || index != progress.progress(Track::numbers)) return Way::next_level;
        if (index == shop.level_before_showroom_tutorial && shop.hub_tutorial_stage() == HubTutorial::showroom_due) {
            return Way::showroom_tutorial;
        }
        if (index == shop.level_before_furniture_tutorial && !shop.furniture_tutorial_done())
            return Way::furniture_tutorial;
        return Way::next_level;
    }

    void record_level() const {
        const Room next_level = state<Progress>().level_after();
        state<Progress>().open_level(next_level, false);
        state<Shop>().grow_hungrier(next_level);
        state<Daily>().count_finished_level();
    }

    void build_screen() {
        // The picture taken of the level serves as the backdrop; if there is none, a stock picture
        // stands in.
        const SpriteRef level = state<Sprites>().sprite_from_screen;
        create<Backdrop>(screen_centre, backdrop_depth, level ? level : picture(Picture::end_level_backdrop))
            ->cover_view();
        party_ = create<CheeringParty>(screen_centre, party_depth);
        // The nut is paid right after this, while the screen is still opening. The counter
        // therefore doesn't draw the real amount, and the nuts shown later can raise its number.
        create<RewardNutCounter>(fit().indicator_pos())->draw_actual_amount_of_nuts = false;
    }

    void pay_nut(const char* source) const {
        state<Shop>().nuts_source = source;
        state<Shop>().change_nuts_amount(1);
    }

    void release_balloons() {
        report({"start_show_baloon"});
        for (int index = 0; index < balloon_count; ++index) {
            // The balloons queue up off to the left: the first starts at x -100, the second at
            // -250 and the tenth at -1450.
            const Vec2 at{first_balloon_x - balloon_spacing * index, static_cast<double>(random().between(200, 250))};
            create<CrossingBalloon>(at, depth - 1)->when_popped = [this](Balloon& balloon) { count_pop(balloon); };
        }
        time_up_timer_.start(balloon_time);
    }

    void count_pop(Balloon& balloon) {
        // Pops go on being counted after the third, so the report may say 5, but the nut is paid
        // once.
        if (++balloons_popped_ != pops_for_a_nut) return;
        // Otherwise the time could run out while the nut is in flight, and show_big_nut() would
        // run twice.
        time_up_timer_.cancel();
        balloon.drop_nut = then([this, &balloon] { drop_nut(balloon); });
        // Paid at the pop and not at the landing, so leaving the room in between loses nothing.
        // The flying nut is marked as already paid to match.
        pay_nut("baloon_blow");
    }

    void drop_nut(const Balloon& from) {
        create<FlyingNut>(from.position, from.depth - 1,
                          NutFlight{.already_paid = true, .when_landed = then(&LevelEndScreen::show_big_nut)});
        // The balloon that dropped the nut is marked too, but it still holds drop_nut and so
        // finishes its burst instead of fading.
        each<CrossingBalloon>([](CrossingBalloon& balloon) { balloon.fading = true; });
    }

    void time_up() {
        // Touch goes off first: a third pop after this point would send out a nut whose landing
        // shows the big nut again.
        each<CrossingBalloon>([](CrossingBalloon& balloon) { balloon.touch_enabled = false; });
        show_big_nut();
    }

    void show_big_nut() {
        report({"end_show_baloon", balloons_popped_});
        party_->cheer();
        big_nut_ = create<EarnedNut>(big_nut_place);
        // Called when the nut's opening animation ends. It either leaves at once or starts waiting
        // for the child, with a hint to follow.
        big_nut_->when_shown =
            then([this] { auto_transition_ ? say_goodbye(way_on_) : idle_hint_timer.start(help_timer); });
        if (auto_transition_) return;
        offer<ReplayButton>(replay_place, Way::replay);
        next_button_ = offer<NextLevelButton>(next_place, Way::next_level);
    }

    template <class Kind>
    Ref<Kind> offer(Vec2 place, Way way) {
        // A press stops the hints at once, while the way on is taken at the click.
        const auto button = create<Kind>(place, corner_widget_depth);
        button->when_pressed = then(&Actor::stop_hints);
        button->when_clicked = then([this, way] { say_goodbye(way); });
        return button;
    }

    void say_goodbye(Way way) {
        big_nut_->close();
        // Fading also switches off touch on both buttons, so a second choice can't follow the
        // first.
        each<EndLevelButton>([](EndLevelButton& button) { button.fade(); });
        // Two callbacks in a row: the first brings in the leaves, the second changes the room once
        // they cover the screen. A tutorial hands the first to its voice line, and the other ways
        // call it directly.
        const Callback cover =
            then([this, way] { LeafTransition::ensure(game())->when_covered = then([this, way] { leave(way); }); });
        if (way == Way::showroom_tutorial) {
            play_voice("cg_shop_5_let", cover);
        } else if (way == Way::furniture_tutorial) {
            play_voice("cg_shop_8_let", cover);
        } else {
            cover();
        }
    }

    void leave(Way way) {
        // Set before the room changes, so that the next level's reports can find it.
        metrics().level_enter_source = way == Way::replay ? "restart" : "next_lvl";
        switch (way) {
            case Way::next_level: return go_on();
            case Way::replay: report_step("restart"); return change_room(game(), last_level_);
            case Way::showroom_tutorial: return visit_shop(Room::showroom, "tutorial_showroom_v2", "tutorial3_after_");
            case Way::furniture_tutorial:
                // The hub is entered in other ways too, so this flag tells it that the furniture
                // tutorial is wanted.
                state<Shop>().furniture_tutorial_due = true;
                return visit_shop(Room::hub, "tutorial_interrior", "tutorial4_after_");
        }
    }

    void go_on() {
        if (!auto_transition_) report_step("play", "play_next");
        // After one particular level an advertising video is played, and it is given the next
        // level as its destination.
        if (last_level_ != level_before_ad_video) return go_to_next_level(game(), last_level_);
        const Room next = state<Progress>().level_after(last_level_);
        play_ad_video(game(), next, set_of(next));
    }

    void visit_shop(Room shop, const char* source, const char* activity) const {
        state<ShopVisit>().shop_enter_source = source;
        state<ShopVisit>().shop_enter_last_activity = activity + level_name_;
        change_room(game(), shop);
    }

    void report(EventWords words) const {
        // The words come in by value, so the level's name can go in front without touching the
        // caller's list: {"completion_room", "enter"} gains the name as its first word.
        words.insert(words.begin(), level_name_);
        metrics().session_pair(is_numbers_level() ? Family::numbers : Family::counts, words);
    }

    // The rides are reported under their own names as well, and have a word of their own for one step.
    void report_step(const char* step, const char* ride_step = nullptr) const {
        // The shared report always carries the plain step. For a ride, leaving by the button is
        // "play" here and "play_next" in the second report.
        report({"completion_room", step});
        if (!is_platformer_track(last_level_)) return;
        metrics().level_pair(level_name_, {"completion_room", ride_step ? ride_step : step, settings().launch_count});
    }

    Room last_level_ = Room::none;
    std::string level_name_;
    Way way_on_ = Way::next_level;
    bool auto_transition_ = false;
    int balloons_popped_ = 0;

    Ref<CheeringParty> party_;
    Ref<EarnedNut> big_nut_;
    Ref<NextLevelButton> next_button_;
    Timer balloon_timer_{this, &LevelEndScreen::release_balloons};
    Timer time_up_timer_{this, &LevelEndScreen::time_up};
};

}  // namespace

RoomScript level_end_room() { return controlled_by<LevelEndScreen>({.home_button = false}); }

}  // namespace tt
