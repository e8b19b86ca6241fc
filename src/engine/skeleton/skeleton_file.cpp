// The file is JSON with everything numerous in plain arrays and texts, which parse fastest:
//   bone   [name, parent, layer, the rest value of each channel...]
//   piece  [bone, skins, area (4), uv (4)], and, if it has one, its outline [x, y, x, y...] ([] for none before a
//          solid middle), then its solid middle [left, top, right, bottom]
//   curve  [bone, channel, "frame value frame value..."], the values in thousandths
#include <algorithm>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/skeleton/skeleton_data.h"

namespace tt {
namespace {

using Json = nlohmann::json;

constexpr int format_version = 2;
constexpr double curve_steps_per_unit = 1000;
constexpr double largest_number = 1e9;
constexpr int most_frames = 1'000'000;
constexpr std::size_t most_outline_corners = 64;

void require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

const Json::array_t& list(const Json& json) { return json.get_ref<const Json::array_t&>(); }

double number(const Json& json) {
    const double value = json.get<double>();
    require(std::abs(value) <= largest_number, "a number is too large");
    return value;
}

int whole(const Json& json, int low, std::size_t end) {
    const double value = number(json);
    require(value >= low && value < static_cast<double>(end), "an index or a count is out of range");
    return static_cast<int>(value);
}

Vec2 read_point(const Json& json, std::size_t first = 0) {
    return {number(json.at(first)), number(json.at(first + 1))};
}

Rect read_rect(const Json& json, std::size_t first) {
    const Vec2 corner = read_point(json, first);
    return Rect::at(corner, read_point(json, first + 2) - corner);
}

std::vector<Vec2> read_polygon(const Json& json) {
    const auto& numbers = list(json);
    if (numbers.empty()) return {};
    require(numbers.size() % 2 == 0 && numbers.size() >= 6 && numbers.size() <= 2 * most_outline_corners,
            "an outline is malformed");
    std::vector<Vec2> polygon;
    for (std::size_t i = 0; i < numbers.size(); i += 2) polygon.push_back(read_point(json, i));
    return polygon;
}

// Within the unit square, or empty.
Rect read_share(const Json& json) {
    require(json.size() == 4, "a solid middle is malformed");
    const Rect share = read_rect(json, 0);
    require(share.width() >= 0 && share.height() >= 0 && Rect{0, 0, 1, 1}.contains(share.top_left()) &&
                Rect{0, 0, 1, 1}.contains({share.right, share.bottom}),
            "a solid middle lies outside its piece");
    return share;
}

Curve read_curve(const Json& row, std::size_t bones) {
    Curve curve{whole(row.at(0), 0, bones), static_cast<Channel>(whole(row.at(1), 0, channel_count))};
    std::string_view rest = row.at(2).get_ref<const std::string&>();
    const auto next_number = [&] {
        int value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        require(error == std::errc(), "a curve is incomplete");
        rest.remove_prefix(std::min<std::size_t>(end - rest.data() + 1, rest.size()));
        return value;
    };
    curve.keys.reserve((std::ranges::count(rest, ' ') + 1) / 2);
    do {
        curve.keys.push_back({next_number(), static_cast<float>(next_number() / curve_steps_per_unit)});
    } while (!rest.empty());
    require(std::ranges::is_sorted(curve.keys, {}, &Curve::Key::frame), "a curve's keys are out of order");
    return curve;
}

Animation read_animation(const Json& json, std::size_t bones) {
    Animation animation{json.at("name").get<std::string>(), whole(json.at("frames"), 1, most_frames)};
    for (const Json& curve : list(json.at("curves"))) animation.curves.push_back(read_curve(curve, bones));
    for (const Json& event : list(json.at("events")))
        animation.events.push_back({event.at(0).get<std::string>(), number(event.at(1))});
    if (const auto box = json.find("box"); box != json.end()) {
        animation.box = TouchBox{read_rect(*box, 0)};
        if (box->size() > 4) animation.box->bone = whole(box->at(4), 0, bones);
    }
    return animation;
}

SkeletonData read_skeleton(const Json& json, const std::filesystem::path& folder) {
    require(json.at("skeleton") == format_version, "it is of another version");
    const std::filesystem::path atlas = json.at("atlas").get<std::string>();
    require(atlas.has_stem() && atlas == atlas.filename(), "its atlas does not lie beside it");
    SkeletonData data{folder / atlas, read_point(json.at("size")), read_point(json.at("origin"))};

    const auto& pieces = list(json.at("pieces"));
    for (const Json& row : list(json.at("bones"))) {
        SkeletonData::Bone bone{.name = row.at(0).get<std::string>(),
                                .parent = whole(row.at(1), -1, data.bones.size()),
                                .layer = whole(row.at(2), 0, pieces.size() + 1)};
        for (std::size_t i = 0; i < channel_count; ++i) bone.rest.values[i] = number(row.at(3 + i));
        data.bones.push_back(std::move(bone));
    }
    for (const Json& row : pieces) {
        require(row.at(1).is_number_unsigned(), "a piece's skins are not a set of bits");
        data.pieces.push_back({whole(row.at(0), 0, data.bones.size()), read_rect(row, 2), read_rect(row, 6),
                               row[1].get<std::uint64_t>(),
                               row.size() > 10 ? read_polygon(row[10]) : std::vector<Vec2>{},
                               row.size() > 11 ? read_share(row[11]) : Rect{}});
    }
    data.skins = json.at("skins").get<std::vector<std::string>>();
    require(data.skins.size() <= SkeletonData::max_skins, "it has too many skins");
    for (const Json& animation : list(json.at("animations")))
        data.animations.push_back(read_animation(animation, data.bones.size()));
    require(!data.animations.empty(), "it has no animation");
    return data;
}

Json brief(double value, double steps_per_unit = 10'000) {
    const double rounded = std::round(value * steps_per_unit) / steps_per_unit;
    return rounded == std::trunc(rounded) ? Json(static_cast<std::int64_t>(rounded)) : Json(rounded);
}

void append(Json& row, const Rect& rect) {
    constexpr double finer_than_any_pixel = 1e6;
    for (const double edge : {rect.left, rect.top, rect.right, rect.bottom})
        row.push_back(brief(edge, finer_than_any_pixel));
}

Json to_json(const std::vector<Vec2>& polygon) {
    constexpr double finer_than_any_texel = 1e6;
    Json json = Json::array();
    for (const Vec2 point : polygon) {
        json.push_back(brief(point.x, finer_than_any_texel));
        json.push_back(brief(point.y, finer_than_any_texel));
    }
    return json;
}

Json to_json(const Animation& animation) {
    Json json{
        {"name", animation.name}, {"frames", animation.frames}, {"curves", Json::array()}, {"events", Json::array()}};
    for (const Curve& curve : animation.curves) {
        std::string keys;
        for (const auto [frame, value] : curve.keys) {
            if (!keys.empty()) keys += ' ';
            keys += std::to_string(frame) + ' ' + std::to_string(std::llround(value * curve_steps_per_unit));
        }
        json["curves"].push_back({curve.bone, static_cast<int>(curve.channel), keys});
    }
    for (const auto& event : animation.events) json["events"].push_back(Json::array({event.name, brief(event.frame)}));
    if (animation.box) {
        append(json["box"], animation.box->area);
        if (animation.box->bone) json["box"].push_back(*animation.box->bone);
    }
    return json;
}

}  // namespace

LoadedSkeleton load_skeleton(const std::filesystem::path& file) {
    try {
        std::ifstream stream(file, std::ios::binary);
        require(stream.is_open(), "it cannot be opened");
        std::ostringstream text;
        text << stream.rdbuf();
        return {std::make_shared<SkeletonData>(read_skeleton(Json::parse(text.view()), file.parent_path()))};
    } catch (const std::exception& error) {
        return {nullptr, file.string() + ": " + error.what()};
    }
}

bool save_skeleton(const std::filesystem::path& file, const SkeletonData& skeleton) {
    Json json{{"skeleton", format_version},
              {"atlas", skeleton.atlas.filename().string()},
              {"size", {brief(skeleton.size.x), brief(skeleton.size.y)}},
              {"origin", {brief(skeleton.origin.x), brief(skeleton.origin.y)}},
              {"skins", skeleton.skins},
              {"bones", Json::array()},
              {"pieces", Json::array()}};
    for (const auto& bone : skeleton.bones) {
        Json row{bone.name, bone.parent, bone.layer};
        for (const double value : bone.rest.values) row.push_back(brief(value));
        json["bones"].push_back(std::move(row));
    }
    for (const auto& piece : skeleton.pieces) {
        Json row{piece.bone, piece.skins};
        append(row, piece.area);
        append(row, piece.uv);
        const bool is_solid = piece.solid.width() > 0 && piece.solid.height() > 0;
        if (!piece.outline.empty() || is_solid) row.push_back(to_json(piece.outline));
        if (is_solid) {
            Json solid = Json::array();
            append(solid, piece.solid);
            row.push_back(std::move(solid));
        }
        json["pieces"].push_back(std::move(row));
    }
    for (const Animation& animation : skeleton.animations) json["animations"].push_back(to_json(animation));
    std::ofstream stream(file, std::ios::binary);
    return static_cast<bool>(stream << json << '\n' << std::flush);
}

}  // namespace tt
