/*
 * Keeps one editable track in track_ and, beside it, the actors that show it: a road strip and a
 * grass strip for each road piece, the height anchors and the things standing on the road. Changes
 * of length or parts end in recompute(), which reads the anchors from the scene, shapes the
 * heights, rebuilds the strips and stands the pieces on them again. roads_, grass_ and track_.road
 * run in step by index, so they must grow and shrink together. The things are not held in track_:
 * saving gathers them from the scene, and loading clears the scene and builds it anew.
 */
#include "levels/ride/editor/road_editor.h"

#include <array>

#include "core/editing/file_dialog.h"
#include "core/editing/message_lines.h"
#include "core/view/camera.h"
#include "levels/ride/common/road.h"
#include "levels/ride/common/road_objects.h"
#include "levels/ride/editor/editor_widgets.h"
#include "levels/ride/editor/pieces.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

constexpr double first_road_x = 200;
constexpr double first_road_y = 400;
constexpr double home_anchor_beyond = 500;

// Smaller depths lie nearer the viewer: the sky is behind grass and road, and the buttons come
// before the map.
constexpr double sky_depth = 30;
constexpr double catcher_depth = 29;
constexpr double grass_depth = 25;
constexpr double home_anchor_depth = 20;
constexpr double road_depth = 10;
constexpr double map_depth = -98;
constexpr double buttons_depth = -99;
constexpr Vec2 map_place{120, 10};
constexpr double camera_slack = 512;

constexpr double view_step = 100;        // a frame, with an arrow key held
constexpr double view_above_road = 150;  // how high over the road the view looks
// What a palette shows stands on a line this far above the screen's bottom edge: at y 495 on a screen of the room's
// own shape.
constexpr double palette_above_bottom = 17;

// The list of types sets both the order of the buttons and their spacing, since show_palette
// shares the screen's width among them.
struct Palette {
    ThingKind kind;
    std::vector<std::string> types;
    double button_scale;
    double depth;
};

// Both ends are included: numbered("sign_", 0, 3) gives sign_0 to sign_3. A last below first gives
// an empty list.
std::vector<std::string> numbered(std::string_view stem, int first, int last) {
    std::vector<std::string> types;
    for (int n = first; n <= last; ++n) types.push_back(std::string(stem) + std::to_string(n));
    return types;
}

// Built on the first call and kept from then on, so callers may hold references into it. Its order
// is the one next_palette steps through.
const std::array<Palette, 5>& palettes() {
    static const std::array<Palette, 5> all{{
        {ThingKind::obstacle,
         {"start", "conus", "luja", "yashik", "petlia_part_1", "tramplin_0", "tramplin_1", "grib_samokat", "hvorost",
          "speed", "finish"},
         0.3,
         9},
        {ThingKind::sign, numbered("sign_", 0, 3), 0.5, 9},
        {ThingKind::number, numbered("number_", 0, 9), 0.5, 9},
        {ThingKind::tree, {"bush_1", "bush_2", "bush_3", "tree_1", "tree_2", "tree_3", "tree_4"}, 0.5, 0},
        {ThingKind::creature, {"bear_samokat", "bobri_samokat"}, 0.3, 0},
    }};
    return all;
}

const TypeName<RoadStrip> editor_road{"platformer_debug_road"};
const TypeName<GrassStrip> editor_grass{"platformer_debug_road_grass"};

// Birds are pieces too, so a walk over all pieces meets them, though a track keeps them inside
// their tree's entry.
bool is_bird(const EditorPiece& piece) { return dynamic_cast<const EditorBird*>(&piece) != nullptr; }

}  // namespace

void RoadEditor::on_create() {
    begin_sound_session();
    make_piece_mask();
    // Two parts mean three heights to a piece. This and the road's start have to be set before
    // resize(), because add_piece reads them.
    track_.parts = 2;
    track_.road_x = first_road_x;
    track_.road_y = first_road_y;
    const Rect view = fit().rect();
    create<AnchorCatcher>(screen_centre, catcher_depth);

    const SpriteRef button = picture(Picture::editor_button);
    // Half the button picture's size, or 80 by 50 when the picture is missing. With 80, the length
    // buttons are placed 120 and 40 units in from the view's right edge, and the parts buttons 40
    // to either side of the middle.
    const Vec2 b = button ? button->size() * 0.5 : Vec2{80, 50};
    const double y = view.top + b.y;
    create(road_length_button, {view.right - 1.5 * b.x, y}, buttons_depth, StepButton::Changes::length, 1);
    create(road_length_button, {view.right - 0.5 * b.x, y}, buttons_depth, StepButton::Changes::length, -1);
    create(road_parts_button, {ref_width / 2 - b.x / 2, y}, buttons_depth, StepButton::Changes::parts, 1);
    create(road_parts_button, {ref_width / 2 + b.x / 2, y}, buttons_depth, StepButton::Changes::parts, -1);

    create<EditorSky>(screen_centre, sky_depth);
    // The camera gets its right border here because the first place_home_anchor only makes the
    // anchor and leaves the view alone.
    const double right = clamp(road_piece_width * road_length_ + ref_width / 2, ref_width, longest_road);
    camera_ = start_camera(game(), screen_centre,
                           {.borders = Rect{0, view.top - camera_slack, right, view.bottom + camera_slack}});
    camera_->max_width = right;

    // The road is still empty, so this adds all the first pieces.
    resize();
    show_palette(0);
    if (!exists<RoadMiniMap>()) create<RoadMiniMap>(map_place, map_depth);
}

void RoadEditor::make_piece_mask() {
    const SpriteRef disc = picture(Picture::spr_cmask_100);
    if (!disc) return;
    // The origin is moved to the middle of the bottom edge, so this works on a copy and the shared
    // picture keeps its own origin.
    piece_mask_ = std::make_shared<Sprite>(*disc);
    piece_mask_->set_origin({disc->width() / 2, disc->height()});
}

// Closes the sound session that on_create began.
void RoadEditor::on_room_end() { end_sound_session(); }

void RoadEditor::change_length(int by) {
    // Zero is allowed and leaves no road at all; most_pieces caps the other end.
    road_length_ = clamp(road_length_ + by, 0, most_pieces);
    resize();
}

void RoadEditor::change_parts(int by) {
    // No strip is made anew for this: recompute hands each existing one its new heights.
    track_.parts = clamp(track_.parts + by, 1, most_parts);
    recompute();
}

// Brings the road to road_length_ by adding or removing pieces at its right end only, so the
// others keep their index and x. New ones start flat at the road's starting height until recompute
// shapes them.
void RoadEditor::resize() {
    while (int(roads_.size()) > road_length_) remove_last_piece();
    while (int(roads_.size()) < road_length_) add_piece(track_.road_y);
    place_home_anchor();
    recompute();
}

void RoadEditor::add_piece(double height) {
    // The count before the push is the new piece's index, so its left edge joins the right edge of
    // the piece before it.
    const double x = track_.road_x + road_piece_width * double(roads_.size());
    // One height for each joint, both ends included, hence one more than the parts.
    const std::vector<double> heights(std::size_t(track_.parts + 1), height);
    roads_.push_back(create<RoadStrip>(Vec2{x, height}, road_depth, slot(road_slot("road")), heights));
    grass_.push_back(
        create<GrassStrip>(Vec2{x, height + GrassStrip::below_road}, grass_depth, slot(road_slot("grass")), heights));
    track_.road.push_back(heights);
}

// Needs at least one piece, as the unsigned size() - 1 would wrap on an empty road; the loop in
// resize sees to that.
void RoadEditor::remove_last_piece() {
    const double left = track_.road_x + road_piece_width * double(roads_.size() - 1);
    each<EditorPiece>([&](EditorPiece& piece) {
        // Things beyond the piece's left edge go with it, while one standing exactly on the joint
        // stays with the piece before.
        if (piece.position.x > left) piece.destroy();
    });
    roads_.back().destroy();
    grass_.back().destroy();
    roads_.pop_back();
    grass_.pop_back();
    track_.road.pop_back();
}

// The first call makes the anchor, hidden and out of the finger's reach; later calls move it to
// the present road end and turn the view there.
void RoadEditor::place_home_anchor() {
    const Vec2 home{track_.road_end() + home_anchor_beyond, track_.road_y};
    if (!home_anchor_) {
        home_anchor_ = create<HeightAnchor>(home, home_anchor_depth);
        home_anchor_->touch_enabled = false;
        home_anchor_->visible = false;
        return;
    }
    home_anchor_->position = home;
    look_at_road_end();
}

void RoadEditor::look_at_road_end() {
    if (!camera_) return;
    // The border lies half a screen beyond the pieces' total width, but never under one screen or
    // over longest_road.
    const double right = clamp(road_piece_width * double(roads_.size()) + ref_width / 2, ref_width, longest_road);
    camera_->borders.right = right;
    camera_->max_width = right;
    camera_->target.x = right;
}

// Brings everything into line with the anchors, in an order that matters: anchors, heights,
// strips, and pieces last, since they stand on the finished road.
void RoadEditor::recompute() {
    track_.anchors.clear();
    each<HeightAnchor>([&](HeightAnchor& anchor) {
        // The home anchor is the editor's own and is left out, so it does not reach a saved file
        // through track_ either.
        if (Ref<HeightAnchor>(&anchor) != home_anchor_) track_.anchors.push_back(anchor.position);
    });
    track_.raise_road_from_anchors();
    for (std::size_t piece = 0; piece < roads_.size(); ++piece) {
        roads_[piece]->rebuild(track_.road[piece]);
        grass_[piece]->rebuild(track_.road[piece]);
    }
    each<EditorPiece>([](EditorPiece& piece) { piece.snap(); });
}

void RoadEditor::on_begin_update() {
    // With the developer aids on, the keys do not move the view here.
    if (!game().developer_aids()) move_view_along_road();
}

void RoadEditor::move_view_along_road() {
    if (!camera_) return;
    const Input& input = game().input;
    double x = camera_->target.x;
    const double half = camera_->current_width / 2;
    // Opposite keys held together cancel out to 0.
    const int way = (input.key_held("right") || input.key_held("d") ? 1 : 0) -
                    (input.key_held("left") || input.key_held("a") ? 1 : 0);
    if (way != 0)
        x = clamp(x + way * view_step, track_.road_x + half, std::max(track_.road_x + half, track_.road_end() - half));
    // The height is followed on every frame, but x is clamped only when a key moves it, so the
    // view that look_at_road_end set stays until then. The lower bound wins on a road shorter than
    // the view: with half 512 and a road from 200 to 900, 388 is raised to 712.
    camera_->target = {x, track_.height_at(x) - view_above_road};
}

void RoadEditor::on_key(std::string_view key) {
    const bool ctrl = game().input.key_held("ctrl");
    if (key == "space") next_palette();
    if (key == "s" && ctrl) save();
    if (key == "l" && ctrl) load();
}

// After the last palette comes the first again.
void RoadEditor::next_palette() { show_palette((palette_ + 1) % int(palettes().size())); }

// The index must be a valid place in palettes(); it is not checked here. The old buttons go first,
// so that only one palette is in sight.
void RoadEditor::show_palette(int index) {
    destroy_all<PaletteButton>();
    palette_ = index;
    const Palette& shown = palettes()[std::size_t(index)];
    const double y = fit().rect().bottom - palette_above_bottom;
    // Each type gets an equal column with its button in the middle: four signs stand at 1/8, 3/8,
    // 5/8 and 7/8 of the width.
    const double step = ref_width / double(shown.types.size());
    for (std::size_t i = 0; i < shown.types.size(); ++i)
        create<PaletteButton>(Vec2{(double(i) + 0.5) * step, y}, shown.depth, shown.kind, shown.types[i],
                              shown.button_scale);
}

// Works on a copy whose lists of things start empty, as nothing here fills them in track_;
// repeated saves therefore do not pile up entries.
RideTrack RoadEditor::gathered() const {
    RideTrack saved = track_;
    each<EditorObstacle>([&](const EditorObstacle& obstacle) { saved.obstacles.push_back(obstacle.obstacle()); });
    each<EditorTree>([&](const EditorTree& tree) { saved.trees.push_back(tree.tree()); });
    each<EditorPiece>([&](const EditorPiece& piece) {
        // Skipped before the kind is looked at, so a bird is not listed as a thing of its own.
        if (is_bird(piece)) return;
        if (piece.kind() == ThingKind::number) saved.numbers.push_back(piece.thing());
        if (piece.kind() == ThingKind::sign) saved.signs.push_back(piece.thing());
        if (piece.kind() == ThingKind::creature) saved.creatures.push_back(piece.thing());
    });
    return saved;
}

fs::path RoadEditor::tracks_folder() const { return game().assets / "sd/rm_platformer_assets/tracks"; }

void RoadEditor::save() {
    // Both are looked for before giving up, so a track lacking both gets both messages.
    bool has_start = false;
    bool has_finish = false;
    each<EditorObstacle>([&](const EditorObstacle& obstacle) {
        has_start = has_start || obstacle.thing_type() == "start";
        has_finish = has_finish || obstacle.thing_type() == "finish";
    });
    if (!has_start) show_message(game(), "can't save : no start");
    if (!has_finish) show_message(game(), "can't save : no finish");
    if (!has_start || !has_finish) return;
    // The scene is gathered in write, once a file is chosen, not when the dialog opens. An empty
    // answer means that no file was chosen.
    create<FileDialog>(
        {}, {}, FileChoice{.title = "save the track as", .first_folder = tracks_folder(), .on_done = [this](auto file) {
                               if (file) return write(*file);
                               show_message(game(), "file is not saved, try again");
                           }});
}

void RoadEditor::write(const fs::path& file) {
    if (save_track(file, gathered()))
        show_message(game(), "file saved as : " + file.filename().string());
    else
        show_message(game(), "file is not saved, try again");
}

void RoadEditor::load() {
    create<FileDialog>({}, {},
                       FileChoice{.title = "edit which track?",
                                  .first_folder = tracks_folder(),
                                  .must_exist = true,
                                  .on_done = [this](auto file) {
                                      if (file) load_from(*file);
                                  }});
}

// The file is read in full before anything is cleared, which is what leaves the present track
// intact on a failure.
bool RoadEditor::load_from(const fs::path& file) {
    std::string problem;
    const std::optional<RideTrack> loaded = load_track(file, problem, TrackUse::editing);
    if (!loaded) {
        log_debug(game(), "can't edit " + file.string() + " : " + problem);
        return false;
    }
    clear_road_and_pieces();
    // These come before add_piece, which takes each piece's x from road_x and its number of
    // heights from parts.
    track_.road_x = loaded->road_x;
    track_.road_y = loaded->road_y;
    track_.parts = loaded->parts;
    // Only the first height of each piece is taken, so a piece must have one; the slopes come back
    // from the anchors in recompute.
    for (const std::vector<double>& heights : loaded->road) add_piece(heights.front());
    // Kept equal to the loaded road, or the next change_length would count from the old length.
    road_length_ = int(roads_.size());
    for (const Vec2 anchor : loaded->anchors) create<HeightAnchor>(anchor, anchor_depth);
    place_pieces(*loaded);
    place_home_anchor();
    // Last, when anchors and pieces all exist, so that the road is shaped and each piece is stood
    // on it.
    recompute();
    return true;
}

// Spares the home anchor, which place_home_anchor moves to the new road's end. track_.anchors is
// left as it is, since recompute refills it from the scene.
void RoadEditor::clear_road_and_pieces() {
    for (const Ref<RoadStrip>& strip : roads_) strip.destroy();
    for (const Ref<RoadStrip>& strip : grass_) strip.destroy();
    roads_.clear();
    grass_.clear();
    track_.road.clear();
    each<HeightAnchor>([&](HeightAnchor& anchor) {
        if (Ref<HeightAnchor>(&anchor) != home_anchor_) anchor.destroy();
    });
    destroy_all<EditorPiece>();
}

// Obstacles, numbers, signs and creatures are made only when footing_of knows their type; of those
// left out, only creatures are logged.
void RoadEditor::place_pieces(const RideTrack& loaded) {
    for (const Obstacle& obstacle : loaded.obstacles)
        if (footing_of(ThingKind::obstacle, obstacle.type))
            make_piece(game(), ThingKind::obstacle, obstacle, obstacle.skin);
    for (const RoadThing& number : loaded.numbers)
        if (footing_of(ThingKind::number, number.type)) make_piece(game(), ThingKind::number, number);
    for (const RoadThing& sign : loaded.signs)
        if (footing_of(ThingKind::sign, sign.type)) make_piece(game(), ThingKind::sign, sign);
    for (const RoadThing& creature : loaded.creatures) {
        if (footing_of(ThingKind::creature, creature.type))
            make_piece(game(), ThingKind::creature, creature);
        else
            log_debug(game(), "invalid creature info : " + creature.type);
    }
    for (const Tree& saved : loaded.trees) {
        const Vec2 at{saved.x, saved.y};
        // Made directly rather than through make_piece, because a tree also brings its depth
        // modifier and its birds.
        Ref<EditorTree> tree = create<EditorTree>(at, EditorTree::usual_depth, saved.type, saved.depth_modifier);
        // Set before the birds are added, as a bird keeps its place relative to how its tree
        // stands and turns.
        tree->angle = saved.angle;
        for (const Bird& bird : saved.birds) tree->add_bird(&bird);
    }
}

RoomScript road_editor_room() { return controlled_by<RoadEditor>(); }

}  // namespace tt
