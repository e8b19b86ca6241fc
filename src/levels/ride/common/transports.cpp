/*
 * Looks up a transport's index by its exact name, giving nothing for an unknown one.
 */
#include "levels/ride/common/transports.h"

namespace tt {

std::optional<int> transport_index(std::string_view name) {
    for (int i = 0; i < int(transports.size()); ++i)
        if (transports[i].name == name) return i;
    return std::nullopt;
}

}  // namespace tt
