/*
 * Implements the things placed on the road in the editor and the palette buttons that make them. A
 * pressed button calls make_piece and passes its finger to the new piece, which then follows that
 * finger along the road and takes its height and angle from the track by snap. Obstacles carry a
 * second picture along, while trees own birds that keep their place relative to the tree unless a
 * long press moves them. Subclasses call the base on_create and on_update first, because their own
 * steps use the picture and position set there. A click selects one piece at a time, and keys then
 * change it.
 */
#include "levels/ride/editor/pieces.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/scenery/animations.h"
#include "core/text/text.h"
#include "levels/ride/common/road_objects.h"
#include "levels/ride/editor/road_editor.h"

namespace tt {
namespace {

constexpr double left_margin = footing_half_width;
constexpr double right_margin = 2 * footing_half_width;  // the ride must see the road beyond a thing's right sample
constexpr double creature_scale = 0.5;
constexpr double layer_label_lift = 50;
constexpr double layer_label_size = 24;
constexpr int layer_step = 2;  // depths between layers
constexpr Colour bounds_red{255, 0, 0};
constexpr double perch_height = 0.6;  // of the tree's height
constexpr double bird_spread = 40;

// A smaller depth is nearer, as a tree's layers show by subtracting from theirs, so signs and
// creatures stand behind obstacles and numbers.
double depth_of(ThingKind kind) {
    switch (kind) {
        case ThingKind::obstacle:
        case ThingKind::number: return 8;
        case ThingKind::sign: return 11;
        case ThingKind::tree: return EditorTree::usual_depth;
        case ThingKind::creature: return 12;
    }
    return 8;
}

// Skins that a rig may have besides its own.
bool is_shared_skin(std::string_view skin) { return skin == "default" || skin == "all"; }

// Angles turn counterclockwise on a screen whose y grows downwards, hence the minus: 90 degrees
// points up.
Vec2 step_towards(double direction, double length) {
    return Vec2{std::cos(radians(direction)), -std::sin(radians(direction))} * length;
}

int digit_of(std::string_view type) {
    int digit = 0;
    // Without an underscore rfind gives npos, and adding 1 wraps it to 0, so the whole text is
    // tried. "number_7" gives 7, and text that does not start with a digit leaves 0.
    const std::string_view written = type.substr(type.rfind('_') + 1);
    std::from_chars(written.data(), written.data() + written.size(), digit);
    return digit;
}

// A number is the editor's own still digit; everything else shows the picture that the ride shows.
void show_picture(Touchable& shown, ThingKind kind, std::string_view type) {
    if (kind == ThingKind::number) {
        shown.set_sprite(shown.picture(Picture::editor_digits));
        shown.set_frame(digit_of(type));
        shown.animation_speed = 0;
        return;
    }
    shown.set_sprite(shown.slot(road_slot(type)));
    if (shown.has_animation("idle")) shown.play("idle");
}

// Skeletons, trees and creatures are pressed on the editor's round mask rather than on all that they draw.
void take_touches_on_mask(Touchable& shown, ThingKind kind) {
    // Reads the sprite, so show_picture must have run before.
    const bool skeletal = shown.sprite() && shown.sprite()->skeleton();
    if (kind == ThingKind::sign || kind == ThingKind::number || (kind == ThingKind::obstacle && !skeletal)) return;
    const Ref<RoadEditor> road = shown.find<RoadEditor>();
    if (!road) return;
    shown.mask = road->piece_mask();
    shown.precise_hit = true;
}

// Some pictures are so large that their buttons are shrunk further. The start's, at its palette's scale, would be
// wider than its place in the row and leave the screen; it is shrunk as the ride shrinks it.
double button_shrink(std::string_view type) {
    if (type == "petlia_part_1") return 0.3;
    if (type == "tramplin_0") return 0.7;
    if (type == "start") return obstacle_scale(type).y;
    return 1;
}

}  // namespace

RoadEditor* EditorPiece::editor() const { return find<RoadEditor>().get(); }

void EditorPiece::on_create() {
    show_picture(*this, kind_, type_);
    if (kind_ == ThingKind::creature) scale = {creature_scale, creature_scale};
    take_touches_on_mask(*this, kind_);
}

// Carries on the button's press, so that one motion both makes the piece and drags it. Only x
// jumps to the finger; y comes from snap.
void EditorPiece::take_press_from(Touchable& button) {
    take_finger_from(button);
    selection_.press(finger_at, position, false);
    position.x = finger_at.x;
}

void EditorPiece::on_press() { selection_.press(finger_at, position); }

void EditorPiece::on_update() {
    if (!selection_.dragged()) return;
    selection_.tick();
    follow_finger();
    snap();
}

void EditorPiece::follow_finger() {
    RoadEditor* road = editor();
    if (road == nullptr) return;
    const RideTrack& track = road->track();
    // Keeps both of the thing's samples on the road. A road from 200 to 800 allows x from 250 to
    // 700. On a road too short for both margins the upper bound would fall below the lower, so max
    // raises it to meet it.
    const double x = selection_.follow(finger_at).x;
    position.x =
        clamp(x, track.road_x + left_margin, std::max(track.road_x + left_margin, track.road_end() - right_margin));
}

void EditorPiece::on_global_release() {
    if (!selection_.release()) return;
    // Taken before the loop, which deselects this piece too; read afterwards, a second click could
    // never deselect it.
    const bool now = !selection_.selected;
    game().each<EditorPiece>([](EditorPiece& piece) { piece.select(false); });
    select(now);
}

void EditorPiece::select(bool selected) {
    selection_.selected = selected;
    tint_for_selection(*this, selected);
}

void EditorPiece::on_key(std::string_view key) {
    if (key == "escape") return select(false);
    if (!selection_.selected) return;
    if (key == "delete") return destroy();
    on_selected_key(key);
}

void EditorPiece::snap() {
    RoadEditor* road = editor();
    if (road == nullptr) return;
    // Works on a copy, from which only the height and the angle are taken back; x stays where the
    // finger put it.
    RoadThing standing = thing();
    road->track().stand_on_road(standing, kind_);
    position.y = standing.y;
    angle = standing.angle;
}

void EditorPiece::show_skin(std::string_view skin) {
    // Remembered besides being shown, because saving an obstacle reads skin_.
    skin_ = skin;
    set_skin(skin);
}

void EditorPiece::next_skin() {
    if (!skeleton().data()) return;
    std::vector<std::string> own;
    for (const std::string& skin : skeleton().data()->skins)
        if (!is_shared_skin(skin)) own.push_back(skin);
    if (own.size() < 2) return;
    // Goes round the rig's own skins: after the last, or when the one showing is not among them,
    // comes the first.
    const auto now = std::ranges::find(own, skeleton().skin());
    const auto next = now == own.end() || now + 1 == own.end() ? own.begin() : now + 1;
    show_skin(*next);
}

void EditorPiece::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    if (game().developer) draw_outline_box(canvas, bounds_red);
}

EditorObstacle::EditorObstacle(std::string type, std::string skin) : EditorPiece(ThingKind::obstacle, std::move(type)) {
    skin_ = skin.empty() ? std::string(default_skin(thing_type())) : std::move(skin);
}

void EditorObstacle::on_create() {
    EditorPiece::on_create();
    // Set before the second part is placed, since that placement is worked out from this piece as
    // it stands.
    scale = obstacle_scale(thing_type());
    if (!skin_.empty()) show_skin(skin_);
    place_second_part();
}

void EditorObstacle::on_update() {
    EditorPiece::on_update();
    // Runs after the base has moved the piece, so both pictures move in the same frame.
    place_second_part();
}

void EditorObstacle::place_second_part() {
    const std::optional<SecondPart> part = second_part_of(thing_type(), *this, depth);
    if (!part) return;
    if (!second_part_) second_part_ = create<Backdrop>(part->at, part->depth, slot(part->slot));
    second_part_->position = part->at;
    second_part_->scale = part->scale;
    second_part_->angle = part->angle;
}

void EditorObstacle::on_destroy() { second_part_.destroy(); }

void EditorObstacle::on_selected_key(std::string_view key) {
    if (key == "1") next_skin();
}

Obstacle EditorObstacle::obstacle() const { return {thing(), skin_}; }

EditorTree::EditorTree(std::string type, int depth_modifier)
    : EditorPiece(ThingKind::tree, std::move(type)), depth_modifier_(depth_modifier) {}

void EditorTree::on_create() {
    EditorPiece::on_create();
    // A type without a picture borrows a bush's so that it can be seen and pressed; the type
    // itself is not changed.
    if (!sprite()) set_sprite(slot(road_slot("bush_1")));
    log_debug(game(), "TREE TYPE : " + thing_type());
    // Layers are two depths apart, so an odd modifier is rounded down: 5 gives layer 2 and is kept
    // as 4 from then on.
    set_layer(depth_modifier_ / layer_step);
}

void EditorTree::set_layer(int layer) {
    depth_modifier_ = layer * layer_step;
    depth = usual_depth - depth_modifier_;
}

void EditorTree::on_selected_key(std::string_view key) {
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '4') set_layer(key[0] - '1');
    if (key == "5") add_bird();
}

void EditorTree::add_bird(const Bird* saved) {
    // Birds deleted on their own leave empty references behind; clearing them first frees their
    // places under the limit.
    std::erase_if(birds_, [](const Ref<EditorBird>& bird) { return !bird; });
    if (birds_.size() >= most_birds) return;
    // A new bird perches high in the tree, beside the others.
    const double height = drawn_box() ? drawn_box()->height() : size().y;
    // The first three birds perch 40 units left of the tree's origin, on it and 40 right of it.
    // The count becomes a double before 1 is taken away, because an unsigned 0 - 1 would wrap
    // round. In a tree 200 tall they sit 120 above its origin.
    const Vec2 perch{bird_spread * (double(birds_.size()) - 1), -height * perch_height};
    const Vec2 at = saved ? saved->at : position + perch;
    Ref<EditorBird> bird =
        saved ? create<EditorBird>(at, depth - 1, Ref<EditorTree>(this), saved->skin, saved->faces_away)
              : create<EditorBird>(at, depth - 1, Ref<EditorTree>(this));
    if (saved) bird->angle = saved->angle;
    // Measured against the tree's present position and angle, so a loaded tree must have both
    // before its saved birds are added.
    bird->take_offset();
    birds_.push_back(bird);
}

void EditorTree::on_destroy() {
    for (const Ref<EditorBird>& bird : birds_) bird.destroy();
}

void EditorTree::on_draw(Canvas& canvas) {
    EditorPiece::on_draw(canvas);
    draw_text(game(), canvas, position - Vec2{0, layer_label_lift}, fmt::format("{}", depth_modifier_ / layer_step + 1),
              {.colour = black, .size = layer_label_size});
}

Tree EditorTree::tree() const {
    Tree saved{thing(), depth_modifier_, {}};
    // A bird may have been deleted while the tree kept its reference, so empty ones are passed
    // over.
    for (const Ref<EditorBird>& bird : birds_)
        if (bird) saved.birds.push_back(bird->bird());
    return saved;
}

EditorBird::EditorBird(Ref<EditorTree> tree, std::string skin, bool faces_away)
    : EditorPiece(ThingKind::creature, "bird"), tree_(std::move(tree)), faces_away_(faces_away) {
    skin_ = std::move(skin);
}

void EditorBird::on_create() {
    EditorPiece::on_create();
    show_skin(skin_);
    scale = {bird_scale * (faces_away_ ? -1 : 1), bird_scale};
}

void EditorBird::on_update() {
    // The base may pull the bird along the road while it is pressed. That is overwritten below,
    // either with the finger's own place after a long press or with the place on the tree.
    EditorPiece::on_update();
    if (!tree_) return;
    depth = tree_->depth - 1;
    if (selection_.held_long()) {
        game().each<EditorPiece>([](EditorPiece& piece) { piece.select(false); });
        position = selection_.follow(finger_at);
        return;
    }
    sit_on_tree();
}

void EditorBird::sit_on_tree() {
    Vec2 tree_at = tree_->position;
    if (position == tree_at) tree_at.y += 1;
    // Undoes what take_offset measured. Adding the tree's angle swings the bird round the tree's
    // origin when the tree leans.
    position = tree_at - step_towards(tree_->angle + direction_, distance_);
}

void EditorBird::on_global_release() {
    // Asked before the base method ends the press; the new place is then taken as the bird's
    // offset.
    const bool long_press = selection_.held_long();
    EditorPiece::on_global_release();
    if (long_press) take_offset();
}

void EditorBird::take_offset() {
    if (!tree_) return;
    // On the tree's very origin there would be no direction to measure, so the bird moves one unit
    // down.
    if (position == tree_->position) position.y += 1;
    const Vec2 to_tree = tree_->position - position;
    distance_ = std::hypot(to_tree.x, to_tree.y);
    // Negating y matches step_towards. A bird 40 left of and 30 above an upright tree's origin has
    // to_tree (40, 30), a distance of 50 and a direction of about -36.9 degrees, which
    // step_towards turns back into (40, 30).
    direction_ = degrees(std::atan2(-to_tree.y, to_tree.x)) - tree_->angle;
}

void EditorBird::snap() {
    RoadEditor* road = editor();
    // Only the angle comes from the road; the base's snap would also pull the bird down to the
    // road's height.
    if (road != nullptr) angle = road->track().slope_at(position.x);
}

void EditorBird::on_selected_key(std::string_view key) {
    if (key == "1") {
        next_skin();
    }
    if (key == "2") scale.x = -scale.x;
}

void PaletteButton::on_create() {
    show_picture(*this, kind_, type_);
    // Scale and skin are set before the picture is measured below. A button placed at y 500 whose
    // picture ends at 530 moves up by 30, so that the picture ends at 500.
    scale = Vec2{1, 1} * scale_ * button_shrink(type_);
    const std::string_view skin = kind_ == ThingKind::obstacle ? default_skin(type_) : "";
    if (!skin.empty()) set_skin(skin);
    // The row stands what it shows on one line, wherever each picture has its origin.
    if (const std::optional<Rect> seen = drawn_box()) start_position = position += Vec2{0, position.y - seen->bottom};
    take_touches_on_mask(*this, kind_);
    held_on_screen = true;
}

void PaletteButton::on_press() {
    Ref<EditorPiece> piece = make_piece(game(), kind_, {finger_at.x, position.y, 0, type_});
    piece->take_press_from(*this);
    // The piece holds the finger now, so the button lets go of it and does not count as pressed
    // any longer.
    holding_finger = no_finger;
}

void PaletteButton::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    if (game().developer) draw_outline_box(canvas, bounds_red);
}

// The skin matters only to an obstacle. The height and angle are used as given, without snapping,
// so a loaded thing stands as its file says until something snaps it.
Ref<EditorPiece> make_piece(Game& game, ThingKind kind, const RoadThing& thing, std::string_view skin) {
    const Vec2 at{thing.x, thing.y};
    Ref<EditorPiece> piece;
    switch (kind) {
        case ThingKind::obstacle:
            piece = game.create<EditorObstacle>(at, depth_of(kind), thing.type, std::string(skin));
            break;
        case ThingKind::tree: piece = game.create<EditorTree>(at, depth_of(kind), thing.type); break;
        default: piece = game.create<EditorPiece>(at, depth_of(kind), kind, thing.type); break;
    }
    piece->angle = thing.angle;
    return piece;
}

}  // namespace tt
