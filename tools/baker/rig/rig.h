#pragma once

#include <functional>
#include <map>

#include "baker/rig/script.h"
#include "engine/skeleton/skeleton_data.h"

namespace tt::bake {

// One channel's value at any moment, whole frame or not.
using Wave = std::function<double(double frame)>;

struct Target {
    int part = 0;
    Channel channel = Channel::x;

    friend auto operator<=>(const Target&, const Target&) = default;
};

// An animation before it is sampled into curves.
struct Routine {
    std::string name;
    int frames = 1;
    std::map<Target, Wave> waves;
    std::vector<Animation::Event> events;
    std::optional<TouchBox> box;
};

// A rig with its art sorted into layers and its animations worked out, ready to be baked or placed in another.
struct Rig {
    static constexpr int root = 0;

    struct Part {
        std::string name;
        int parent = -1;
        Vec2 pivot;  // in the coordinates that its art is drawn in
        BoneValues rest;
        std::vector<int> looks;
        bool borrowed = false;  // from a member of the cast
    };

    // A stretch of one part's art that no other part interrupts. Every part has one at least, to hold its place.
    struct Layer {
        int part = root;
        std::vector<std::string> markup;  // for each skin; none or empty where it shows nothing
        Rect view;                        // of the art it comes from
    };

    Rect view;
    double density = 1;
    std::vector<Part> parts;
    std::vector<Layer> layers;                               // in drawing order
    std::vector<std::string> skins;                          // a single nameless one if it has none
    std::uint64_t painted_skins = SkeletonData::every_skin;  // those whose art its atlas holds
    std::vector<Routine> routines;                           // its own in their order, which a host may play
    std::vector<std::string> kept;                           // the routines to bake, the default first
    std::vector<Routine> borrowed_routines;
    std::optional<TouchBox> box;

    std::optional<int> find_part(std::string_view name) const;
    int part(std::string_view name) const;
    // From "a,b,leaf*". A pattern reaches into the cast only if it has a dot.
    std::vector<int> parts_named(std::string_view list) const;
    bool is_within(int part, int ancestor) const;
    // From "X Y WIDTH HEIGHT [on PART]" or "none".
    std::optional<TouchBox> read_box(Arguments& arguments) const;
};

}  // namespace tt::bake
