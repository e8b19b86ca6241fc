// The file is JSON with everything numerous in plain arrays and texts, which parse fastest:
//   bone   [name, parent, layer, the rest value of each channel...]
//   piece  [bone, skins, area (4), uv (4)], and, if it has one, its outline [x, y, x, y...] ([] for none before a
//          solid middle), then its solid middle [left, top, right, bottom]
//   curve  [bone, channel, "frame value frame value..."], the values in thousandths
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/skeleton/json_reader.h"
#include "engine/skeleton/skeleton_data.h"

namespace tt {
namespace {

using Json = nlohmann::json;
using JsonValue = JsonDocument::Value;
using JsonItems = JsonDocument::Value::Items;

constexpr int format_version = 2;
constexpr double curve_steps_per_unit = 1000;
// Small enough that any number which passes also fits an int, so the cast in whole() cannot
// overflow.
constexpr double largest_number = 1e9;
constexpr int most_frames = 1'000'000;
constexpr std::size_t most_outline_corners = 64;

// The exception ends the whole read; load_skeleton() catches it and puts `fault` into the error
// text.
void require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

double number(const JsonValue& json) {
    const double value = json.number();
    require(std::abs(value) <= largest_number, "a number is too large");
    return value;
}

// Takes values from `low` up to but not including `end`, and cuts off a fraction, so 2.7 reads as
// 2. With `low` and `end` both 0 nothing passes, so an index into an empty list is refused.
int whole(const JsonValue& json, int low, std::size_t end) {
    const double value = number(json);
    require(value >= low && value < static_cast<double>(end), "an index or a count is out of range");
    return static_cast<int>(value);
}

// Takes two items and leaves the rest, so that calls can follow one another along a flat row.
Vec2 read_point(JsonItems& items) {
    const double x = number(items.next());
    return {x, number(items.next())};
}

Vec2 read_point(const JsonValue& json) {
    JsonItems items = json.items();
    return read_point(items);
}

// The file holds two opposite corners, while Rect::at() is given a corner and a size: 2, 3, 10, 8
// becomes the corner (2, 3) and the size (8, 5).
Rect read_rect(JsonItems& items) {
    const Vec2 corner = read_point(items);
    return Rect::at(corner, read_point(items) - corner);
}

std::vector<Vec2> read_polygon(const JsonValue& json) {
    JsonItems numbers = json.items();
    if (numbers.empty()) return {};
    // Two numbers to a corner, from 3 corners up to the limit. An empty list has already returned,
    // as it stands for the whole rectangle.
    require(numbers.left() % 2 == 0 && numbers.left() >= 6 && numbers.left() <= 2 * most_outline_corners,
            "an outline is malformed");
    std::vector<Vec2> polygon;
    polygon.reserve(numbers.left() / 2);
    while (!numbers.empty()) polygon.push_back(read_point(numbers));
    return polygon;
}

// Within the unit square, or empty.
Rect read_share(const JsonValue& json) {
    require(json.size() == 4, "a solid middle is malformed");
    JsonItems items = json.items();
    const Rect share = read_rect(items);
    // Both corners are tested as well as the sides, so a rectangle turned inside out is refused
    // even when it lies within the square.
    require(share.width() >= 0 && share.height() >= 0 && Rect{0, 0, 1, 1}.contains(share.top_left()) &&
                Rect{0, 0, 1, 1}.contains({share.right, share.bottom}),
            "a solid middle lies outside its piece");
    return share;
}

// Whole numbers, each followed by one separator; as the baker writes them, faster than any general reader.
class CurveNumbers {
public:
    explicit CurveNumbers(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    bool empty() const { return at_ == end_; }

    // Reads a sign, digits and then one more character: from "12 -500" the first call gives 12 and
    // steps over the space, the second gives -500 and leaves the reader empty.
    int next() {
        const bool negative = at_ != end_ && *at_ == '-';
        at_ += negative;
        // At least one digit is demanded, so an empty text, or a frame without its value, throws
        // here.
        require(at_ != end_ && is_digit(*at_), "a curve is incomplete");
        std::int64_t value = 0;
        for (; at_ != end_ && is_digit(*at_); ++at_) {
            value = value * 10 + (*at_ - '0');
            // Tested after every digit, so the 64-bit value stays far from overflow however long
            // the run of digits is.
            require(value <= std::numeric_limits<int>::max(), "a curve is incomplete");
        }
        // The separator is stepped over without a look at what it is; at the end of the text there
        // is none to skip.
        at_ += at_ != end_;
        return static_cast<int>(negative ? -value : value);
    }

private:
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }

    const char* at_;
    const char* end_;
};

Curve read_curve(const JsonValue& row, std::size_t bones) {
    JsonItems items = row.items();
    // This check is what lets the player index its bones by `curve.bone` without one of its own.
    const int bone = whole(items.next(), 0, bones);
    Curve curve{bone, static_cast<Channel>(whole(items.next(), 0, channel_count))};
    const std::string_view keys = items.next().raw_text();
    // Numbers outnumber the spaces by one and a key takes two: "0 0 10 500" has three spaces and
    // so two keys.
    curve.keys.reserve((std::ranges::count(keys, ' ') + 1) / 2);
    CurveNumbers numbers(keys);
    // Runs at least once, so a curve that is read has at least one key, as Curve::at() requires.
    do {
        const int frame = numbers.next();
        curve.keys.push_back({frame, static_cast<float>(numbers.next() / curve_steps_per_unit)});
    } while (!numbers.empty());
    // Curve::at() searches by halves and needs this order. Equal frames pass, since they make a
    // jump.
    require(std::ranges::is_sorted(curve.keys, {}, &Curve::Key::frame), "a curve's keys are out of order");
    return curve;
}

Animation read_animation(const JsonValue& json, std::size_t bones) {
    // At least one frame, because the player divides by the count when it wraps a frame into the
    // lap.
    Animation animation{json.at("name").text(), whole(json.at("frames"), 1, most_frames)};
    for (JsonItems curves = json.at("curves").items(); !curves.empty();)
        animation.curves.push_back(read_curve(curves.next(), bones));
    for (JsonItems events = json.at("events").items(); !events.empty();) {
        JsonItems event = events.next().items();
        std::string name = event.next().text();
        animation.events.push_back({std::move(name), number(event.next())});
    }
    if (json.has("box")) {
        JsonItems box = json.at("box").items();
        animation.box = TouchBox{read_rect(box)};
        // A fifth item names the bone that carries the box; without it the box stays around the
        // skeleton's origin.
        if (!box.empty()) animation.box->bone = whole(box.next(), 0, bones);
    }
    return animation;
}

// `bones` is the number read so far, so a parent index can only name an earlier bone, with -1 for
// none. SkeletonPlayer::pose() relies on that order to work out all the bones in one pass.
SkeletonData::Bone read_bone(const JsonValue& row, std::size_t bones, std::size_t pieces) {
    JsonItems items = row.items();
    SkeletonData::Bone bone{.name = items.next().text()};
    bone.parent = whole(items.next(), -1, bones);
    // The end is one past the count, since a layer equal to the number of pieces is valid and
    // means in front of them all.
    bone.layer = whole(items.next(), 0, pieces + 1);
    for (double& value : bone.rest.values) value = number(items.next());
    return bone;
}

SkeletonData::Piece read_piece(const JsonValue& row, std::size_t bones) {
    JsonItems items = row.items();
    SkeletonData::Piece piece{.bone = whole(items.next(), 0, bones)};
    const JsonValue skins = items.next();
    // The set may use all 64 bits, and a double holds only 53 exactly, so it must be read as a
    // whole number without a sign.
    require(skins.is_unsigned(), "a piece's skins are not a set of bits");
    piece.skins = skins.unsigned_number();
    piece.area = read_rect(items);
    piece.uv = read_rect(items);
    // The two optional items are told apart by position alone, so a solid middle must have an
    // outline before it, if only an empty one.
    if (!items.empty()) piece.outline = read_polygon(items.next());
    if (!items.empty()) piece.solid = read_share(items.next());
    return piece;
}

SkeletonData read_skeleton(const JsonValue& json, const std::filesystem::path& folder) {
    require(json.at("skeleton") == format_version, "it is of another version");
    const std::filesystem::path atlas = json.at("atlas").text();
    // A path with a folder in it, such as "art/hero.png", differs from its own file name and is
    // refused, as is an empty one.
    require(atlas.has_stem() && atlas == atlas.filename(), "its atlas does not lie beside it");
    SkeletonData data{folder / atlas, read_point(json.at("size")), read_point(json.at("origin"))};

    // Looked up ahead of the bones, whose layers are checked against the number of pieces. Pieces
    // and animations in turn wait for the bones, whose final count bounds their indices.
    const JsonValue pieces = json.at("pieces");
    for (JsonItems bones = json.at("bones").items(); !bones.empty();)
        data.bones.push_back(read_bone(bones.next(), data.bones.size(), pieces.size()));
    data.pieces.reserve(pieces.size());
    for (JsonItems items = pieces.items(); !items.empty();)
        data.pieces.push_back(read_piece(items.next(), data.bones.size()));
    for (JsonItems skins = json.at("skins").items(); !skins.empty();) data.skins.push_back(skins.next().text());
    // A piece keeps its skins as bits of one 64-bit number, so a further skin would have no bit.
    require(data.skins.size() <= SkeletonData::max_skins, "it has too many skins");
    for (JsonItems animations = json.at("animations").items(); !animations.empty();)
        data.animations.push_back(read_animation(animations.next(), data.bones.size()));
    require(!data.animations.empty(), "it has no animation");
    return data;
}

// Rounds to the given steps and drops the fraction of a whole result, to keep the file short:
// 0.123456 is written as 0.1235, and 2.00001 as 2 rather than 2.0.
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
    // Made an array from the start, so that an empty polygon is written as [] and not as null.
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
            // Rounded rather than cut off: 0.29 as a float times 1000 is slightly less than 290
            // and would otherwise become 289.
            keys += std::to_string(frame) + ' ' + std::to_string(std::llround(value * curve_steps_per_unit));
        }
        json["curves"].push_back({curve.bone, static_cast<int>(curve.channel), keys});
    }
    for (const auto& event : animation.events) json["events"].push_back(Json::array({event.name, brief(event.frame)}));
    if (animation.box) {
        // The key does not exist yet, so json["box"] makes a null, which the first push_back turns
        // into an array.
        append(json["box"], animation.box->area);
        if (animation.box->bone) json["box"].push_back(*animation.box->bone);
    }
    return json;
}

// The file's bytes mapped rather than copied onto the heap, so that reading a large one leaves no hole there.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& file) {
        const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        require(descriptor >= 0, "it cannot be opened");
        struct stat status {};
        // A folder can be opened for reading too, so only a regular file counts as having a size.
        const bool has_size = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
        size_ = has_size ? static_cast<std::size_t>(status.st_size) : 0;
        // mmap refuses a length of 0, so an empty file is left unmapped and text() gives an empty
        // view.
        if (size_ > 0) start_ = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, descriptor, 0);
        ::close(descriptor);
        // Thrown only after the descriptor is closed, because the destructor does not run when a
        // constructor throws. The mapping outlasts the descriptor.
        require(has_size, "it is not a file");
        require(size_ == 0 || start_ != MAP_FAILED, "it cannot be read");
    }
    // The destructor unmaps the bytes, so a copy would unmap them a second time.
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() {
        if (start_ != MAP_FAILED && size_ > 0) ::munmap(start_, size_);
    }

    // The view is valid only as long as this object.
    std::string_view text() const {
        return size_ > 0 ? std::string_view(static_cast<const char*>(start_), size_) : std::string_view();
    }

private:
    void* start_ = MAP_FAILED;
    std::size_t size_ = 0;
};

}  // namespace

LoadedSkeleton load_skeleton(const std::filesystem::path& file) {
    try {
        // Declared before the document, and so destroyed after it, since the document's values
        // point into the mapped bytes. The skeleton's names are strings of its own and outlast
        // both.
        const MappedFile mapped(file);
        const JsonDocument document(mapped.text());
        return {std::make_shared<SkeletonData>(read_skeleton(document.root(), file.parent_path()))};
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
        // Kept as an unsigned number, which read_piece() insists on.
        Json row{piece.bone, piece.skins};
        append(row, piece.area);
        append(row, piece.uv);
        const bool is_solid = piece.solid.width() > 0 && piece.solid.height() > 0;
        // A solid middle forces an outline out as well, empty if need be, to hold its place in the
        // row.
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
    // Flushed before the stream is tested, so that a failure to write the last buffered bytes,
    // like a failure to open the file, gives false.
    return static_cast<bool>(stream << json << '\n' << std::flush);
}

}  // namespace tt
