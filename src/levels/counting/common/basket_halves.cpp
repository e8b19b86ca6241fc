/*
 * Lowers the top of the front basket's touch box, but never past its bottom.
 */
#include "levels/counting/common/basket_halves.h"

namespace tt {

std::optional<Rect> BasketFront::box() const {
    std::optional<Rect> whole = Touchable::box();
    if (whole) whole->top = std::min(whole->top + open_top * scale.y, whole->bottom);
    return whole;
}

}  // namespace tt
