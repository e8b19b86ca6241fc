/*
 * Runs the scene in which the child pops the bubbles laid along a number. start() builds the
 * sheet, the toy and one Bubble for each place in the layout, and gives every bubble two
 * callbacks: take_press() at the touch, and count_pop() once its burst has played out. A press
 * silences the request and the hints, and each pop but the last starts the idle timer again. The
 * last pop sets off the cheer and the praise, which is handed leave() as its callback.
 */
#include "levels/numbers/popit_iron/popit_iron.h"

#include <algorithm>

#include "core/editing/hand_over.h"
#include "core/scenery/animations.h"
#include "levels/numbers/common/number_scene.h"
#include "levels/numbers/popit_iron/bubble_editor.h"
#include "levels/numbers/popit_iron/popit_pieces.h"

// The numbers up to 10 are smoothed out as pop-it toys: the child pops every bubble along the number.
namespace tt {
namespace {

constexpr double table_depth = 20;
constexpr double sheet_depth = 19;
constexpr int pause_after_praise = 15;
constexpr double sparkle_stagger = 2;  // frames between neighbours, so that the cheer runs along the number

class PopItScene : public NumberScene {
    OBJECT_TYPE(PopItScene, NumberScene, "popit_iron_control");

    PopItScene() : NumberScene("popit") {}

    void on_idle() override {
        // bubbles_ is filled stroke by stroke, so the hint points at the earliest unpopped bubble
        // in writing order. The bubble is remembered because the first pop reports whether the
        // child followed the hint.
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
        // -1 means that nothing was popped. Otherwise it is 1 or 0 from in_order_, which is first
        // judged at the second pop, so a single pop gives 0.
        const int ordered_taps = bubbles_tapped_ == 0 ? -1 : in_order_;
        report({journey().next_room == Room::clock ? "exit_success" : "exit_fail", ordered_taps});
        report({"exit", ordered_taps});
    }

private:
    void start() override {
        // Must come before bubble_layout(), which has places only for 0 to last_popit_number.
        if (number() < 0 || number() > last_popit_number) {
            logging(game(), LogLevel::error,
                    "Error : popit_iron : number is : " + std::to_string(number()) + "exit to next room");
            return leave();
        }
        create<Backdrop>(screen_centre, table_depth, load_sprite("spr_popit_iron_bg", "sd/popit_iron_assets/bg.png"));
        sheet_ = create<BubbleSheet>(screen_centre, sheet_depth);
        toy_ = create<PopItToy>(screen_centre, 0, number());
        // The editor takes over with the sheet and toy already in place, and no bubbles are
        // created.
        if (asks_for_editor(game())) {
            create<BubbleEditor>(position, depth);
            return destroy();
        }
        const auto& layout = bubble_layout(number());
        for (int part = 0; part < std::ssize(layout); ++part) {
            for (int index = 0; index < std::ssize(layout[part]); ++index) add_bubble(layout[part][index], part, index);
        }
        ask();
    }

    void add_bubble(const BubblePlace& place, int part, int index) {
        const auto bubble = create<Bubble>(place.position, Bubble::resting_depth, number(), part, index, place.nodes);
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
        // The first pop has no predecessor, so judging starts at the second. From then on one pop
        // out of order leaves in_order_ false for good, as later pops are no longer tested.
        if (in_order_ || bubbles_tapped_ == 2) in_order_ = continues_path(*bubble);

        if (bubbles_tapped_ < std::ssize(bubbles_)) return idle_hint_timer.start(help_timer);
        report({"finish"});
        cheer();
        praise(then(&PopItScene::leave), pause_after_praise);
    }

    // Whether it lies beside a popped bubble, with the strokes before its own all done.
    bool continues_path(const Bubble& bubble) const {
        // An unpopped bubble on an earlier stroke counts as skipped. Gaps within the bubble's own
        // stroke do not, as long as a popped neighbour is there.
        const auto skipped = [&](const auto& other) {
            return !other->blown && other->stroke_index < bubble.stroke_index;
        };
        const auto popped_beside = [&](const auto& other) { return other->blown && other->leads_to(bubble); };
        return std::ranges::none_of(bubbles_, skipped) && std::ranges::any_of(bubbles_, popped_beside);
    }

    // The whole number pops once more and sparkles along its path, while the praise is heard.
    void cheer() {
        // With a stagger of 2 the first bubble sparkles after 1 frame, the second after 3 and the
        // fourth after 7.
        for (std::size_t i = 0; i < bubbles_.size(); ++i) bubbles_[i]->sparkle(1 + sparkle_stagger * i);
        sheet_->ripple();
        toy_->pulse();
        // Lower depths lie in front. With 10 bubbles the last one bursts at -3 - 9 = -12 at the
        // lowest, and the confetti at -14 stays in front of it.
        create<Confetti>(screen_centre, Bubble::bursting_depth - std::ssize(bubbles_) - 1, "action_3");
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
