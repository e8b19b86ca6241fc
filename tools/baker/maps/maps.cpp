/*
 * Turns the line-based source of a map into the text of a baked tile map, and plans a job for each
 * such source. Reader first splices included lines into one list, then reads it in order into a
 * Source, checking each line against those above it: the size and legends come before the cells,
 * and art before the legends that name it. After the last line it works out which cells each thing
 * opens. baked then fills the number layers from the legends and lets ArtBaker pick the tiles of
 * each art layer. A broken rule throws a Fault.
 */
#include "baker/maps/maps.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <set>
#include <sstream>

#include "engine/world/tile_map.h"

namespace tt::bake {
namespace {

// Part of each map job's fingerprint beside the finished text, so raising it changes the
// fingerprint even where the text stays the same.
constexpr int version = 1;
// Art lies behind every instance, which stand at depths up to 100.
constexpr double deepest_instance = 100;
// All eight neighbour bits set. Only cells with this mask take the extra variants of a joined tile
// set.
constexpr int interior_mask = 255;

enum class Joining { plain, joined };

struct ArtSource {
    std::string name;
    std::string tiles;
    double depth = 0;
    Joining joining = Joining::plain;
    int variants = 1;  // plain: its tiles; joined: interior tiles beyond the 47
};

// What one legend character stands for: a number for each layer that it names, and the art layers
// that cover its cells. In a layer that it does not name, its cells get 0, which in the collision
// layer means open.
struct Kind {
    std::map<std::string, int> values;
    std::set<std::string> art;
};

// The map as read, before baking. Each string in cells is a row with one character for each
// column, and Reader lets in no character without a legend, so the later lookups with at find
// their entry.
struct Source {
    int columns = 0;
    int rows = 0;
    double cell = 0;
    std::vector<ArtSource> art;
    std::map<char, Kind> legend;
    std::vector<std::string> cells;
    std::vector<PlacedThing> things;
    std::vector<int> thing_lines;
    std::vector<OneWayZone> zones;
    std::map<std::string, Vec2, std::less<>> spots;
};

// A thing that opens the cells marked with its character, and the line that says so.
struct OpeningMark {
    // An index into Source::things, which stays valid while that vector grows.
    std::size_t thing;
    char character;
    std::size_t line;
};

bool is_room(const std::string& name) {
    // The included list expands each ROOM entry to its given name and a comma, so the set holds
    // the names of that list. It is built once, at the first call.
    static const std::set<std::string, std::less<>> rooms{
#define ROOM(role, number, given_name) given_name,
#include "core/rooms.inc"
#undef ROOM
    };
    return rooms.contains(name);
}

// What a thing line may say of its thing besides the cells that it opens: a name and one word, each said once.
struct DetailRule {
    std::string_view name;
    std::string_view values;  // as a fault tells them
    bool (*takes)(const std::string& value);
};

// read_detail accepts what stands here, and read_thing derives its greatest word count from the
// size. thing_form spells the details out by hand, so a new rule needs a change there too.
const std::array<DetailRule, 2> detail_rules{{
    {"wall", "left, right or back",
     [](const std::string& value) { return value == "left" || value == "right" || value == "back"; }},
    {"leads_to", "the name of a room", &is_room},
}};

constexpr const char* thing_form = "thing TYPE X Y [opens CHARACTER] [wall left|right|back] [leads_to ROOM]";

// The words of a line, up to a comment; a legend's own character may be '#'.
std::vector<std::string> words_of(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        // Only the second word of a legend line is spared: in "legend # collision=1 # wall" the
        // first '#' is kept as the character and the second one ends the line.
        const bool legend_character = words.size() == 1 && words[0] == "legend";
        if (word.starts_with('#') && !legend_character) break;
        words.push_back(word);
    }
    return words;
}

template <class Number>
Number number(const std::string& word, const std::string& where) {
    Number value{};
    // from_chars stops at the first character that does not fit, so the end is compared as well:
    // "12x", or "1.5" read as an int, is a fault and not 12 or 1. A number out of range comes back
    // as an error.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) throw Fault(where, "'" + word + "' is no number");
    return value;
}

// A line of the map's source, and the file and line that it stands on.
struct SourceLine {
    std::string text;
    std::string file;
    std::size_t number;
};

// Reads one map in a single pass, with line_ as the place that fail reports. read moves the Source
// out and so is called once, but name_, lines_ and cells_line_ remain, which lets where and
// cells_line serve checks made after reading.
class Reader {
public:
    Reader(std::string_view text, std::string name, const IncludedFile& included) : name_(std::move(name)) {
        add_lines(text, name_, &included);
    }

    Source read() {
        // read_cells moves line_ on to the last row itself, and the step of this loop then leads
        // to the line after the block.
        for (line_ = 0; line_ < lines_.size(); ++line_) {
            const std::vector<std::string> words = words_of(lines_[line_].text);
            if (words.empty()) continue;
            if (words[0] == "size")
                read_size(words);
            else if (words[0] == "art")
                read_art(words);
            else if (words[0] == "legend")
                read_legend(words);
            else if (words[0] == "cells")
                read_cells();
            else if (words[0] == "thing")
                read_thing(words);
            else if (words[0] == "zone")
                read_zone(words);
            else if (words[0] == "spot")
                read_spot(words);
            else
                fail("unknown line '" + words[0] + "'");
        }
        if (source_.cells.empty()) throw Fault(fmt::format("{}:1", name_), "a map needs its cells");
        // This waits for the last line because a thing may stand above the cells that it opens.
        for (const OpeningMark& mark : marks_) source_.things[mark.thing].opens = cells_marked(mark);
        return std::move(source_);
    }

    // Lines count from 0 inside and from 1 in messages. A line from an included file is told by
    // that file's name and its number there; an index past the end falls back to the map's own
    // name.
    std::string where(std::size_t line) const {
        if (line >= lines_.size()) return fmt::format("{}:{}", name_, line + 1);
        return fmt::format("{}:{}", lines_[line].file, lines_[line].number + 1);
    }
    std::size_t cells_line() const { return cells_line_; }

private:
    // An included file's lines stand in the place of the line that names it, which is gone.
    void add_lines(std::string_view text, const std::string& file, const IncludedFile* included) {
        std::istringstream stream{std::string(text)};
        std::size_t number = 0;
        for (std::string line; std::getline(stream, line); ++number) {
            // getline leaves the '\r' of a Windows line ending, which would count as one more cell
            // in a row of the map.
            if (line.ends_with('\r')) line.pop_back();
            const std::vector<std::string> words = words_of(line);
            if (words.empty() || words[0] != "include") {
                // The words serve only to find an include. The text itself is kept whole, since a
                // row of cells needs each of its characters.
                lines_.push_back({std::move(line), file, number});
                continue;
            }
            const std::string here = fmt::format("{}:{}", file, number + 1);
            if (words.size() != 2) throw Fault(here, "write it as: include FILE");
            if (included == nullptr) throw Fault(here, "an included file includes no other");
            if (!*included) throw Fault(here, "no file " + words[1] + " beside the map");
            // Only a bare file name passes: a separator of either kind or a leading dot is refused
            // before the file is asked for.
            if (words[1].find_first_of("/\\") != std::string::npos || words[1].starts_with('.'))
                throw Fault(here, "an included file stands beside the map: " + words[1]);
            const std::string name = (fs::path(file).parent_path() / words[1]).generic_string();
            // The null pointer makes an include inside the included file a fault, so the nesting
            // stops at one level and files cannot include each other in a circle.
            add_lines((*included)(words[1], here), name, nullptr);
        }
    }

    [[noreturn]] void fail(const std::string& what) const { throw Fault(where(line_), what); }

    // Both bounds count the keyword: "size" and its three values make 4 words.
    void expect(const std::vector<std::string>& words, std::size_t least, std::size_t most, const char* form) const {
        if (words.size() < least || words.size() > most) fail(std::string("write it as: ") + form);
    }

    void read_size(const std::vector<std::string>& words) {
        expect(words, 4, 4, "size COLUMNS ROWS CELL");
        source_.columns = number<int>(words[1], where(line_));
        source_.rows = number<int>(words[2], where(line_));
        source_.cell = number<double>(words[3], where(line_));
        // The product is taken as a long before the comparison with 1 << 20, which is 1048576: a
        // map of 1024 by 1024 cells just passes.
        if (source_.columns < 1 || source_.rows < 1 || source_.columns * long(source_.rows) > 1 << 20)
            fail("a map has 1 to a million cells");
        if (source_.cell < 1) fail("a cell is at least 1 unit wide");
    }

    void read_art(const std::vector<std::string>& words) {
        expect(words, 5, 6, "art NAME PICTURE DEPTH plain|joined [VARIANTS]");
        ArtSource art{words[1], words[2], number<double>(words[3], where(line_))};
        if (words[4] != "plain" && words[4] != "joined") fail("an art layer is plain or joined");
        art.joining = words[4] == "plain" ? Joining::plain : Joining::joined;
        art.variants = words.size() == 6 ? number<int>(words[5], where(line_)) : 1;
        if (art.variants < 1) fail("an art layer has at least one variant");
        if (art.depth <= deepest_instance)
            fail(fmt::format("art lies behind every instance: its depth is more than {}", deepest_instance));
        for (const ArtSource& other : source_.art)
            if (other.name == art.name) fail("a second art layer " + art.name);
        source_.art.push_back(std::move(art));
    }

    void read_legend(const std::vector<std::string>& words) {
        expect(words, 2, 64, "legend CHARACTER [LAYER=VALUE ...] [ART ...]");
        if (words[1].size() != 1) fail("a legend gives one character");
        const char character = words[1][0];
        if (source_.legend.contains(character)) fail(fmt::format("'{}' has a legend already", character));
        Kind kind;
        for (std::size_t i = 2; i < words.size(); ++i) {
            const auto equals = words[i].find('=');
            // A word with '=' gives a number to a layer, and any other word names an art layer
            // from a line above. So "collision=1 grass" sets collision to 1 and adds the art
            // grass. If a layer is given twice, the last number stays.
            if (equals != std::string::npos) {
                kind.values[words[i].substr(0, equals)] = number<int>(words[i].substr(equals + 1), where(line_));
            } else if (std::ranges::any_of(source_.art, [&](const ArtSource& art) { return art.name == words[i]; })) {
                kind.art.insert(words[i]);
            } else {
                fail("no art layer " + words[i] + " above");
            }
        }
        source_.legend[character] = std::move(kind);
    }

    void read_cells() {
        if (source_.columns == 0) fail("the size comes before the cells");
        if (!source_.cells.empty()) fail("a second block of cells");
        // This is the line of the keyword, so row 0 stands on the line after it. check_corners
        // counts on that to name the line of a row.
        const std::size_t start = cells_line_ = line_;
        for (int row = 0; row < source_.rows; ++row) {
            if (++line_ >= lines_.size())
                throw Fault(where(start), fmt::format("the map has {} rows, not {}", row, source_.rows));
            // Rows are not split into words: a '#' here is a cell and starts no comment, and a
            // blank at the end makes the row too long.
            const std::string& cells = lines_[line_].text;
            if (int(cells.size()) != source_.columns)
                fail(fmt::format("a row has {} cells, not {}", cells.size(), source_.columns));
            for (std::size_t column = 0; column < cells.size(); ++column)
                if (!source_.legend.contains(cells[column]))
                    fail(fmt::format("'{}' in column {} has no legend", cells[column], column));
            source_.cells.push_back(cells);
        }
    }

    void read_thing(const std::vector<std::string>& words) {
        // At most 4 + 2 * (2 + 1) = 10 words: the four that every thing has, then a name and a
        // value for each of the two detail rules and for opens.
        expect(words, 4, 4 + 2 * (detail_rules.size() + 1), thing_form);
        // Details come in pairs after four words, so an odd count means a name without its value.
        if (words.size() % 2 != 0) fail(std::string("write it as: ") + thing_form);
        const Vec2 at{number<double>(words[2], where(line_)), number<double>(words[3], where(line_))};
        if (!inside(at)) fail(fmt::format("{} at ({}, {}) lies outside the map", words[1], at.x, at.y));
        PlacedThing thing{words[1], at};
        // The details are read before the thing is stored, because until then things_read is the
        // index that this thing will get, and its opening mark needs that index.
        for (std::size_t i = 4; i < words.size(); i += 2) read_detail(words[i], words[i + 1], thing);
        source_.things.push_back(std::move(thing));
        source_.thing_lines.push_back(int(line_));
    }

    void read_detail(const std::string& name, const std::string& value, PlacedThing& thing) {
        if (name == "opens") {
            if (value.size() != 1) fail(std::string("write it as: ") + thing_form);
            // A mark with the index of the thing being read can only come from an earlier opens on
            // the same line.
            if (std::ranges::any_of(marks_, [&](const OpeningMark& mark) { return mark.thing == things_read(); }))
                fail("a second opens");
            marks_.push_back({things_read(), value[0], line_});
            return;
        }
        const auto rule = std::ranges::find(detail_rules, name, &DetailRule::name);
        if (rule == detail_rules.end()) fail(std::string("write it as: ") + thing_form);
        if (!rule->takes(value)) fail(fmt::format("'{}' is no {}: write {}", value, name, rule->values));
        // emplace keeps the earlier value and returns false if the name is already there, which is
        // how a repeated detail is noticed.
        if (!thing.details.emplace(name, value).second) fail("a second " + name);
    }

    std::size_t things_read() const { return source_.things.size(); }

    void read_zone(const std::vector<std::string>& words) {
        constexpr const char* form = "zone X Y WIDTH HEIGHT COLUMN ROW [COLUMN ROW ...]";
        expect(words, 7, 64, form);
        // The keyword and four numbers make 5 words and each closed cell adds 2, so a whole line
        // has an odd count. The least is 7, since a zone closes at least one cell.
        if (words.size() % 2 == 0) fail(std::string("write it as: ") + form);
        if (source_.columns == 0) fail("the size comes before the zones");
        OneWayZone zone{{number<double>(words[1], where(line_)), number<double>(words[2], where(line_))},
                        {number<double>(words[3], where(line_)), number<double>(words[4], where(line_))}};
        // Asked this way round, the test also refuses a NaN, which from_chars can read and which
        // compares false with everything.
        if (!(zone.scale.x > 0 && zone.scale.y > 0)) fail("a zone has a width and a height");
        if (!inside(zone.at)) fail(fmt::format("a zone at ({}, {}) lies outside the map", zone.at.x, zone.at.y));
        for (std::size_t i = 5; i < words.size(); i += 2) {
            const Cell cell{number<int>(words[i], where(line_)), number<int>(words[i + 1], where(line_))};
            if (cell.column < 0 || cell.row < 0 || cell.column >= source_.columns || cell.row >= source_.rows)
                fail(fmt::format("a zone closes [{},{}], outside the map", cell.column, cell.row));
            zone.closes.push_back(cell);
        }
        source_.zones.push_back(std::move(zone));
    }

    void read_spot(const std::vector<std::string>& words) {
        expect(words, 4, 4, "spot NAME X Y");
        if (source_.columns == 0) fail("the size comes before the spots");
        const Vec2 at{number<double>(words[2], where(line_)), number<double>(words[3], where(line_))};
        if (!inside(at)) fail(fmt::format("the spot {} at ({}, {}) lies outside the map", words[1], at.x, at.y));
        if (!source_.spots.emplace(words[1], at).second) fail("a second spot " + words[1]);
    }

    // Places are in map units and the far edges count as inside: 20 columns of 32 units reach from
    // 0 to 640, and x = 640 still passes.
    bool inside(Vec2 at) const {
        return at.x >= 0 && at.y >= 0 && at.x <= source_.columns * source_.cell && at.y <= source_.rows * source_.cell;
    }

    std::vector<Cell> cells_marked(const OpeningMark& mark) const {
        std::vector<Cell> cells;
        for (int row = 0; row < source_.rows; ++row)
            for (int column = 0; column < source_.columns; ++column)
                if (source_.cells[row][column] == mark.character) cells.push_back({column, row});
        if (cells.empty())
            throw Fault(where(mark.line), fmt::format("no cell is marked '{}' for it to open", mark.character));
        return cells;
    }

    std::string name_;
    std::vector<SourceLine> lines_;
    std::size_t line_ = 0;
    std::size_t cells_line_ = 0;
    Source source_;
    std::vector<OpeningMark> marks_;
};

// A hash of the place, so that the same map always bakes the same variants.
int variant_at(int column, int row, int variants) {
    // The arithmetic is unsigned, so overflow wraps in a defined way. For column 1, row 0 and 4
    // variants, 73856093 >> 4 is 4616005, and its remainder by 4 gives variant 1. The remainder
    // needs at least one variant, which read_art ensures.
    const unsigned mixed = unsigned(column) * 73856093u ^ unsigned(row) * 19349663u;
    return int((mixed >> 4) % unsigned(variants));
}

// Clears each corner bit whose two sides are not both set, because such a corner does not change
// the tile. North and north-east (3) become 1, while north, north-east and east (7) stay 7. The
// 256 possible masks fold into 47 this way.
int reduced(int mask) {
    constexpr int north = 1, north_east = 2, east = 4, south_east = 8, south = 16, south_west = 32, west = 64,
                  north_west = 128;
    const auto keep_corner = [&](int corner, int side_a, int side_b) {
        if ((mask & side_a) == 0 || (mask & side_b) == 0) mask &= ~corner;
    };
    keep_corner(north_east, north, east);
    keep_corner(south_east, south, east);
    keep_corner(south_west, south, west);
    keep_corner(north_west, north, west);
    return mask;
}

// Picks the tiles for one art layer, row by row. It holds references, so the Source and the art
// must outlive it; in baked it lives only for one expression.
class ArtBaker {
public:
    ArtBaker(const Source& source, const ArtSource& art) : source_(source), art_(art) {}

    ArtLayer bake() const {
        ArtLayer layer{art_.name, art_.tiles, art_.depth, {}};
        for (int row = 0; row < source_.rows; ++row)
            for (int column = 0; column < source_.columns; ++column) layer.cells.push_back(tile_at(column, row));
        return layer;
    }

private:
    // Beyond the map's edge the art goes on, so that it shows no border there.
    bool in_layer(int column, int row) const {
        // This also guards the lookup below, since tile_at asks for the neighbours of edge cells,
        // which have no row or column.
        if (column < 0 || row < 0 || column >= source_.columns || row >= source_.rows) return true;
        return source_.legend.at(source_.cells[row][column]).art.contains(art_.name);
    }

    int tile_at(int column, int row) const {
        if (!in_layer(column, row)) return ArtLayer::empty;
        if (art_.joining == Joining::plain) return variant_at(column, row, art_.variants);
        // Neighbour i sets bit i, clockwise from north, with rows growing downwards. The order has
        // to agree with the bit values in reduced.
        constexpr std::array<std::array<int, 2>, 8> around{
            {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};
        int mask = 0;
        for (std::size_t i = 0; i < around.size(); ++i)
            if (in_layer(column + around[i][0], row + around[i][1])) mask |= 1 << i;
        mask = reduced(mask);
        static const std::array<int, 47> masks = joined_tile_masks();
        // A tile's number is the place of its mask in the ascending list: 0 is tile 0, 7 comes
        // after 0, 1, 4 and 5 and is tile 4, and 255 is tile 46. The list is made with reduced as
        // well, so the mask is found.
        const int tile = int(std::ranges::find(masks, mask) - masks.begin());
        if (mask != interior_mask) return tile;
        const int variant = variant_at(column, row, art_.variants);
        // Variant 0 is the ordinary interior tile, 46. The others follow the joined set: variant 1
        // is tile 47 and variant 2 is tile 48.
        return variant == 0 ? tile : int(masks.size()) + variant - 1;
    }

    const Source& source_;
    const ArtSource& art_;
};

// Two open cells that meet only at a corner look joined to the path search, but nothing can pass between them.
void check_corners(const TileLayer& collision, const Source& source, const Reader& reader) {
    for (int row = 0; row + 1 < source.rows; ++row) {
        for (int column = 0; column + 1 < source.columns; ++column) {
            const bool top_left = collision.at(column, row) == 0, top_right = collision.at(column + 1, row) == 0;
            const bool bottom_left = collision.at(column, row + 1) == 0,
                       bottom_right = collision.at(column + 1, row + 1) == 0;
            // Looks at each square of four cells for 0 1 above 1 0, or its mirror image, where 0
            // is open and any other number closed. The Fault names the line of the square's upper
            // row.
            if (top_left == bottom_right && top_right == bottom_left && top_left != top_right)
                throw Fault(reader.where(reader.cells_line() + 1 + row),
                            fmt::format("open cells touch only at a corner at columns {} and {}, rows {} and {}",
                                        column, column + 1, row, row + 1));
        }
    }
}

TileMap baked(const Source& source) {
    TileMap map(source.columns, source.rows, source.cell);
    // A layer that any legend names is baked for the whole map. The set sorts the names, so the
    // order of the legend lines does not change the output.
    std::set<std::string> layer_names;
    for (const auto& [character, kind] : source.legend)
        for (const auto& [layer, value] : kind.values) layer_names.insert(layer);
    for (const std::string& name : layer_names) {
        std::vector<int> cells;
        for (const std::string& row : source.cells)
            for (const char character : row) {
                const auto& values = source.legend.at(character).values;
                const auto found = values.find(name);
                cells.push_back(found == values.end() ? 0 : found->second);
            }
        map.layers().emplace_back(name, source.columns, source.rows, std::move(cells));
    }
    for (const ArtSource& art : source.art) map.art_layers().push_back(ArtBaker(source, art).bake());
    map.things() = source.things;
    map.zones() = source.zones;
    map.spots() = source.spots;
    return map;
}

}  // namespace

std::array<int, 47> joined_tile_masks() {
    std::set<int> masks;
    for (int mask = 0; mask < 256; ++mask) masks.insert(reduced(mask));
    // The copy does not check its bounds, so a change to reduced must still leave exactly 47
    // masks. The set hands them over in ascending order, and that order numbers the tiles of a
    // joined set.
    std::array<int, 47> ordered{};
    std::ranges::copy(masks, ordered.begin());
    return ordered;
}

std::string complete_map(std::string_view source_text, const std::string& source_name, const IncludedFile& included) {
    Reader reader(source_text, source_name, included);
    // The reader is kept after this, as check_corners needs it to turn a row into a file and line.
    const Source source = reader.read();
    const TileMap map = baked(source);
    // A map whose legends name no collision layer passes without this check.
    for (const TileLayer& layer : map.layers())
        if (layer.name() == "collision") check_corners(layer, source, reader);
    return write_tile_map(map);
}

// A map whose name starts with '_' holds lines for others to include, and is not baked itself.
void plan_maps(Plan& plan) {
    std::vector<fs::path> sources = plan.files("sd", ".map");
    std::erase_if(sources, [](const fs::path& source) { return source.filename().string().starts_with('_'); });
    plan.for_each(sources, [&](const fs::path& source) {
        const fs::path relative = fs::relative(source, plan.content());
        // The folder is kept under the content and only the ending changes: yard.map becomes
        // yard.map.json.
        const std::string name = (relative.parent_path() / (source.stem().string() + ".map.json")).generic_string();
        const auto beside = [&](const std::string& included, const std::string& where) {
            const fs::path file = source.parent_path() / included;
            if (!fs::is_regular_file(file)) throw Fault(where, "no file " + included + " beside the map");
            return read_file(file);
        };
        // Baking happens while planning, so the finished text, with its included lines, enters the
        // fingerprint. The job has only to write that text.
        const std::string finished = complete_map(read_file(source), relative.generic_string(), beside);
        plan.add({name, source, Fingerprint("map", version).add(finished),
                  [name, finished](const Workshop& workshop) { write_file(workshop.output(name), finished); }});
    });
}

}  // namespace tt::bake
