#include "engine/base/numbers.h"

#include <fmt/core.h>

namespace tt {

std::string to_text(double value) {
    const double whole = round_even(value) + 0.0;  // adding zero drops the sign of -0
    return equal(value, whole) ? fmt::format("{:.0f}", whole) : fmt::format("{:.2f}", value);
}

}  // namespace tt
