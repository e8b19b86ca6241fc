#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tt::bake {

using Bindings = std::map<std::string, std::string, std::less<>>;

// Named values, all of them text. Those of an inner scope hide the outer ones.
struct Variables {
    Bindings own;
    const Variables* outer = nullptr;

    const std::string* find(std::string_view name) const;
    const std::string& get(std::string_view name) const;

    // Replaces every $name and ${expression}.
    std::string substitute(std::string_view text) const;
    std::string evaluate(std::string_view expression) const;
    bool holds(std::string_view expression) const;
};

// Every combination of words like "n=0..9" and "side=l,r".
std::vector<Bindings> combinations(const std::vector<std::string>& words);

// From words like "colour=#f00".
Bindings bindings_of(const std::vector<std::string>& words);

}  // namespace tt::bake
