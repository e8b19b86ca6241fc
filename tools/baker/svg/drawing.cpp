/*
 * Lays SVGs over one another as groups in a single root. Each new one is expanded, turned into a g
 * and searched for elements whose id the drawing already has. These move into the old places, and
 * the rest goes on top.
 */
#include "baker/svg/drawing.h"

#include "baker/language/words.h"

namespace tt::bake {
namespace {

void move_replacements(Element& later, Element& earlier) {
    std::vector<Element> remaining;
    for (Element& child : later.children) {
        // A replacement takes over the depth of the old element and brings its whole content; a
        // child without a match is searched further down.
        if (Element* replaced = child.id().empty() ? nullptr : earlier.find_by_id(child.id())) {
            *replaced = std::move(child);
        } else {
            move_replacements(child, earlier);
            remaining.push_back(std::move(child));
        }
    }
    later.children = std::move(remaining);
}

}  // namespace

void Drawing::add(const Element& svg, const Variables& variables, const fs::path& file) {
    for (Element& art : expand(svg, variables, file)) {
        if (const std::string* box = art.find("viewBox")) view = to_rect(split(*box, ", "));
        if (const std::string* pixels = art.find("data-density")) density = to_number(*pixels);
        art.tag = "g";
        for (const char* name : {"xmlns", "viewBox", "width", "height", "id"}) art.attributes.erase(name);
        // This must come before push_back, or the art's new ids would be found in the art itself.
        move_replacements(art, root);
        root.children.push_back(std::move(art));
    }
}

Rect to_rect(const std::vector<std::string>& words) {
    if (words.size() != 4) throw Fault("a rectangle is X Y WIDTH HEIGHT");
    const Rect rect = Rect::at({to_number(words[0]), to_number(words[1])}, {to_number(words[2]), to_number(words[3])});
    if (rect.width() <= 0 || rect.height() <= 0) throw Fault("a rectangle's width and height must be above 0");
    return rect;
}

}  // namespace tt::bake
