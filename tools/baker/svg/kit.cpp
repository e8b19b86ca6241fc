/*
 * Collects named SVG definitions and palette colours, and copies into a drawing those it refers
 * to. The constructor reads the palettes first, since index fills in ids with them, and then
 * stores the elements that have ids. Supplier does the copying for one root: link_own follows the
 * root's references, fetch expands the definition behind a reference, and link_fetched follows the
 * references in the copy, which may call fetch again. The copies gather in one defs element, added
 * to the root at the end.
 */
#include "baker/svg/kit.h"

#include <algorithm>
#include <set>

#include "baker/language/words.h"

namespace tt::bake {
namespace {

using Ids = std::set<std::string, std::less<>>;

// A definition is copied once for each set of variables that it is asked for with.
std::string prefix_for(const Bindings& parameters) {
    // "tree" without parameters becomes "kit:tree". Equal parameters give equal prefixes, so
    // requests that agree share one copy.
    if (parameters.empty()) return "kit:";
    Fingerprint digest("parameters", 1);
    for (const auto& [name, value] : parameters) digest.add(name).add(value);
    return "kit-" + digest.text().substr(0, 12) + ":";
}

void collect_ids(const Element& element, Ids& ids) {
    ids.emplace(element.id());
    for (const Element& child : element.children) collect_ids(child, ids);
}

}  // namespace

class Kit::Supplier {
public:
    Supplier(const Kit& kit, const Variables& variables) : kit_(kit), variables_(variables) {}

    void supply(Element& root) {
        // The ids must all be known before linking starts, as a reference may come before the
        // element it names.
        collect_ids(root, own_ids_);
        link_own(root);
        root.children.push_back(std::move(definitions_));
    }

private:
    // In <g id="tree"><use href="#tree"/></g> the kit's tree is meant.
    void link_own(Element& element) {
        enclosing_.emplace_back(element.id());
        rename_references(element, [&](const std::string& id) {
            const bool own = own_ids_.contains(id) && std::ranges::find(enclosing_, id) == enclosing_.end();
            // The settings of the referring element go along, so a use with a data-set passes its
            // values to the definition.
            return own ? id : fetch(id, element.settings);
        });
        for (Element& child : element.children) link_own(child);
        enclosing_.pop_back();
    }

    // The kit's definitions mean each other first, but may leave an id for their user to define.
    void link_fetched(Element& element, const Ids& inner_ids, const Bindings& parameters) {
        if (!element.id().empty()) element.attributes["id"].insert(0, prefix_for(parameters));
        rename_references(element, [&](const std::string& id) {
            if (inner_ids.contains(id)) return prefix_for(parameters) + id;
            if (!kit_.definitions_.contains(id) && own_ids_.contains(id)) return id;
            Bindings passed = element.settings;
            // insert leaves existing names alone, so the element's own settings win over the
            // parameters it was fetched with.
            passed.insert(parameters.begin(), parameters.end());
            return fetch(id, passed);
        });
        for (Element& child : element.children) link_fetched(child, inner_ids, parameters);
    }

    std::string fetch(const std::string& id, const Bindings& parameters) {
        const std::string copy = prefix_for(parameters) + id;
        // The name is entered before the copy is made, so definitions that refer to each other in
        // a circle with the same parameters end here.
        if (!fetched_.insert(copy).second) return copy;
        const auto [first, end] = kit_.definitions_.equal_range(id);
        if (first == end) throw Fault("nothing has the id " + in_quotes(id));
        const Definition& definition = first->second;
        for (auto other = first; other != end; ++other) {
            if (other->second.file == definition.file) continue;
            throw Fault(in_quotes(id) + " is in both " + definition.file.string() + " and " +
                        other->second.file.string());
        }

        // Namesakes in one file are alternatives, of which data-if keeps one.
        Element holder{.tag = "g"};
        const Variables given{parameters, &variables_};
        for (auto each = first; each != end; ++each) {
            // The definition's round comes first, then the parameters, then the variables of the
            // picture. With `yields`, a data-set in the definition only supplies defaults for what
            // these leave open.
            const Variables scope{each->second.round, &given};
            std::ranges::move(expand(each->second.element, scope, definition.file, Setting::yields),
                              std::back_inserter(holder.children));
        }
        // When the conditions leave nothing, the empty group takes the id, so that the reference
        // still leads somewhere; link_fetched then adds the prefix.
        if (holder.children.empty()) holder.attributes["id"] = id;
        Ids inner_ids;
        collect_ids(holder, inner_ids);
        link_fetched(holder, inner_ids, parameters);
        definitions_.children.push_back(std::move(holder));
        return copy;
    }

    const Kit& kit_;
    const Variables& variables_;
    Ids own_ids_;
    std::set<std::string> fetched_;
    std::vector<std::string> enclosing_;
    Element definitions_{.tag = "defs"};
};

Kit::Kit(Plan& plan) {
    // One at a time, as later files build on earlier ones.
    for (const fs::path& file : plan.files("kit", ".palette"))
        plan.for_each({file}, [this](const fs::path& palette) { read_palette(palette); });
    for (const fs::path& file : plan.files("kit", ".svg"))
        plan.for_each({file}, [this](const fs::path& svg) { index(read_svg(svg), svg); });
}

void Kit::supply(Element& root, const Variables& variables) const { Supplier(*this, variables).supply(root); }

std::vector<std::string> Kit::shapes_in(const fs::path& file) const {
    std::vector<std::string> ids;
    for (const auto& [id, definition] : definitions_) {
        if (definition.file == file && definition.element.is_drawn()) ids.push_back(id);
    }
    return ids;
}

void Kit::read_palette(const fs::path& file) {
    for (const std::string& line : split(read_file(file), "\n")) {
        // The blanks around # tell a comment from a colour: "red #ff0000 # warm" keeps "red
        // #ff0000".
        const std::string statement = line.substr(0, line.find(" # "));
        if (split(statement).empty() || split(statement).front().starts_with('#')) continue;
        // Lines are filled in one by one, so a value may use names defined further up or in an
        // earlier palette.
        const std::vector<std::string> words = split(palette_.substitute(statement));
        if (words.size() != 2) throw Fault("expected a name and a value, not " + in_quotes(line));
        if (!palette_.own.emplace(words[0], words[1]).second) throw Fault(in_quotes(words[0]) + " is defined twice");
    }
}

void Kit::index(const Element& element, const fs::path& file) {
    const std::string id(element.id());
    const std::string* loop = element.find("data-for");
    if (id.find('$') == id.npos) {
        if (!id.empty()) definitions_.emplace(id, Definition{element, file});
    } else if (loop && loop->find('$') == loop->npos) {
        Element single = element;
        // Here the id depends on the loop, so each round becomes a definition of its own, kept
        // with its variables. The loop is removed, or expand would run it again when the
        // definition is fetched.
        single.attributes.erase("data-for");
        for (const Bindings& round : combinations(split(*loop)))
            definitions_.emplace(Variables{round, &palette_}.substitute(id), Definition{single, file, round});
    }
    for (const Element& child : element.children) index(child, file);
}

}  // namespace tt::bake
