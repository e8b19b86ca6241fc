/*
 * Looks up a rig's parts by name, pattern or ancestry, and reads touch boxes against them. An
 * unknown name throws a Fault, except in find_part, which returns nothing.
 */
#include "baker/rig/rig.h"

#include <algorithm>

#include "baker/language/words.h"
#include "baker/svg/drawing.h"

namespace tt::bake {

std::optional<int> Rig::find_part(std::string_view name) const {
    const auto found = std::ranges::find(parts, name, &Part::name);
    if (found == parts.end()) return {};
    return static_cast<int>(found - parts.begin());
}

int Rig::part(std::string_view name) const {
    if (const std::optional<int> found = find_part(name)) return *found;
    throw Fault("unknown part " + in_quotes(name));
}

std::vector<int> Rig::parts_named(std::string_view list) const {
    std::vector<int> found;
    for (const std::string& pattern : split(list, ",")) {
        // Counted per pattern, so one that matches nothing is a fault even when others match. A
        // part that two patterns match is listed twice.
        const std::size_t before = found.size();
        const bool dotted = pattern.find('.') != pattern.npos;
        for (int i = 0; i < std::ssize(parts); ++i) {
            if ((dotted || !parts[i].borrowed) && matches(pattern, parts[i].name)) found.push_back(i);
        }
        if (found.size() == before) throw Fault("unknown part " + in_quotes(pattern));
    }
    return found;
}

bool Rig::is_within(int part, int ancestor) const {
    while (part >= 0 && part != ancestor) part = parts[part].parent;
    return part == ancestor;
}

std::optional<TouchBox> Rig::read_box(Arguments& arguments) const {
    if (arguments.flag("none")) return {};
    std::vector<std::string> words = arguments.rest();
    std::optional<int> bone;
    if (words.size() == 6 && words[4] == "on") {
        bone = part(words[5]);
        words.resize(4);
    }
    // The box is written in drawing coordinates and kept relative to the pivot of its bone, or of
    // the root: a left edge of 40 on a bone with its pivot at 30 becomes 10.
    return TouchBox{to_rect(words).moved(-parts[bone.value_or(root)].pivot), bone};
}

}  // namespace tt::bake
