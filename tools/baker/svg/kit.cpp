#include "baker/svg/kit.h"

#include <algorithm>
#include <set>

#include "baker/language/words.h"

namespace tt::bake {
namespace {

const std::string kit_prefix = "kit:";

void collect_ids(const Element& element, std::set<std::string, std::less<>>& ids) {
    ids.emplace(element.id());
    for (const Element& child : element.children) collect_ids(child, ids);
}

}  // namespace

class Kit::Supplier {
public:
    Supplier(const Kit& kit, const Variables& variables) : kit_(kit), variables_(variables) {}

    void supply(Element& root) {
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
            return own ? id : fetch(id);
        });
        for (Element& child : element.children) link_own(child);
        enclosing_.pop_back();
    }

    // The kit's definitions mean each other first, but may leave an id for their user to define.
    void link_fetched(Element& element, const std::set<std::string, std::less<>>& inner_ids) {
        if (!element.id().empty()) element.attributes["id"].insert(0, kit_prefix);
        rename_references(element, [&](const std::string& id) {
            if (inner_ids.contains(id)) return kit_prefix + id;
            return !kit_.definitions_.contains(id) && own_ids_.contains(id) ? id : fetch(id);
        });
        for (Element& child : element.children) link_fetched(child, inner_ids);
    }

    std::string fetch(const std::string& id) {
        if (!fetched_.insert(id).second) return kit_prefix + id;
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
        for (auto each = first; each != end; ++each) {
            const Variables scope{each->second.round, &variables_};
            std::ranges::move(expand(each->second.element, scope, definition.file, Setting::yields),
                              std::back_inserter(holder.children));
        }
        if (holder.children.empty()) holder.attributes["id"] = id;
        std::set<std::string, std::less<>> inner_ids;
        collect_ids(holder, inner_ids);
        link_fetched(holder, inner_ids);
        definitions_.children.push_back(std::move(holder));
        return kit_prefix + id;
    }

    const Kit& kit_;
    const Variables& variables_;
    std::set<std::string, std::less<>> own_ids_;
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

void Kit::read_palette(const fs::path& file) {
    for (const std::string& line : split(read_file(file), "\n")) {
        const std::string statement = line.substr(0, line.find(" # "));
        if (split(statement).empty() || split(statement).front().starts_with('#')) continue;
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
        single.attributes.erase("data-for");
        for (const Bindings& round : combinations(split(*loop)))
            definitions_.emplace(Variables{round, &palette_}.substitute(id), Definition{single, file, round});
    }
    for (const Element& child : element.children) index(child, file);
}

}  // namespace tt::bake
