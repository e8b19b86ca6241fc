/*
 * Drives a counting game from one value, the number of the bubble that is due, which starts at 3
 * and rises by one after each round. A tap on that bubble leads through take_tap(), land(),
 * after_count() and scroll(), linked by callbacks and by the distance left to scroll. The due
 * number also picks the figure that leaps and the place of the hint hand. It rises only once the
 * scroll is over, so that bubble and figure agree throughout a round. At 10 the chain ends in
 * praise and a leaf that covers the change of room.
 */
#include "levels/numbers/leapfrog/leapfrog.h"

#include <array>

#include "core/overlays/ending_leaf.h"
#include "core/scenery/animations.h"
#include "core/touch/touch.h"
#include "levels/common/leaping_number.h"
#include "scene/room_change.h"

// Two numbers leapfrog along a pop-it strip, two higher at each leap, as the child taps the bubble ahead: 1 onto 3,
// 2 onto 4, and so on until a number stands on the 10.
namespace tt {
namespace {

constexpr double step = LeapingNumber::step;
// Lower depths are drawn in front: the bubbles lie between the back and the front of the strip,
// and the numbers stand before all of these.
constexpr double background_depth = 10;
constexpr double sheet_back_depth = 9;
constexpr double bubble_depth = 8;
constexpr double sheet_front_depth = 7;
constexpr double number_depth = 6;
// Taken off the bubble's depth: 8 - 3 = 5 puts the burst in front of the numbers at 6 too.
constexpr double burst_in_front = 3;

constexpr Vec2 first_bubble{365, 425};
constexpr int first_bubble_number = 2;
constexpr int last_bubble_number = 10;
constexpr int first_due = 3;
constexpr double line_y = 277;  // where the numbers stand on the strip
constexpr Vec2 lower_start{455, 310};
constexpr Vec2 upper_start{713, line_y};

// The strip is two pieces, the second mirrored and a little longer, whose ends meet.
struct SheetPiece {
    const char* slot;
    Vec2 at;
    double x_scale;
    double depth;
};
constexpr std::array sheet_pieces{SheetPiece{"spr_pop_it_back", {799, 429}, 1, sheet_back_depth},
                                  SheetPiece{"spr_pop_it_front", {794, 443}, 1, sheet_front_depth},
                                  SheetPiece{"spr_pop_it_back", {1937.345, 429}, -1.11, sheet_back_depth},
                                  SheetPiece{"spr_pop_it_front", {1943.95, 443}, -1.11, sheet_front_depth}};

constexpr double first_hint_delay = seconds(2);
constexpr double developer_slide = 12;  // a frame, while an arrow key is held
constexpr int pause_after_praise = 15;
constexpr double landing_gain = 0.5;

// The strip's bubbles run through the rainbow.
constexpr std::array bubble_tints{Colour::hex(0xff7f93), Colour::hex(0xffa65c), Colour::hex(0xffd93d),
                                  Colour::hex(0x8fdc4f), Colour::hex(0x45d1ae), Colour::hex(0x52b4ff),
                                  Colour::hex(0x8f8cff), Colour::hex(0xbf84ff), Colour::hex(0xff86d6)};

const TypeName<LeapingNumber> number_name{"pop_it_number"};
const TypeName<Backdrop> meadow_name{"pop_it_meadow"};

std::string asset(const std::string& file) { return "sd/rm_pop_it_assets/" + file; }

class Leapfrog;

// A bubble of the strip. Only the one that is due takes a tap.
class StripBubble : public Touchable {
    OBJECT_TYPE(StripBubble, Touchable, "pop_it_dummy");

    StripBubble(int number, std::function<bool(int)> is_due, Callback on_tap)
        : number(number), is_due_(std::move(is_due)), on_tap_(std::move(on_tap)) {}

    void on_create() override {
        // Bubble 2 is pressed from the start, because a number already stands for it. It never
        // falls due, as the count begins at 3.
        set_sprite(slot(number == first_bubble_number ? "spr_popit_pressed" : "spr_popit"));
        // Bubble 2 takes tint 0 and bubble 10 takes tint 8, the last. The remainder would start
        // the colours over on a longer strip.
        colour = bubble_tints[(number - first_bubble_number) % bubble_tints.size()];
    }
    void on_press() override {
        if (is_due_(number)) on_tap_();
    }
    bool awaits_touch() const override { return is_due_(number) && Touchable::awaits_touch(); }

    void pop() {
        create<OneShotAnimation>(position, depth - burst_in_front, OneShot{.sprite = slot("spr_pop_it_explosion")});
        set_sprite(slot("spr_popit_pressed"));
    }

    const int number;

private:
    // Asked afresh at each tap, so the bubbles need no word from the scene when the due number
    // changes.
    std::function<bool(int)> is_due_;
    Callback on_tap_;
};

class Leapfrog : public Actor {
    OBJECT_TYPE(Leapfrog, Actor, "pop_it_control");

    void on_create() override {
        begin_sound_session();
        report({"enter"});
        // The pictures must be loaded first, since build_scene() fetches them by slot name.
        load_pictures();
        build_scene();
        idle_hint_timer.start(first_hint_delay);
    }

    void on_update() override {
        if (scroll_left_ > 0) scroll();
        if (!game().developer_aids()) return;
        if (game().input.key_held("left")) slide(developer_slide);
        if (game().input.key_held("right")) slide(-developer_slide);
    }

    void on_idle() override {
        if (const auto bubble = due_bubble()) {
            show_tap_hand(bubble->position);
            // Stays set until the next bubble falls due, so that the report of the leap can tell
            // whether the hand had helped.
            hinted_ = true;
        }
        idle_hint_timer.start(help_timer);
    }

    void on_room_end() override {
        end_sound_session();
        if (journey().leaving_for_menu()) report({"to_map"});
    }

private:
    void load_pictures() {
        load_sprite("spr_pop_it_back", asset("zad_rel.png"));
        load_sprite("spr_pop_it_front", asset("pered_rel.png"));
        load_sprite("spr_pop_it_background", asset("fon.png"));
        load_sprite("spr_pop_it_explosion", asset("popit_boom.json"));
        load_sprite("spr_popit", asset("pop_1.png"));
        load_sprite("spr_popit_pressed", asset("pop_2.png"));
        load_sprite("spr_smoke", "sd/rm_jumps_assets/jump_smoke.json");
        load_sprite("spr_pop_it_number", "sd/rm_jumps_assets/hop_numbers.json");
    }

    void build_scene() {
        const SpriteRef background = slot("spr_pop_it_background");
        // Without the picture the reference width stands in, so that the two copies are still set
        // apart and can take turns.
        background_width_ = background ? background->size().x : ref_width;
        for (int copy = 0; copy < 2; ++copy) {
            backgrounds_.push_back(
                create(meadow_name, screen_centre + Vec2{background_width_ * copy, 0}, background_depth, background));
        }
        for (const SheetPiece& piece : sheet_pieces) {
            auto sheet = create<Backdrop>(piece.at, piece.depth, slot(piece.slot));
            sheet->scale.x = piece.x_scale;
        }
        const auto is_due = [this](int number) { return number == due_; };
        for (int number = first_bubble_number; number <= last_bubble_number; ++number) {
            const Vec2 at = first_bubble + Vec2{step * (number - first_bubble_number), 0};
            bubbles_.push_back(create<StripBubble>(at, bubble_depth, number, is_due, then(&Leapfrog::take_tap)));
        }
        const SpriteRef figure = slot("spr_pop_it_number");
        numbers_ = {create(number_name, lower_start, number_depth, 1, figure, line_y),
                    create(number_name, upper_start, number_depth, 2, figure, line_y)};
    }

    Ref<StripBubble> due_bubble() const {
        for (const auto& bubble : bubbles_) {
            if (bubble->number == due_) return bubble;
        }
        return {};
    }
    // Odd numbers belong to the figure that starts at 1, even ones to the figure that starts at 2:
    // 3 gives numbers_[0] and 4 gives numbers_[1]. The answer stays the same from the tap to the
    // end of the scroll, because due_ does not change in between.
    LeapingNumber& jumper() const { return *numbers_[due_ % 2 == 0 ? 1 : 0]; }

    // A number leaps only from its plain idle, so a tap while it waves or lands is not taken.
    void take_tap() {
        // While the strip scrolls, the bubble just popped is still the due one, so a tap on it
        // gets this far and must be turned away.
        if (scroll_left_ > 0) return;
        stop_hints();
        LeapingNumber& number = jumper();
        // The hints have just been stopped, so a refused tap has to start their timer again.
        if (number.animation() != "idle") return idle_hint_timer.start(help_timer);
        // Sent before the leap, so it carries the number that the figure shows at the tap.
        report({"popit_" + std::to_string(number.shown()), hinted_ ? 1 : 0});
        number.leap(then(&Leapfrog::land));
    }

    void land() {
        play_sound(Streamed::number_lands_on_pillow, {.gain = landing_gain});
        const int now = jumper().shown();
        for (const auto& bubble : bubbles_) {
            if (bubble->number == now) bubble->pop();
        }
        // The scroll is left to the voice's callback and does not begin here.
        play_voice(count_voice(now), then(&Leapfrog::after_count));
    }

    void after_count() {
        // due_ still names the bubble just reached. After 10 it does not rise again and nothing
        // more scrolls.
        if (due_ >= last_bubble_number) return praise(then(&Leapfrog::put_up_leaf), pause_after_praise);
        jumper().stand_where_landed();
        // A tap refused during the leap may have started the hint timer again, and a hand shown
        // now would point at the popped bubble.
        stop_hints();
        scroll_left_ = step;
    }

    void scroll() {
        const double shift = leapfrog_scroll_shift(scroll_left_);
        slide(shift);
        scroll_left_ -= shift;
        if (scroll_left_ > 0) return;
        // Raised only when the strip has come to rest: after the leap onto 3 it becomes 4, which
        // hands the turn to the other figure.
        ++due_;
        hinted_ = false;
        idle_hint_timer.start(help_timer);
    }

    // Everything of the scene moves left by `shift`; the background copy that has gone off the left comes round.
    void slide(double shift) {
        // The backdrops include the strip's sheets as well as both meadow copies.
        each<Backdrop>([shift](Backdrop& thing) { thing.position.x -= shift; });
        for (const auto& bubble : bubbles_) bubble->position.x -= shift;
        for (const auto& number : numbers_) number->position.x -= shift;
        // The front entry is the left copy, placed by its centre, so at minus half its width it
        // has just left the screen. Two widths further on it follows the other copy: with a width
        // of 1000, -500 becomes 1500 while the other stands at 500. The swap keeps the left copy
        // in front for the next test.
        if (backgrounds_.front()->position.x > -background_width_ / 2) return;
        backgrounds_.front()->position.x += 2 * background_width_;
        std::swap(backgrounds_.front(), backgrounds_.back());
    }

    void put_up_leaf() {
        if (!exists<LeafTransition>()) LeafTransition::ensure(game());
        // The level ends only after the frames that the leaf needs to cover the screen, so the
        // change of room is hidden.
        end_timer_.start(LeafTransition::frames_to_cover);
    }

    void report(const EventWords& words) const { metrics().session_pair(Family::popit, words); }

    std::vector<Ref<Backdrop>> backgrounds_;
    std::vector<Ref<StripBubble>> bubbles_;
    std::array<Ref<LeapingNumber>, 2> numbers_;
    double background_width_ = ref_width;
    // Above 0 only while the strip scrolls after a leap; it is both the distance still to go and
    // the bar to new taps.
    double scroll_left_ = 0;
    int due_ = first_due;
    bool hinted_ = false;
    Timer end_timer_{this, [this] { end_level(game()); }};
};

}  // namespace

RoomScript leapfrog_room() { return controlled_by<Leapfrog>(); }

}  // namespace tt
