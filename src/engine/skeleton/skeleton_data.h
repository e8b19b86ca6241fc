#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/affine.h"

namespace tt {

// What an animation can change in a bone. Positions are relative to the parent with y down; angles are clockwise.
enum class Channel { x, y, angle, skew, scale_x, scale_y, alpha, red, green, blue, visible };
constexpr int channel_count = 11;

struct BoneValues {
    std::array<double, channel_count> values{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1};

    double& operator[](Channel channel) { return values[static_cast<std::size_t>(channel)]; }
    double operator[](Channel channel) const { return values[static_cast<std::size_t>(channel)]; }

    // From the bone's coordinates to its parent's.
    Affine transform() const;
};

// Straight lines between keys, which are in order. Two keys on one frame make a jump.
struct Curve {
    struct Key {
        int frame = 0;
        float value = 0;
    };

    int bone = 0;
    Channel channel = Channel::x;
    std::vector<Key> keys;

    double at(double frame) const;
};

struct TouchBox {
    Rect area;  // around the bone's pivot, or the skeleton's origin
    std::optional<int> bone;
};

struct Animation {
    struct Event {
        std::string name;
        double frame = 0;
    };

    std::string name;
    int frames = 1;
    std::vector<Curve> curves;
    std::vector<Event> events;  // in order
    std::optional<TouchBox> box;
};

// A baked skeleton, shared by all who play it. Every bone is also a slot, which holds the pieces that name it.
struct SkeletonData {
    static constexpr std::size_t max_skins = 64;
    static constexpr std::uint64_t every_skin = ~std::uint64_t{0};

    struct Bone {
        std::string name;
        int parent = -1;  // comes before its children
        BoneValues rest;
        int layer = 0;  // a picture attached at run time is drawn just before this piece
    };

    struct Piece {
        int bone = 0;
        Rect area;                         // around the bone's pivot
        Rect uv;                           // in the atlas, from 0 to 1
        std::uint64_t skins = every_skin;  // a bit for each skin that has it
        // Convex, in shares of `area` from its top left corner, around every pixel that the picture can show, so
        // that less of the rectangle is blended; empty for the whole rectangle.
        std::vector<Vec2> outline;
        // Where it is opaque at full resolution, so that what lies wholly beneath may go undrawn: in shares of `area`
        // from its top left corner; empty for nowhere.
        Rect solid;
    };

    std::filesystem::path atlas;
    Vec2 size;
    Vec2 origin;  // from the top left corner
    std::vector<Bone> bones;
    std::vector<Piece> pieces;  // in drawing order
    std::vector<std::string> skins;
    std::vector<Animation> animations;

    std::optional<int> find_bone(std::string_view name) const;
    std::optional<int> find_skin(std::string_view name) const;
    const Animation* find_animation(std::string_view name) const;
};

struct LoadedSkeleton {
    std::shared_ptr<const SkeletonData> data;  // null if the file is missing or damaged
    std::string error;
};

// Safe on any thread. The atlas is not read; its path is ready to open.
LoadedSkeleton load_skeleton(const std::filesystem::path& file);
bool save_skeleton(const std::filesystem::path& file, const SkeletonData& skeleton);

}  // namespace tt
