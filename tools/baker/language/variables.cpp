/*
 * Finds named values through nested scopes, puts them into texts, and makes bindings out of
 * NAME=VALUE words. substitute() passes what stands inside "${...}" to the expression evaluator,
 * which looks its names up in the same Variables.
 */
#include "baker/language/variables.h"

#include <algorithm>

#include "baker/jobs/job.h"
#include "baker/language/expression.h"
#include "baker/language/words.h"

namespace tt::bake {
namespace {

std::pair<std::string, std::string> name_and_value(const std::string& word) {
    if (const auto pair = cut(word, "=")) return *pair;
    throw Fault("expected NAME=VALUE, not " + in_quotes(word));
}

}  // namespace

const std::string* Variables::find(std::string_view name) const {
    if (const auto found = own.find(name); found != own.end()) return &found->second;
    return outer ? outer->find(name) : nullptr;
}

const std::string& Variables::get(std::string_view name) const {
    if (const std::string* value = find(name)) return *value;
    throw Fault("unknown variable " + in_quotes(name));
}

// Inserted values are not scanned again, so a "$" inside one stays as it is.
std::string Variables::substitute(std::string_view text) const {
    std::string result;
    for (std::size_t dollar; (dollar = text.find('$')) != text.npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('{')) {
            // The first "}" ends the expression, so braces do not nest here.
            const std::size_t close = text.find('}');
            if (close == text.npos) throw Fault("\"${\" is never closed");
            result += evaluate(text.substr(1, close - 1));
            text.remove_prefix(close + 1);
        } else {
            // Takes the longest run of name letters: "$n_2" asks for n_2, and "${n}_2" for n.
            const std::size_t length = std::ranges::find_if_not(text, is_name_letter) - text.begin();
            result += get(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return result += text;
}

std::string Variables::evaluate(std::string_view expression) const { return evaluate_expression(expression, *this); }

bool Variables::holds(std::string_view expression) const { return is_true(evaluate(expression)); }

std::vector<Bindings> combinations(const std::vector<std::string>& words) {
    // Starts with one empty set, so that no words give one combination and not none. The last word
    // changes fastest: "n=1..2 side=l,r" gives 1l, 1r, 2l, 2r. A word without values, like "n=",
    // leaves no combinations.
    std::vector<Bindings> all(1);
    for (const std::string& word : words) {
        const auto [name, values] = name_and_value(word);
        std::vector<Bindings> longer;
        for (Bindings bindings : all) {
            for (const std::string& value : list_values(values)) {
                bindings[name] = value;
                longer.push_back(bindings);
            }
        }
        all = std::move(longer);
    }
    return all;
}

Bindings bindings_of(const std::vector<std::string>& words) {
    Bindings bindings;
    for (const std::string& word : words) {
        const auto [name, value] = name_and_value(word);
        // If a name comes twice, the later value wins.
        bindings[name] = value;
    }
    return bindings;
}

}  // namespace tt::bake
