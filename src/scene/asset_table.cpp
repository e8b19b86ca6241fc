/*
 * Turns a text table into the list of files to load for a room or theme. The constructor splits
 * the text into sections and files them by key; rows are parsed anew on each request, when the
 * context fills the fields in braces. Parsing eats its way along a view with `take_until`. Keys,
 * folders and rows are not copied but stay views of the constant text.
 */
#include "scene/asset_table.h"

#include <charconv>
#include <utility>

#include "core/utilities.h"

namespace tt {
namespace {

constexpr std::string_view table_text =
#include "asset_table.inc"
    ;

// Takes from `text` what stands before `mark`, and the mark; all of it when there is no mark.
std::string_view take_until(std::string_view& text, std::string_view mark) {
    const std::size_t at = text.find(mark);
    const std::string_view taken = text.substr(0, at);
    text = at == std::string_view::npos ? std::string_view{} : text.substr(at + mark.size());
    return taken;
}

int number(std::string_view text, int otherwise) {
    // When the text does not start with a number, `from_chars` leaves `otherwise` as it was, and
    // that is the default.
    std::from_chars(text.data(), text.data() + text.size(), otherwise);
    return otherwise;
}

std::string value_of(std::string_view field, int n, const AssetContext& context) {
    if (field == "set") return std::to_string(context.set);
    if (field == "language") return context.language;
    if (field == "costume") return std::to_string(context.costume);
    if (field == "art_language") return one_of(context.language, "es", "ru") ? context.language : "en";
    // What remains is the counter, plain or with an offset: for n = 4, "n" gives 4 and "n+1" gives
    // 5.
    take_until(field, "+");
    return std::to_string(n + number(field, 0));
}

std::string filled(std::string_view pattern, int n, const AssetContext& context) {
    std::string text(take_until(pattern, "{"));
    while (!pattern.empty()) {
        text += value_of(take_until(pattern, "}"), n, context);
        text += take_until(pattern, "{");
    }
    return text;
}

// The row "leaf{n} = tree/{n}.png * 3 | 1..2" asks for leaf1 from tree/1.png and leaf2 from
// tree/2.png, three frames each, under the list's folder. Without a range both ends are 0, which
// makes one request.
void add_row(std::string_view row, std::string_view folder, const AssetContext& context,
             std::vector<resource_request>& requests) {
    std::string_view entry = take_until(row, " | ");
    const int first = number(take_until(row, ".."), 0);
    const int last = number(row, 0);
    std::string_view file = take_until(entry, " * ");
    const int frames = number(entry, 1);
    const std::string_view slot = take_until(file, " = ");

    std::string path = file.empty() ? std::string(slot) + ".png" : std::string(file);
    if (!path.starts_with("sd/")) path.insert(0, folder);
    for (int n = first; n <= last; ++n)
        requests.push_back({frames, filled(slot, n, context), filled(path, n, context)});
}

}  // namespace

AssetTable::AssetTable() {
    std::string_view rest = table_text;
    take_until(rest, "\n[");
    while (!rest.empty()) {
        std::string_view rows = take_until(rest, "\n[");
        std::string_view keys = take_until(rows, "] ");
        // One heading may name several keys, which then share the folder and the rows.
        const std::string_view folder = take_until(rows, "\n");
        while (!keys.empty()) lists_[take_until(keys, " ")] = {folder, rows};
    }
}

std::vector<resource_request> AssetTable::add_loaded_resources(std::string_view key,
                                                               const AssetContext& context) const {
    std::vector<resource_request> requests;
    const auto list = lists_.find(key);
    if (list == lists_.end()) return requests;
    for (std::string_view rows = list->second.rows; !rows.empty();) {
        std::string_view row = take_until(rows, "\n");
        // Four spaces end a row, and what follows them is dropped.
        take_until(row, "    ");
        if (row.starts_with("+ ")) {
            // An included list keeps its own folder and lands at this place in the order. Lists
            // must not include each other in a ring, or this would never end.
            for (auto& request : add_loaded_resources(row.substr(2), context)) requests.push_back(std::move(request));
        } else if (!row.empty()) {
            add_row(row, list->second.folder, context, requests);
        }
    }
    return requests;
}

}  // namespace tt
