/*
 * Keeps a fractional position along the row and lays the cards out around it once a frame. A
 * scroll to a chosen card comes before a finger's drag, a drag before the glide that follows it,
 * and a row left between two cards is sent to the nearest. The cards report drags during their
 * update, and the movement is applied at the end of the update. Arriving by a scroll selects the
 * card in the middle.
 */
#include "shell/menu/carousel.h"

#include "core/overlays/ending_leaf.h"
#include "core/utilities.h"
#include "progress/progress.h"
#include "services/parents/rate_us.h"
#include "shell/dialogs/quit_dialog.h"
#include "shell/menu/popups.h"

namespace tt {
namespace {

// Five places on an arc. Cards wait out of sight in the first and the last.
constexpr double slot_x[] = {-50, 75, 256, 512, 768, 949, 1074};
constexpr double slot_y[] = {285, 280, 295, 310, 295, 280, 285};
constexpr int middle_slot = 3;

// In cards a frame.
constexpr double scroll_speed_per_card = 0.15;
constexpr double slowest_scroll = 0.15;
constexpr double fastest_scroll = 0.9;
constexpr double slowest_glide = 0.1;
constexpr double fastest_glide = 10;
constexpr double settling_glide = 0.11;
constexpr double glide_kept_per_frame = 0.72;

}  // namespace

void Carousel::on_create() {
    track_back_key = true;
    metrics().start_timing();
    begin_sound_session();
    // The order matters: the opening card is looked up in the content, and the cards are placed
    // around the position that gives. The content must hold at least one room, as the middle card
    // is used below.
    content_ = state<Progress>().menu_cards();
    pos_ = index_of(state<Progress>().opening_card());
    make_cards();
    place_cards();

    // No scroll leads to the opening card, so it is selected here, once a leaf transition has gone
    // if there is one.
    const Callback select = cards_[centred_index()]->then(&LevelCard::select);
    if (const auto leaf = find<LeafTransition>()) {
        leaf->when_gone = select;
    } else {
        select();
    }
}

void Carousel::on_destroy() { end_sound_session(); }

void Carousel::make_cards() {
    for (const Room level : content_) {
        const auto card = create<LevelCard>({}, {}, this, static_cast<int>(cards_.size()), level);
        if (!cards_.empty()) {
            // Movie cards are not recorded as neighbours, so the cards beside them are not
            // clipped.
            if (!cards_.back()->is_movie()) card->left_neighbour = cards_.back();
            if (!card->is_movie()) cards_.back()->right_neighbour = card;
        }
        cards_.push_back(card);
    }
}

int Carousel::index_of(Room level) const { return std::max(0, index_in(content_, level)); }

void Carousel::grab() {
    // A scroll under way would otherwise win over the finger in on_end_update().
    move_to_.reset();
    held_ = true;
    for (const auto& card : cards_) card->let_go();
}

void Carousel::on_end_update() {
    if (move_to_) {
        scroll();
    } else if (held_) {
        move_by(movement_);
    } else if (!equal(last_movement_, 0)) {
        glide();
    } else if (!is_at(centred_index())) {
        move_to_ = centred_index();
    }
    // The movement is used up here. A finger that rests for a frame before lifting leaves 0
    // behind, and so no glide.
    last_movement_ = std::exchange(movement_, 0);
    place_cards();
}

void Carousel::scroll() {
    // Four cards away the row moves 0.6 cards a frame, beyond six it keeps to 0.9, and near the
    // goal it does not drop below 0.15.
    const double speed = clamp(std::abs(*move_to_ - pos_) * scroll_speed_per_card, slowest_scroll, fastest_scroll);
    pos_ = approach(pos_, *move_to_, speed);
    if (!is_at(*move_to_)) return;
    move_to_.reset();
    cards_[centred_index()]->select();
}

// A flick of 0.5 cards a frame goes on with 0.36, 0.26, 0.19 and 0.13, then is held up at 0.1.
// That is under settling_glide, so the glide is sure to end, and the row scrolls on to the next
// card in the same direction.
void Carousel::glide() {
    movement_ =
        sign(last_movement_) * clamp(std::abs(last_movement_) * glide_kept_per_frame, slowest_glide, fastest_glide);
    move_by(movement_);
    if (std::abs(movement_) < settling_glide)
        move_to_ = static_cast<int>(movement_ > 0 ? std::ceil(pos_) : std::floor(pos_));
}

void Carousel::move_by(double cards) { pos_ = clamp(pos_ + cards, 0, static_cast<double>(cards_.size() - 1)); }

void Carousel::place_cards() {
    for (const auto& card : cards_) {
        const double from_middle = card->index_in_row - pos_;
        card->place(
            {value_between(slot_x, middle_slot + from_middle), value_between(slot_y, middle_slot + from_middle)});
        card->visible = less(std::abs(from_middle), middle_slot);
    }
}

void Carousel::on_back_key() {
    // With a dialog already open the rating is not offered, and a rating offer takes the place of
    // the quit dialog.
    if (is_menu_covered(game()) || offer_rating_before_quitting(game())) return;
    create<QuitDialog>(screen_centre);
}

}  // namespace tt
