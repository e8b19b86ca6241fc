#include "levels/counting/common/pile.h"

#include <algorithm>

namespace tt {
namespace {

// The place of the `nth` to be filled in a row of `size`, in gaps from the middle: the nearest first, the left first.
double from_middle(int nth, int size) {
    if (size % 2 == 0) return (nth / 2 + 0.5) * (nth % 2 == 0 ? -1 : 1);
    return (nth + 1) / 2 * (nth % 2 == 1 ? -1 : 1);
}

}  // namespace

Vec2 place_in_pile(const Pile& pile, int index) {
    const auto size_of_row = [&](int row) { return std::max(1, pile.widest - row); };
    int row = 0;
    int first = 0;
    while (index >= first + size_of_row(row)) first += size_of_row(row++);
    return {from_middle(index - first, size_of_row(row)) * pile.gap, -row * pile.rise};
}

}  // namespace tt
