/*
 * Runs the game from the choice of a fish to the tenth pellet. A tap on either choice sends both
 * away, and the first one gone builds the child's fish, the tap catcher, the score bars and the
 * first pellet. Taps steer the fish, which answers through callbacks: its first bite starts the
 * race, a meal scores, and a swallow unlocks the input. From then on two timers that restart
 * themselves drop pellets and aim the rival. step_ decides which hint is shown and how soon.
 */
#include "levels/arcade/aquarium/aquarium.h"

#include <fmt/core.h>

#include <algorithm>

#include "levels/arcade/aquarium/choice.h"
#include "levels/arcade/aquarium/pellet.h"
#include "levels/arcade/aquarium/score_bar.h"
#include "levels/arcade/common/screen_catcher.h"

// The child picks a fish and taps it from pellet to pellet. It races a clumsy rival to ten.
namespace tt {
namespace {

constexpr double tank_depth = 10;
constexpr Vec2 child_start{412, 256};
constexpr Vec2 rival_start{800, 256};
constexpr double next_frame = 1;

// The first pellet sinks slowly, for the fish to show how it is done.
constexpr Vec2 first_pellet_place{600, 200};
constexpr double first_pellet_speed = 0.1;
constexpr double slowest_pellet = 0.3;
constexpr double fastest_pellet = 1.5;
constexpr double side_margin = 200;  // no pellet falls nearer to the sides
constexpr double drop_height = -10;  // above the view
// Pellets come ever faster, each a sixtieth sooner than the last, until one comes every four seconds.
constexpr double first_drop_interval = seconds(5);
constexpr double shortest_drop_interval = seconds(4);
// Five seconds shrink to 4.92 after the first drop and 4.83 after the second, and reach the floor
// at the fourteenth.
constexpr double interval_shrink = 1.0 / 60;

constexpr Vec2 food_search{512, 150};  // the hint and the rival go for the pellet nearest to this
// Only a pellet lower than this gets the hint, so the hand skips those still entering at the top.
constexpr double highest_hint = 50;
constexpr Vec2 hint_offset{0, 30};

// The rival aims below a pellet, and the wider the more it has eaten, so that the child pulls ahead.
constexpr double least_miss_per_point = 7;
constexpr double most_miss_per_point = 30;
// Caps the widest miss at 10 * 30 = 300, which is reached when the rival has seven pellets.
constexpr int most_miss_points = 10;
constexpr double lowest_miss_angle = 30;  // degrees: it misses downwards, within 60 degrees of straight down
constexpr double highest_miss_angle = 150;
constexpr Rect rival_playground{100, 50, 900, 400};  // where it roams while nothing falls
// It thinks again after 40 frames when it is ten behind, and after 40 to 140 when it is level or ahead.
constexpr int quickest_aim = 40;
constexpr int most_patience = 10;
constexpr int frames_per_patience = 10;

constexpr int pellets_for_first_cheer = 2;
constexpr int pause_after_praise = 20;

const TypeName<Backdrop> backdrop_name{"aquarium_bg"};

class TankTaps : public ScreenCatcher {
    OBJECT_TYPE(TankTaps, ScreenCatcher, "aquarium_usr_input");

    TankTaps(Ref<LevelController> level, Callback on_tap)
        : ScreenCatcher(std::move(level)), on_tap_(std::move(on_tap)) {}

private:
    void on_finger_down() override { on_tap_(); }

    Callback on_tap_;
};

class Aquarium : public LevelController {
    OBJECT_TYPE(Aquarium, LevelController, "aquarium_control");

    Aquarium()
        : LevelController({.name = "aqua",
                           .family = Family::numbers,
                           .reports_run_count = true,
                           .ambient = Sound::aquarium_bubbles,
                           .ambient_gain = 1,
                           .restarts_on_space = false}) {}

    void on_idle() override {
        if (step_ == Step::choosing) {
            show_tap_hand(random().pick(all<FishChoice>())->position);
            arm_hint();
        } else if (const auto food = nearest_pellet(game(), food_search, highest_hint); food && step_ != Step::won) {
            show_tap_hand(food->position + hint_offset);
            // The wait for the next hint counts from the end of the voice.
            play_voice("g_aquarium_2", then(&Aquarium::arm_hint));
        }
    }

private:
    enum class Step { choosing, tutorial, racing, won };

    void start() override {
        create(backdrop_name, screen_centre, tank_depth, slot("spr_aquarium_bg"));
        offer(FishColour::yellow, 0.25);
        offer(FishColour::purple, 0.75);
        arm_hint();
        play_voice("g_aquarium_5");
    }

    void offer(FishColour colour, double share_of_width) {
        create<FishChoice>({fit().game_width * share_of_width, screen_centre.y}, {}, colour,
                           then([this, colour] { choose(colour); }), then(&Aquarium::begin_tutorial));
    }

    void choose(FishColour colour) {
        play_sound(Sound::fish_chosen);
        chosen_ = colour;
        // Both choices stop taking touches as they leave, so the first tap settles the colour.
        each<FishChoice>([](FishChoice& choice) { choice.leave(); });
    }

    FishColour rival_colour() const { return chosen_ == FishColour::yellow ? FishColour::purple : FishColour::yellow; }

    void begin_tutorial() {
        // Both choices call this when they are gone. The first call moves step_ on and the second
        // must stop here, or there would be two fish and two catchers.
        if (step_ != Step::choosing) return;
        step_ = Step::tutorial;
        stop_hints();
        metrics().session_pair(Family::numbers,
                               {"aqua", "choose_fish", chosen_ == FishColour::yellow ? "yellow" : "maroon"});
        input_ = create<TankTaps>(screen_centre, {}, this, then(&Aquarium::follow_tap));
        input_->begin_tutorial();

        fish_ = create<ChildFish>(child_start, 0, chosen_, this);
        // The fish calls this ahead of when_fed, so the race is set up before the first pellet is
        // scored.
        fish_->before_first_bite = then(&Aquarium::begin_race);
        fish_->when_fed = then(&Aquarium::score_for_child);
        fish_->when_swallowed = then([this] { input_->locked = false; });
        bar_ = create<ScoreBar>({}, {}, chosen_);
        rival_bar_ = create<ScoreBar>({}, {}, rival_colour());
        first_pellet_ = create<Pellet>(first_pellet_place, {}, first_pellet_speed);
        play_voices({"g_aquarium_1"}, then(&Aquarium::demonstrate));
    }

    void demonstrate() {
        // Brings the first hint on the next frame rather than after the usual wait, while the fish
        // shows the way by itself.
        idle_hint_timer.start(next_frame);
        // The pellet's place is read only now, as it has sunk while the voice spoke. At 5 units a
        // frame a swim of 200 takes 40 frames, in which the pellet sinks 4 units more, well within
        // the fish's reach of 35.
        fish_->send_to(first_pellet_->position);
    }

    void begin_race() {
        // Set before arm_hint() below, which waits only a third as long during the tutorial.
        step_ = Step::racing;
        input_->finish_tutorial();
        rival_ = create<RivalFish>(rival_start, 0, rival_colour());
        rival_->when_fed = then(&Aquarium::score_for_rival);
        drop_timer_.start(next_frame);
        arm_aim();
        arm_hint();
    }

    void follow_tap() {
        stop_hints();
        arm_hint();
        fish_->send_to(input_->finger_at);
    }

    void drop_pellet() {
        const Vec2 place{random().real(side_margin, ref_width - side_margin), fit().view_y + drop_height};
        create<Pellet>(place, {}, random().real(slowest_pellet, fastest_pellet));
        drop_interval_ = std::max(shortest_drop_interval, drop_interval_ * (1 - interval_shrink));
        drop_timer_.start(drop_interval_);
    }

    // The rival is sent to where the pellet is now, not to where it will be, with a miss added.
    // With nothing falling it roams. Either way the next aim is armed.
    void aim_rival() {
        const auto food = nearest_pellet(game(), food_search);
        rival_->send_to(food ? food->position + rival_miss()
                             : Vec2{random().real(rival_playground.left, rival_playground.right),
                                    random().real(rival_playground.top, rival_playground.bottom)});
        arm_aim();
    }

    // Counted from one, so that even its first aim may miss.
    Vec2 rival_miss() const {
        const int points = rival_bar_->pellets() + 1;
        // With no pellets eaten it misses by 7 to 90 units, and with five by 42 to 240. Its reach
        // stays at 40, so from then on even the smallest miss passes it, though the pellet may
        // still sink towards the fish, as the miss is downwards.
        const double miss =
            random().real(points * least_miss_per_point, std::min(points + 2, most_miss_points) * most_miss_per_point);
        return polar(miss, -random().real(lowest_miss_angle, highest_miss_angle));
    }

    void arm_aim() {
        const int lead = rival_bar_->pellets() - bar_->pellets();
        // Three behind gives a patience of 7, so the next aim comes after 40 to 110 frames. The
        // clamp keeps a lead from slowing the rival any further than a draw does.
        const int patience = std::clamp(lead + most_patience, 0, most_patience);
        aim_timer_.start(random().between(quickest_aim, quickest_aim + frames_per_patience * patience));
    }

    // Tells whether the fish has grown.
    bool count_pellet(ScoreBar& bar, AquariumFish& fish, std::string_view growth_report) {
        // The pellet is counted first, as the stage is worked out from it. The fourth raises the
        // stage to 1 while the phase is still 0, so the fish grows, and the eighth does the same
        // for phase 2.
        bar.add_pellet();
        if (fish.phase >= bar.stage()) return false;
        fish.grow();
        report({fmt::format("{}_{}", growth_report, fish.phase)});
        return true;
    }

    void score_for_child() {
        // A tap while the fish chews would send it off in the middle of its meal, so taps stay
        // locked until when_swallowed.
        input_->locked = true;
        if (count_pellet(*bar_, *fish_, "fish_grow")) play_voice("g_aquarium_4");
        if (bar_->pellets() == pellets_for_first_cheer) play_voice("g_aquarium_3");
        play_sound(Sound::child_fish_eats);
        if (bar_->pellets() == ScoreBar::segment_count) win();
    }

    void score_for_rival() {
        count_pellet(*rival_bar_, *rival_, "enemy_fish_grow");
        play_sound(Sound::rival_fish_eats);
    }

    void win() {
        step_ = Step::won;
        input_->touch_enabled = false;
        // Set without grow(), so the rival keeps its size and speed.
        rival_->phase = AquariumFish::last_phase;  // which ends its appetite
        praise(then(&LevelController::finish), pause_after_praise);
        // The fish itself stops at phase 2, so the third growth is reported here for the win.
        report({"fish_grow_3"});
    }

    void arm_hint() { idle_hint_timer.start(step_ == Step::tutorial ? help_timer / 3 : help_timer); }

    Step step_ = Step::choosing;
    FishColour chosen_ = FishColour::yellow;
    double drop_interval_ = first_drop_interval;
    Ref<TankTaps> input_;
    Ref<ChildFish> fish_;
    Ref<RivalFish> rival_;
    Ref<ScoreBar> bar_;
    Ref<ScoreBar> rival_bar_;
    Ref<Pellet> first_pellet_;
    Timer drop_timer_{this, &Aquarium::drop_pellet};
    Timer aim_timer_{this, &Aquarium::aim_rival};
};

}  // namespace

RoomScript aquarium_room() { return controlled_by<Aquarium>(); }

}  // namespace tt
