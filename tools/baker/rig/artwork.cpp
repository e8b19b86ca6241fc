/*
 * Cuts a drawing into pieces of SVG that can each be rendered alone. The constructor indexes the
 * elements by id and gathers the style elements. Cutter then walks the tree and starts a new
 * stretch wherever a part begins or ends, repeating the surrounding groups in each, and
 * with_definitions() puts in front what the piece refers to. bounds() treats a single item in the
 * same way to measure it.
 */
#include "baker/rig/artwork.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "baker/svg/raster.h"

namespace tt::bake {
namespace {

std::string wrapped(const std::string& markup, const std::vector<const Element*>& ancestors) {
    std::string text;
    for (const Element* ancestor : ancestors) text += ancestor->opening_tag();
    text += markup;
    for (const Element* ancestor : ancestors | std::views::reverse) text += ancestor->closing_tag();
    return text;
}

}  // namespace

class Artwork::Cutter {
public:
    Cutter(const std::function<bool(std::string_view)>& is_part, std::string_view skin)
        : is_part_(is_part), skin_(skin) {}

    std::vector<Stretch> cut(const Element& root) && {
        walk(root, true);
        return std::move(stretches_);
    }

private:
    void walk(const Element& element, bool in_skin) {
        if (!element.is_drawn()) return;
        // Outside the skin the walk still goes on, so that borders are recorded there too and
        // stretches can be matched by name from skin to skin.
        in_skin = in_skin && element.is_in_skin(skin_);
        const std::string id(element.id());
        const std::string outer_owner = stretches_.back().owner;
        const bool is_part = !id.empty() && is_part_(id);
        if (is_part) stretches_.push_back({"<" + id, id});
        // An element with a part inside is taken apart; any other is copied whole. A group with a
        // shape, a part and another shape gives three stretches, each wrapped in that group.
        if (holds_a_part(element)) {
            ancestors_.push_back(&element);
            for (const Element& child : element.children) walk(child, in_skin);
            ancestors_.pop_back();
        } else if (in_skin) {
            add(element.markup(skin_));
        }
        // After the part ends the art belongs to its surroundings again, so one owner can have
        // several stretches.
        if (is_part) stretches_.push_back({">" + id, outer_owner});
    }

    // Neighbours share one copy of the groups around them, whose opacity or filter applies to them together.
    void add(const std::string& markup) {
        std::string& text = stretches_.back().markup;
        if (!text.empty() && ancestors_ == last_ancestors_) {
            // New markup goes in before the closing tags of the last copy; for a single group g
            // those are 4 characters long.
            text.insert(text.size() - closing_length_, markup);
            return;
        }
        text += wrapped(markup, ancestors_);
        last_ancestors_ = ancestors_;
        closing_length_ = 0;
        for (const Element* ancestor : ancestors_) closing_length_ += ancestor->closing_tag().size();
    }

    bool holds_a_part(const Element& element) const {
        return std::ranges::any_of(element.children, [&](const Element& child) {
            return child.is_drawn() && ((!child.id().empty() && is_part_(child.id())) || holds_a_part(child));
        });
    }

    const std::function<bool(std::string_view)>& is_part_;
    std::string_view skin_;
    std::vector<const Element*> ancestors_;
    std::vector<const Element*> last_ancestors_;
    std::size_t closing_length_ = 0;
    std::vector<Stretch> stretches_{Stretch{}};
};

Vec2 Artwork::Item::origin() const {
    Vec2 point = element->transform().origin;
    // The innermost ancestor is applied first: an origin of (10, 5) inside a group scaled by 2
    // ends at (20, 10).
    for (const Element* ancestor : ancestors | std::views::reverse) point = ancestor->transform()(point);
    return point;
}

bool Artwork::Item::has_own_origin() const {
    return element->find("transform") || (element->tag == "use" && (element->find("x") || element->find("y")));
}

// Keeps pointers into the drawing, which must outlive this object.
Artwork::Artwork(const Drawing& drawing) : root_(drawing.root) {
    std::vector<const Element*> ancestors;
    index(root_, ancestors, true);
}

void Artwork::index(const Element& element, std::vector<const Element*>& ancestors, bool drawn) {
    drawn = drawn && element.is_drawn();
    if (element.tag == "style") styles_ += element.markup();
    if (!element.id().empty()) {
        // Art may refer to elements that are not drawn themselves, so by_id_ takes in those that
        // items_ leaves out. Of a repeated id it keeps the first.
        by_id_.emplace(element.id(), &element);
        if (drawn) items_.push_back({&element, ancestors});
    }
    ancestors.push_back(&element);
    for (const Element& child : element.children) index(child, ancestors, drawn);
    ancestors.pop_back();
}

const Artwork::Item* Artwork::find(std::string_view id) const {
    const auto found = std::ranges::find(items_, id, [](const Item& item) { return item.element->id(); });
    return found == items_.end() ? nullptr : &*found;
}

// Measures by rendering the item alone inside its groups, so that their transforms count. The
// result is absent if the rendering gives no cutout.
std::optional<Rect> Artwork::bounds(const Item& item, const Rect& view) const {
    const auto cutout = render_cutout(with_definitions(wrapped(item.element->markup(), item.ancestors), {}), view, 1);
    if (!cutout) return {};
    const Vec2 transparent_rim = uniform(1);
    return cutout->area.inset(transparent_rim);
}

std::vector<Artwork::Stretch> Artwork::stretches(const std::function<bool(std::string_view)>& is_part,
                                                 std::string_view skin) const {
    std::vector<Stretch> stretches = Cutter(is_part, skin).cut(root_);
    for (Stretch& stretch : stretches) {
        if (!stretch.markup.empty()) stretch.markup = with_definitions(stretch.markup, skin);
    }
    return stretches;
}

std::string Artwork::with_definitions(const std::string& markup, std::optional<std::string_view> skin) const {
    std::string definitions = styles_;
    std::set<std::string> added;
    for (std::vector<std::string> wanted = references_in(markup + styles_); !wanted.empty();) {
        const auto definition = by_id_.find(wanted.back());
        // Each id is added once, which also ends the loop when definitions refer to one another. A
        // gradient that names a second one brings in both; an unknown id is skipped.
        const bool is_new = added.insert(wanted.back()).second;
        wanted.pop_back();
        if (!is_new || definition == by_id_.end()) continue;
        const std::string text = definition->second->markup(skin);
        definitions += text;
        std::ranges::move(references_in(text), std::back_inserter(wanted));
    }
    return "<defs>" + definitions + "</defs>" + markup;
}

}  // namespace tt::bake
