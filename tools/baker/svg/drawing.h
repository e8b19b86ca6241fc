#pragma once

#include "baker/svg/kit.h"

namespace tt::bake {

constexpr double usual_density = 2;

// One or more SVGs with their variables filled in and the kit's definitions added: it needs nothing else.
struct Drawing {
    Element root{.tag = "g"};
    std::optional<Rect> view;
    std::optional<double> density;

    // On top, except that an element takes the place of an earlier one with its id.
    void add(const Element& svg, const Variables& variables, const fs::path& file);
};

// "x y width height", as in a viewBox.
Rect to_rect(const std::vector<std::string>& words);

}  // namespace tt::bake
