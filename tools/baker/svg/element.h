#pragma once

#include <optional>

#include "baker/jobs/job.h"
#include "baker/language/variables.h"
#include "engine/skeleton/affine.h"

namespace tt::bake {

// A node of an SVG, as a plain value.
struct Element {
    std::string tag;
    Bindings attributes;
    std::vector<Element> children;
    std::string text;
    int line = 0;
    Bindings settings;  // what its data-set came to, once expanded

    const std::string* find(std::string_view attribute) const;
    std::string_view id() const;
    Element* find_by_id(std::string_view wanted);
    const Element* find_by_id(std::string_view wanted) const;

    // False for definitions and paints, which show only where they are used.
    bool is_drawn() const;
    // From its own coordinates to its parent's.
    Affine transform() const;
    bool is_in_skin(std::string_view skin) const;

    std::string opening_tag() const;
    std::string closing_tag() const { return "</" + tag + ">"; }
    // With a skin, without what other skins alone have.
    std::string markup(std::optional<std::string_view> skin = {}) const;
};

Element read_svg(const fs::path& file);

// Whose word holds when `data-set` names a variable that already has a value.
enum class Setting { overrides, yields };

// Carries out data-for, data-if, data-set and data-frame and fills in variables, which gives any number of elements.
std::vector<Element> expand(const Element& element, const Variables& variables, const fs::path& file,
                            Setting setting = Setting::overrides);

// Calls `rename` with the id in each href="#id" and url(#id) of the element itself, and puts in what it returns.
void rename_references(Element& element, const std::function<std::string(const std::string&)>& rename);
std::vector<std::string> references_in(std::string_view markup);

}  // namespace tt::bake
