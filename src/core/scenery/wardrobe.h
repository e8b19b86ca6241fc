#pragma once

#include <functional>
#include <string>

namespace tt {

// Which costume the squirrel wears. The shop knows; the app tells this where to ask.
struct Wardrobe {
    std::function<int()> costume = [] { return 0; };

    std::string skin() const { return "skin_" + std::to_string(costume()); }
    // Her views dressed so. Their atlases hold that costume's art alone: shown in another, she would be bare.
    std::string front_view() const { return front_view_in(costume()); }
    std::string side_view() const { return side_view_in(costume()); }

    static std::string front_view_in(int costume) {
        return "sd/mg_6_assets/belka_fas_" + std::to_string(costume) + ".json";
    }
    static std::string side_view_in(int costume) {
        return "sd/mg_6_assets/belka2_" + std::to_string(costume) + ".json";
    }
};

}  // namespace tt
