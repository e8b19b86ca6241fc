#include "levels/numbers/popit_iron/popit_iron.h"

#include <algorithm>

#include "core/scenery/animations.h"
#include "core/touch/touch.h"
#include "levels/numbers/common/number_scene.h"
#include "levels/numbers/popit_iron/layouts.h"

// The numbers up to 10 are smoothed out as pop-it toys: the child pops every bubble along the number.
namespace tt {
namespace {

constexpr double table_depth = 20;
constexpr double sheet_depth = 19;
constexpr double bubble_depth = -1;
constexpr double bursting_depth = -3;
constexpr double bubble_scale = 0.9;
constexpr double bubble_scale_of_ten = 0.8;
constexpr double bubble_squeeze = 0.1;
constexpr int pause_after_praise = 15;
constexpr double sparkle_stagger = 2;  // frames between neighbours, so that the cheer runs along the number
constexpr std::array sheet_skins{"blue", "bluegreen", "green", "pink"};
constexpr Colour developer_ink = Colour::hex(0xff0000);

std::string asset(const std::string& file) { return "sd/popit_iron_assets/" + file; }

class Bubble : public Touchable {
    OBJECT_TYPE(Bubble, Touchable, "popit_iron_bubble");

    Bubble(int number, int stroke, int index) : stroke_index(stroke), index(index), number_(number) {}

    void on_create() override {
        set_sprite(load_sprite("spr_popit_iron_bubble", asset("popit_pupka.json")));
        set_skin("pup_" + std::to_string(number_));
        play("blast_1");
        animation_speed = 0;
        squeeze(0);
    }

    void on_press() override {
        depth = bursting_depth;  // and above those that burst before it
        each<Bubble>([&](const Bubble& other) { depth -= other.touch_enabled ? 0 : 1; });
        touch_enabled = false;
        animation_speed = 1;
        vibrate_in_pattern("0,16,16,8");
        play_sound(Sound::bubble_pops);
        when_pressed();
    }

    void on_animation_end() override {
        if (blown) return hold_last_frame();
        if (touch_enabled) return;
        hold_last_frame();
        depth = bubble_depth;
        blown = true;
        when_blown();
    }

    void on_draw(Canvas& canvas) override {
        Base::on_draw(canvas);
        if (!game().developer_aids()) return;
        for (const int node : stroke()[index].nodes) canvas.line(position, stroke()[node].position, {developer_ink});
    }

    void squeeze(double share) {
        scale = uniform((number_ == 10 ? bubble_scale_of_ten : bubble_scale) - bubble_squeeze * share);
    }

    void sparkle(double delay) { sparkle_timer_.start(delay); }

    bool leads_to(const Bubble& next) const {
        return stroke_index == next.stroke_index && std::ranges::count(stroke()[next.index].nodes, index) > 0;
    }

    const int stroke_index;
    const int index;
    bool blown = false;
    Callback when_pressed;
    Callback when_blown;

private:
    const BubbleStroke& stroke() const { return bubble_layout(number_)[stroke_index]; }

    int number_;
    Timer sparkle_timer_{this, [this] {
                             play("sparkle");
                             animation_speed = 1;
                         }};
};

// The toy under the bubbles. They give a little whenever it pulses.
class PopItToy : public Actor {
    OBJECT_TYPE(PopItToy, Actor, "popit_iron_number");

    explicit PopItToy(int number) : number_(std::to_string(number)) {}

    void on_create() override {
        set_sprite(load_sprite("spr_popit_iron_number_" + number_, asset("popit_cifra_" + number_ + ".json")));
    }

    void on_update() override {
        const double share = animation() == "action" ? std::sin(pi * frame() / std::max(1, frame_count())) : 0;
        each<Bubble>([&](Bubble& bubble) { bubble.squeeze(share); });
    }

    void on_animation_end() override { play("idle"); }

    void pulse() {
        if (animation() != "action") play("action");
    }

private:
    std::string number_;
};

// The sheet of bubble wrap that it lies on.
class BubbleSheet : public Actor {
    OBJECT_TYPE(BubbleSheet, Actor, "popit_iron_canvas");

    void on_create() override {
        set_sprite(load_sprite("spr_popit_iron_bubble_canvas", asset("raspakovka_plenka.json")));
        set_skin(random().pick(sheet_skins));
    }

    void on_animation_end() override { play("idle"); }

    void ripple() {
        if (animation() != "blast_1") play("blast_1");
    }
};

class PopItScene : public NumberScene {
    OBJECT_TYPE(PopItScene, NumberScene, "popit_iron_control");

    PopItScene() : NumberScene("popit") {}

    void on_idle() override {
        const auto whole = std::ranges::find_if(bubbles_, [](const auto& bubble) { return !bubble->blown; });
        if (whole == bubbles_.end()) return;
        hinted_bubble_ = *whole;
        ++hints_shown_;
        show_tap_hand(hinted_bubble_->position);
        ask();
    }

    // This stage reports how the bubbles were popped, and not the time that it took.
    void on_room_end() override {
        end_sound_session();
        const int ordered_taps = bubbles_tapped_ == 0 ? -1 : in_order_;
        report({journey().next_room == Room::clock ? "exit_success" : "exit_fail", ordered_taps});
        report({"exit", ordered_taps});
    }

private:
    void start() override {
        if (number() < 0 || number() > last_popit_number) {
            logging(game(), LogLevel::error,
                    "Error : popit_iron : number is : " + std::to_string(number()) + "exit to next room");
            return leave();
        }
        create<Backdrop>(screen_centre, table_depth, load_sprite("spr_popit_iron_bg", asset("bg.png")));
        sheet_ = create<BubbleSheet>(screen_centre, sheet_depth);
        toy_ = create<PopItToy>(screen_centre, 0, number());
        const auto& layout = bubble_layout(number());
        for (int part = 0; part < std::ssize(layout); ++part) {
            for (int index = 0; index < std::ssize(layout[part]); ++index)
                add_bubble(layout[part][index].position, part, index);
        }
        ask();
    }

    void add_bubble(Vec2 at, int part, int index) {
        const auto bubble = create<Bubble>(at, bubble_depth, number(), part, index);
        bubble->when_pressed = then(&PopItScene::take_press);
        bubble->when_blown = then([this, bubble] { count_pop(bubble); });
        bubbles_.push_back(bubble);
    }

    void ask() {
        request_ = play_voice("gg_wash_popit");
        idle_hint_timer.start(help_timer);
    }

    void take_press() {
        sheet_->ripple();
        toy_->pulse();
        stop_hints();
        request_.destroy();
    }

    void count_pop(const Ref<Bubble>& bubble) {
        if (++bubbles_tapped_ == 1) {
            report({"start"});
            report({"hint_num", hints_shown_});
            report({"hint_tap", bubble == hinted_bubble_ ? 1 : 0});
        }
        report({"pop_" + std::to_string(bubbles_tapped_)});
        if (in_order_ || bubbles_tapped_ == 2) in_order_ = continues_path(*bubble);

        if (bubbles_tapped_ < std::ssize(bubbles_)) return idle_hint_timer.start(help_timer);
        report({"finish"});
        cheer();
        praise(then(&PopItScene::leave), pause_after_praise);
    }

    // Whether it lies beside a popped bubble, with the strokes before its own all done.
    bool continues_path(const Bubble& bubble) const {
        const auto skipped = [&](const auto& other) {
            return !other->blown && other->stroke_index < bubble.stroke_index;
        };
        const auto popped_beside = [&](const auto& other) { return other->blown && other->leads_to(bubble); };
        return std::ranges::none_of(bubbles_, skipped) && std::ranges::any_of(bubbles_, popped_beside);
    }

    // The whole number pops once more and sparkles along its path, while the praise is heard.
    void cheer() {
        for (std::size_t i = 0; i < bubbles_.size(); ++i) bubbles_[i]->sparkle(1 + sparkle_stagger * i);
        sheet_->ripple();
        toy_->pulse();
        create<Confetti>(screen_centre, bursting_depth - std::ssize(bubbles_) - 1, "action_3");
    }

    void leave() { go_on_to(Room::clock); }

    Ref<BubbleSheet> sheet_;
    Ref<PopItToy> toy_;
    std::vector<Ref<Bubble>> bubbles_;
    Ref<Bubble> hinted_bubble_;
    Ref<Voice> request_;
    int bubbles_tapped_ = 0;
    int hints_shown_ = 0;
    bool in_order_ = false;
};

}  // namespace

RoomScript popit_iron_room() { return controlled_by<PopItScene>(); }

}  // namespace tt
