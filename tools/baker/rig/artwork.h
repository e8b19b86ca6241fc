#pragma once

#include "baker/svg/drawing.h"

namespace tt::bake {

// A drawing as a rig sees it: elements to make parts of, and the stretches of art between them.
class Artwork {
public:
    // A drawn element that has an id.
    struct Item {
        const Element* element;
        std::vector<const Element*> ancestors;  // the outermost first

        Vec2 origin() const;
        bool has_own_origin() const;
    };

    // The art from where one part begins or ends to where the next one does.
    struct Stretch {
        std::string after;   // names that border, and so finds the same stretch in another skin
        std::string owner;   // the id of the part that it belongs to; empty outside all
        std::string markup;  // needs nothing else; empty if there is no art
    };

    explicit Artwork(const Drawing& drawing);

    const std::vector<Item>& items() const { return items_; }
    const Item* find(std::string_view id) const;
    std::optional<Rect> bounds(const Item& item, const Rect& view) const;
    std::vector<Stretch> stretches(const std::function<bool(std::string_view id)>& is_part,
                                   std::string_view skin) const;

private:
    class Cutter;

    void index(const Element& element, std::vector<const Element*>& ancestors, bool drawn);
    std::string with_definitions(const std::string& markup, std::optional<std::string_view> skin) const;

    const Element& root_;
    std::vector<Item> items_;
    std::map<std::string, const Element*, std::less<>> by_id_;
    std::string styles_;
};

}  // namespace tt::bake
