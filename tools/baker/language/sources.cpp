/*
 * Decides which source files become assets and under which names. baked_sources() picks the files
 * from the plan, and products_of() expands the series of one source into a product for each
 * combination of its variables.
 */
#include "baker/language/sources.h"

#include <algorithm>

#include "baker/language/words.h"

namespace tt::bake {

std::vector<Product> products_of(const fs::path& source, const fs::path& content,
                                 const std::vector<std::string>& series, const Variables& outer,
                                 const Bindings& given) {
    fs::path own_name = source.lexically_relative(content).replace_extension();
    // A source outside the content folder keeps just its file name.
    if (*own_name.begin() == "..") own_name = own_name.filename();
    if (series.empty()) return {{own_name, given}};

    std::vector<Product> products;
    for (const std::string& text : series) {
        // The name may hold expressions with spaces, so it ends at the first space outside them.
        const std::size_t start = text.find_first_not_of(" \t\r\n");
        if (start == text.npos) throw Fault("a series needs a name");
        std::size_t end = start;
        for (bool inside = false; end < text.size() && (inside || text[end] != ' '); ++end)
            inside = text[end] == '{' || (inside && text[end] != '}');

        for (Bindings bindings : combinations(split(outer.substitute(text.substr(end))))) {
            // Given values may make combinations alike: with n=1..8 and n given as 3, "key_$n"
            // yields key_3 eight times. The check before push_back() then keeps the first.
            for (const auto& [variable, value] : given) bindings[variable] = value;
            const std::string name = Variables{bindings, &outer}.substitute(text.substr(start, end - start));
            const bool from_top = name.starts_with("sd/") || name.starts_with("builtin/");
            const fs::path path = (from_top ? fs::path(name) : own_name.parent_path() / name).lexically_normal();
            // Works because the path was normalised: "a/../../x" has become "../x", so a way out
            // shows at the front.
            if (path.is_absolute() || *path.begin() == "..") throw Fault(in_quotes(name) + " lies outside the assets");
            if (given.empty() || std::ranges::count(products, path.string(), &Product::name) == 0)
                products.push_back({path, bindings});
        }
    }
    return products;
}

std::vector<fs::path> baked_sources(const Plan& plan, std::string_view extension) {
    std::vector<fs::path> sources;
    for (const char* folder : {"sd", "builtin"}) {
        for (const fs::path& file : plan.files(folder, extension)) {
            if (!file.filename().string().starts_with('_')) sources.push_back(file);
        }
    }
    // The icon lies outside both folders, so it is added by hand when its extension is the one
    // asked for.
    if (const fs::path icon = plan.content() / "icon.svg"; icon.extension() == extension && fs::exists(icon))
        sources.push_back(icon);
    return sources;
}

}  // namespace tt::bake
