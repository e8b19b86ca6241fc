/*
 * Reads a baked tile map from JSON text, writes it back, and answers lookups on the map in memory.
 * The reading helpers throw at the first thing wrong, and read_tile_map turns the exception into a
 * reason and an empty result, so its caller never holds half a map. Things and zones name cells
 * that must lie inside the grid, which is why read_map constructs the map before it reads them.
 */
#include "engine/world/tile_map.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace tt {
namespace {

using Json = nlohmann::json;

// Written by write_tile_map and demanded by read_map, which refuses a file with another number.
constexpr int version = 1;
// A damaged size must not ask for gigabytes.
constexpr long most_cells = 1 << 20;
// In the units of the room's coordinates, as cell_at divides a position by the cell size.
constexpr double largest_cell = 4096;

// Cells lie row by row: with 10 columns, column 3 of row 2 is at 2 * 10 + 3 = 23. Callers check
// the range first, since column 12 of row 0 would quietly read column 2 of row 1.
int index_of(int column, int row, int columns) { return row * columns + column; }

std::vector<int> read_cells(const Json& cells, std::size_t count) {
    // The drawing indexes art cells without a check of its own, so a list of another length must
    // not get through.
    if (!cells.is_array() || cells.size() != count) throw std::runtime_error("a layer has the wrong number of cells");
    std::vector<int> values;
    values.reserve(count);
    for (const Json& value : cells) {
        // Reading as int cuts a large number without complaint, so it is compared with the wide
        // reading: with an int of 32 bits, 4294967297 would otherwise pass as 1.
        if (!value.is_number_integer() || value.get<long long>() != value.get<int>())
            throw std::runtime_error("a cell is not a whole number");
        values.push_back(value.get<int>());
    }
    return values;
}

// A count of cells along one side; a damaged file may hold any number there.
int side_of(const Json& file, const char* key) {
    const Json& value = file.at(key);
    // Checked in the wide type, so that a huge number is refused and not narrowed to a plausible
    // one.
    if (!value.is_number_integer() || value.get<long long>() < 1 || value.get<long long>() > most_cells)
        throw std::runtime_error(std::string("a wrong number of ") + key);
    return int(value.get<long long>());
}

std::vector<Cell> read_cell_list(const Json& owner, const char* key, const TileMap& map) {
    std::vector<Cell> cells;
    // A missing key means no cells, since write_tile_map leaves out "opens" when it is empty.
    if (!owner.contains(key)) return cells;
    for (const Json& cell : owner.at(key)) {
        if (!cell.is_array() || cell.size() != 2)
            throw std::runtime_error(std::string("a cell of ") + key + " is no cell");
        // The column comes first: [3, 2] is column 3 of row 2.
        const Cell at{cell.at(0).get<int>(), cell.at(1).get<int>()};
        if (!map.contains(at)) throw std::runtime_error(std::string("a cell of ") + key + " lies outside the map");
        cells.push_back(at);
    }
    return cells;
}

// Serves for a zone's width and height as well as for positions. A missing key throws from at().
Vec2 read_point(const Json& owner, const char* x, const char* y) {
    const Vec2 at{owner.at(x).get<double>(), owner.at(y).get<double>()};
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) throw std::runtime_error("a thing or a zone has no place");
    return at;
}

// Details may be missing altogether, but those that are there must be strings, as nothing is
// converted.
std::map<std::string, std::string, std::less<>> read_details(const Json& thing) {
    std::map<std::string, std::string, std::less<>> details;
    if (!thing.contains("details")) return details;
    if (!thing.at("details").is_object()) throw std::runtime_error("a thing's details are no list of names");
    for (const auto& [name, value] : thing.at("details").items()) {
        if (!value.is_string()) throw std::runtime_error("a detail of " + name + " is no word");
        details[name] = value.get<std::string>();
    }
    return details;
}

Json cell_list(const std::vector<Cell>& cells) {
    // Made an array at once, so that an empty list is written as [] and not as null.
    Json list = Json::array();
    // The library turns a braced list into an object only if each element is a pair that starts
    // with a string, so this one becomes an array of two numbers.
    for (const Cell cell : cells) list.push_back({cell.column, cell.row});
    return list;
}

TileMap read_map(const Json& file) {
    if (!file.is_object() || !file.contains("version") || file["version"] != version)
        throw std::runtime_error("not a tile map");
    const int columns = side_of(file, "columns");
    const int rows = side_of(file, "rows");
    const double cell = file.at("cell").get<double>();
    // Each side can be within its limit and the product still too large: 2048 by 1024 is 2097152
    // cells, twice what is allowed.
    if (columns < 1 || rows < 1 || long(columns) * rows > most_cells) throw std::runtime_error("a wrong size");
    // The lower bound also keeps cell_at from dividing by zero.
    if (!(cell >= 1 && cell <= largest_cell)) throw std::runtime_error("a wrong cell size");
    const auto count = std::size_t(columns) * std::size_t(rows);

    TileMap map(columns, rows, cell);
    // Layers come from an object, which the library sorts by name, so their order in the file is
    // lost. Art layers come from an array and keep theirs.
    for (const auto& [name, cells] : file.at("layers").items())
        map.layers().emplace_back(name, columns, rows, read_cells(cells, count));
    for (const Json& art : file.at("art")) {
        map.art_layers().push_back({art.at("name").get<std::string>(), art.at("tiles").get<std::string>(),
                                    art.at("depth").get<double>(), read_cells(art.at("cells"), count)});
    }
    for (const Json& thing : file.at("things")) {
        const Vec2 at = read_point(thing, "x", "y");
        map.things().push_back(
            {thing.at("type").get<std::string>(), at, read_cell_list(thing, "opens", map), read_details(thing)});
    }
    // Spots and zones may be missing, unlike the parts read with at(). The value is held in a
    // local because items() only refers to it and would outlive a temporary.
    const Json spots = file.value("spots", Json::object());
    for (const auto& [name, at] : spots.items()) map.spots()[name] = read_point(at, "x", "y");
    for (const Json& zone : file.value("zones", Json::array()))
        map.zones().push_back(
            {read_point(zone, "x", "y"), read_point(zone, "width", "height"), read_cell_list(zone, "closes", map)});
    return map;
}

}  // namespace

TileLayer::TileLayer(std::string name, int columns, int rows, std::vector<int> cells)
    : name_(std::move(name)), columns_(columns), rows_(rows), cells_(std::move(cells)) {
    // Fills a short list with zeros and cuts a long one, so that at and set need to check only the
    // column and the row.
    cells_.resize(std::size_t(columns) * std::size_t(rows));
}

int TileLayer::at(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return outside;
    return cells_[index_of(column, row, columns_)];
}

void TileLayer::set(int column, int row, int value) {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return;
    cells_[index_of(column, row, columns_)] = value;
}

TileMap::TileMap(int columns, int rows, double cell_size) : columns_(columns), rows_(rows), cell_size_(cell_size) {}

Cell TileMap::cell_at(Vec2 point) const {
    // A cast alone rounds towards zero. With cells of 64, x = -10 lies in column -1, but without
    // floor it would land in column 0, inside the grid.
    return {int(std::floor(point.x / cell_size_)), int(std::floor(point.y / cell_size_))};
}

Vec2 TileMap::centre_of(Cell cell) const { return area_of(cell).centre(); }

Rect TileMap::area_of(Cell cell) const {
    return Rect::at({cell.column * cell_size_, cell.row * cell_size_}, {cell_size_, cell_size_});
}

bool TileMap::contains(Cell cell) const {
    return cell.column >= 0 && cell.row >= 0 && cell.column < columns_ && cell.row < rows_;
}

// The pointer leads into the vector of layers, so adding a layer may leave it dangling.
TileLayer* TileMap::find_layer(std::string_view name) {
    for (TileLayer& layer : layers_)
        if (layer.name() == name) return &layer;
    return nullptr;
}

TileLayer& TileMap::layer(std::string_view name) {
    if (TileLayer* found = find_layer(name)) return *found;
    throw std::out_of_range("the map has no layer " + std::string(name));
}

// The search changes nothing and the result is const again, so the cast only lets both forms share
// one body.
const TileLayer& TileMap::layer(std::string_view name) const { return const_cast<TileMap&>(*this).layer(name); }

std::optional<Vec2> TileMap::spot(std::string_view name) const {
    const auto found = spots_.find(name);
    return found != spots_.end() ? std::optional(found->second) : std::nullopt;
}

// The view refers to the text stored in this thing, and must not be used after the thing or that
// detail is gone.
std::string_view PlacedThing::detail(std::string_view name) const {
    const auto found = details.find(name);
    return found != details.end() ? std::string_view(found->second) : std::string_view();
}

ArtLayer* TileMap::art(std::string_view name) {
    for (ArtLayer& layer : art_)
        if (layer.name == name) return &layer;
    return nullptr;
}

// `problem` is written only on failure; after a success it still holds whatever the caller put
// there.
std::optional<TileMap> read_tile_map(std::string_view text, std::string& problem) {
    try {
        return read_map(Json::parse(text));
    } catch (const std::exception& error) {
        problem = error.what();
        return std::nullopt;
    }
}

std::string write_tile_map(const TileMap& map) {
    Json layers = Json::object();
    for (const TileLayer& layer : map.layers()) layers[layer.name()] = layer.cells();
    Json art = Json::array();
    for (const ArtLayer& layer : map.art_layers())
        art.push_back({{"name", layer.name}, {"tiles", layer.tiles}, {"depth", layer.depth}, {"cells", layer.cells}});
    Json things = Json::array();
    for (const PlacedThing& thing : map.things()) {
        Json placed{{"type", thing.type}, {"x", thing.position.x}, {"y", thing.position.y}};
        // Left out when empty, as are the details; reading takes a missing key for an empty list.
        if (!thing.opens.empty()) placed["opens"] = cell_list(thing.opens);
        if (!thing.details.empty()) placed["details"] = thing.details;
        things.push_back(std::move(placed));
    }
    Json spots = Json::object();
    for (const auto& [name, at] : map.spots()) spots[name] = {{"x", at.x}, {"y", at.y}};
    Json zones = Json::array();
    for (const OneWayZone& zone : map.zones()) {
        zones.push_back({{"x", zone.at.x},
                         {"y", zone.at.y},
                         {"width", zone.scale.x},
                         {"height", zone.scale.y},
                         {"closes", cell_list(zone.closes)}});
    }
    const Json file{{"version", version},      {"columns", map.columns()}, {"rows", map.rows()},
                    {"cell", map.cell_size()}, {"layers", layers},         {"art", art},
                    {"things", things},        {"zones", zones},           {"spots", spots}};
    return file.dump();
}

}  // namespace tt
