/*
 * Reads an SVG into plain Element values, expands its templates and writes it as markup again.
 * read_svg parses with pugixml and converts the tree, noting the line of each element for later
 * faults. expand and expand_once call each other down the tree: the first goes through the rounds
 * of a loop, the second settles variables and conditions for one round and hands its scope to the
 * children. Other functions query an element or deal with the ids it refers to.
 */
#include "baker/svg/element.h"

#include <algorithm>
#include <pugixml.hpp>
#include <utility>

#include "baker/language/words.h"

namespace tt::bake {
namespace {

constexpr std::string_view url_start = "url(#";

// Turns offsets, asked for in rising order, into line numbers.
struct LineCounter {
    std::string_view text;
    std::ptrdiff_t counted = 0;
    int line = 1;

    int at(std::ptrdiff_t offset) {
        for (; counted < std::min(offset, std::ssize(text)); ++counted) line += text[counted] == '\n';
        return line;
    }
};

Element convert(pugi::xml_node node, LineCounter& lines) {
    // child_value gives only the first piece of text among the children, so later pieces are not
    // kept. The line is asked for before the children are converted, which keeps the offsets
    // rising.
    Element element{.tag = node.name(), .text = node.child_value(), .line = lines.at(node.offset_debug())};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "xlink:href")
            element.attributes["href"] = attribute.value();
        else if (name.find(':') == name.npos)
            element.attributes[attribute.name()] = attribute.value();
    }
    for (const pugi::xml_node child : node.children()) {
        const bool belongs_to_an_editor = std::string_view(child.name()).find(':') != std::string_view::npos;
        if (child.type() == pugi::node_element && !belongs_to_an_editor)
            element.children.push_back(convert(child, lines));
    }
    return element;
}

void append_escaped(std::string& markup, std::string_view text) {
    for (const char letter : text) {
        switch (letter) {
            case '&': markup += "&amp;"; break;
            case '<': markup += "&lt;"; break;
            case '"': markup += "&quot;"; break;
            default: markup += letter;
        }
    }
}

Affine transform_step(const std::string& name, const std::vector<double>& values) {
    const auto value = [&](std::size_t index, double otherwise = 0) {
        return index < values.size() ? values[index] : otherwise;
    };
    // Missing values have defaults: translate(5) leaves y alone, and scale(2) scales both axes.
    if (name == "translate") return {.origin = {value(0), value(1)}};
    if (name == "scale") return {{value(0), 0}, {0, value(1, value(0))}};
    if (name == "skewX") return {.y_axis = {std::tan(radians(value(0))), 1}};
    if (name == "skewY") return {.x_axis = {1, std::tan(radians(value(0)))}};
    if (name == "matrix") return {{value(0), value(1)}, {value(2), value(3)}, {value(4), value(5)}};
    if (name != "rotate") throw Fault("unknown transform " + in_quotes(name));
    // The right-hand factor acts first: the centre is moved to the origin, the turn is made, and
    // the centre is moved back.
    const Vec2 centre{value(1), value(2)};
    return Affine::of({.position = centre, .angle = -value(0)}) * Affine{.origin = -centre};
}

// In SVG a minus sign also parts two numbers.
std::vector<double> numbers_in(const std::string& text) {
    std::vector<double> numbers;
    for (const std::string& word : split(text, ", \t\r\n")) {
        // "10-5" is one word after the split, but strtod stops at the minus sign, so the next
        // round reads -5. In "5px" it reads 5 and then gets nowhere at "px", which is refused.
        for (const char* next = word.c_str(); *next;) {
            char* end = nullptr;
            numbers.push_back(std::strtod(next, &end));
            if (end == next) throw Fault(in_quotes(word) + " is not a number");
            next = end;
        }
    }
    return numbers;
}

bool lists(std::string_view list, std::string_view value) {
    return std::ranges::any_of(list_values(list), [&](const std::string& item) { return matches(item, value); });
}

// Splits at the spaces outside ${...}, so that each setting can be filled in after those before it.
std::vector<std::string> settings_in(std::string_view text) {
    std::vector<std::string> words(1);
    bool inside = false;
    for (const char letter : text) {
        // "a=1 b=${x + 1}" is parted into "a=1" and "b=${x + 1}". A run of spaces leaves empty
        // words, which are erased at the end.
        inside = letter == '{' || (inside && letter != '}');
        if (letter != ' ' || inside)
            words.back() += letter;
        else
            words.emplace_back();
    }
    std::erase(words, "");
    return words;
}

// Returns nothing when a condition fails. The scope is a copy, so new settings reach this element
// and its children but not its siblings.
std::optional<Element> expand_once(const Element& source, Variables scope, const fs::path& file, Setting setting) {
    Bindings settings;
    // Settings come before the conditions, which can therefore use them. Under `yields` a name
    // that already has a value keeps it, and `settings` records the value in force, not the one
    // written here.
    if (const std::string* words = source.find("data-set")) {
        for (const std::string& word : settings_in(*words)) {
            const auto [name, value] = *bindings_of({word}).begin();
            if (setting == Setting::overrides || !scope.find(name)) scope.own[name] = scope.substitute(value);
            settings[name] = scope.get(name);
        }
    }
    if (const std::string* test = source.find("data-if"); test && !scope.holds(*test)) return {};
    if (const std::string* frames = source.find("data-frame")) {
        if (!lists(scope.substitute(*frames), scope.get("frame"))) return {};
    }

    Element element{
        .tag = source.tag, .text = scope.substitute(source.text), .line = source.line, .settings = settings};
    for (const auto& [name, value] : source.attributes) {
        // Other data- attributes stay, since data-skin and data-density are read after the
        // expansion.
        const bool done_with = name == "data-for" || name == "data-if" || name == "data-set" || name == "data-frame" ||
                               name == "data-series";
        if (!done_with) element.attributes.emplace_hint(element.attributes.end(), name, scope.substitute(value));
    }
    for (const Element& child : source.children)
        std::ranges::move(expand(child, scope, file, setting), std::back_inserter(element.children));
    return element;
}

void rename_urls(std::string& text, const std::function<std::string(const std::string&)>& rename) {
    for (std::size_t at = text.find(url_start); at != text.npos; at = text.find(url_start, at)) {
        at += url_start.size();
        const std::size_t length = text.find(')', at) - at;
        text.replace(at, length, rename(text.substr(at, length)));
    }
}

}  // namespace

const std::string* Element::find(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? nullptr : &found->second;
}

std::string_view Element::id() const {
    const std::string* value = find("id");
    return value ? std::string_view(*value) : std::string_view();
}

// Looks at the element itself and then depth first, so the first match in document order wins. An
// empty `wanted` matches an element without an id, so callers must rule that out.
const Element* Element::find_by_id(std::string_view wanted) const {
    if (id() == wanted) return this;
    for (const Element& child : children) {
        if (const Element* found = child.find_by_id(wanted)) return found;
    }
    return nullptr;
}

Element* Element::find_by_id(std::string_view wanted) {
    // as_const picks the const overload; without it this would call itself for ever.
    return const_cast<Element*>(std::as_const(*this).find_by_id(wanted));
}

bool Element::is_drawn() const {
    constexpr std::array drawn{"g",    "use",      "path",    "rect", "circle", "ellipse",
                               "line", "polyline", "polygon", "text", "svg",    "image"};
    return std::ranges::find(drawn, tag) != drawn.end();
}

Affine Element::transform() const {
    Affine whole;
    if (const std::string* steps = find("transform")) {
        for (const std::string& step : split(*steps, ")")) {
            // "translate(3 4)" arrives here as "translate(3 4". A later step may start with blanks
            // or a comma, which the split of the name takes off. Steps multiply on the right, so
            // the last one written acts on a point first.
            const auto call = cut(step, "(");
            const auto name = split(call ? call->first : "", ", \t\r\n");
            if (!name.empty()) whole = whole * transform_step(name.front(), numbers_in(call->second));
        }
    }
    const auto offset = [&](const char* axis) { return tag == "use" && find(axis) ? to_number(*find(axis)) : 0; };
    // A use is shifted by its x and y inside its own transform, hence on the right-hand side.
    return whole * Affine{.origin = {offset("x"), offset("y")}};
}

bool Element::is_in_skin(std::string_view skin) const {
    const std::string* skins = find("data-skin");
    if (!skins) return true;
    // "!night" means all skins but night. The mark turns round the whole list, not its first item
    // alone.
    return skins->starts_with('!') ? !lists(skins->substr(1), skin) : lists(*skins, skin);
}

std::string Element::opening_tag() const {
    std::string markup = "<" + tag;
    for (const auto& [name, value] : attributes) {
        markup.append(" ").append(name).append("=\"");
        append_escaped(markup, value);
        markup += '"';
    }
    return markup += '>';
}

std::string Element::markup(std::optional<std::string_view> skin) const {
    if (skin && !is_in_skin(*skin)) return "";
    std::string markup = opening_tag();
    append_escaped(markup, text);
    for (const Element& child : children) markup += child.markup(skin);
    return markup += closing_tag();
}

Element read_svg(const fs::path& file) {
    const std::string text = read_file(file);
    LineCounter lines{text};
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result)
        throw Fault(file.string() + ":" + std::to_string(lines.at(result.offset)), result.description());
    Element root = convert(document.document_element(), lines);
    if (root.tag != "svg") throw Fault(file.string(), "it is not an SVG");
    return root;
}

std::vector<Element> expand(const Element& element, const Variables& variables, const fs::path& file, Setting setting) {
    try {
        const std::string* loop = element.find("data-for");
        std::vector<Element> copies;
        // Without data-for there is one round that binds nothing, so the element still gets its
        // turn. A round's variables go in front of the caller's.
        for (Bindings& round : combinations(split(loop ? variables.substitute(*loop) : ""))) {
            if (auto copy = expand_once(element, {std::move(round), &variables}, file, setting))
                copies.push_back(std::move(*copy));
        }
        return copies;
    } catch (const Fault& fault) {
        // The innermost expand adds the file and line. The calls around it pass such a fault on,
        // so that it names the element concerned and not an ancestor.
        if (fault.located) throw;
        throw Fault(file.string() + ":" + std::to_string(element.line), fault.what());
    }
}

void rename_references(Element& element, const std::function<std::string(const std::string&)>& rename) {
    for (auto& [name, value] : element.attributes) {
        if (name != "href")
            rename_urls(value, rename);
        else if (value.starts_with('#'))
            value = "#" + rename(value.substr(1));
        else
            throw Fault("href must name an id, not " + in_quotes(value));
    }
    rename_urls(element.text, rename);
}

std::vector<std::string> references_in(std::string_view markup) {
    std::vector<std::string> ids;
    // The ids come grouped by kind, those in url(#...) first, and an id that is used twice is
    // listed twice.
    for (const std::string_view start : {url_start, std::string_view("href=\"#")}) {
        for (std::size_t at = markup.find(start); at != markup.npos; at = markup.find(start, at)) {
            at += start.size();
            ids.emplace_back(markup.substr(at, markup.find_first_of(")\"", at) - at));
        }
    }
    return ids;
}

}  // namespace tt::bake
