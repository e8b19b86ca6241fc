#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

struct resource_request {
    int frames = 1;
    std::string slot;
    std::string path;

    friend bool operator==(const resource_request&, const resource_request&) = default;
};

// What the rows that depend on the moment are filled from.
struct AssetContext {
    int set = 0;
    std::string language = "en";
    int costume = 0;
};

// Which files each room loads into which slots. The lists, and their notation, are in asset_table.txt.
class AssetTable {
public:
    AssetTable();

    // The rows for a room's name or a theme's; none for a key without a list.
    std::vector<resource_request> add_loaded_resources(std::string_view key, const AssetContext& context) const;

private:
    struct List {
        std::string_view folder;
        std::string_view rows;
    };

    std::map<std::string_view, List> lists_;
};

}  // namespace tt
