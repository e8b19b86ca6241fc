/*
 * Looks up free places for loose pieces and takes a piece through its drop: claim on letting go,
 * fill on arrival.
 */
#include "levels/numbers/common/place_row.h"

#include <algorithm>

namespace tt {

int PlaceRow::filled() const { return static_cast<int>(std::ranges::count(states_, State::filled)); }

std::optional<int> PlaceRow::free_place_within(Vec2 at, double reach) const {
    for (int place = 0; place < size(); ++place) {
        // A place exactly at the reach still counts.
        if (is_free(place) && at_most(distance(at, points_[place]), reach)) return place;
    }
    return {};
}

std::optional<int> PlaceRow::first_free() const {
    for (int place = 0; place < size(); ++place) {
        if (is_free(place)) return place;
    }
    return {};
}

std::optional<int> PlaceRow::nearest_free(Vec2 at) const {
    std::optional<int> nearest;
    for (int place = 0; place < size(); ++place) {
        // Only a strictly nearer place replaces the one found, so the earlier wins a tie.
        if (is_free(place) && (!nearest || less(distance(at, points_[place]), distance(at, points_[*nearest])))) {
            nearest = place;
        }
    }
    return nearest;
}

std::optional<Vec2> RowPiece::landing_place() const {
    const auto place = row_->free_place_within(position, reach_);
    return place ? std::optional(row_->point(*place)) : std::nullopt;
}

void RowPiece::on_dropped(bool hit) {
    if (!hit) return play_drop_failure();
    // A hit means landing_place found a place from this same position, so the search succeeds
    // again.
    place_ = row_->free_place_within(position, reach_);
    row_->claim(*place_);
    play_drop_success();
}

void RowPiece::on_landed() {
    // Filled before the callback, so that a listener's count includes this piece.
    row_->fill(*place_);
    when_landed();
}

}  // namespace tt
