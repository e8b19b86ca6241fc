#pragma once

#include <string>
#include <vector>

#include "core/editing/selection.h"
#include "core/touch/touch.h"
#include "levels/ride/common/track_file.h"

namespace tt {

class RoadEditor;

// Something the developer stands on the road: dragged along it, it takes the road's height and slope as the ride
// will show it; a short click selects it, and Delete removes the selected one.
class EditorPiece : public Touchable {
    OBJECT_TYPE(EditorPiece, Touchable, "platformer_debug_parent_obstacle");

    EditorPiece(ThingKind kind, std::string type) : kind_(kind), type_(std::move(type)) {}
    void on_create() override;
    void on_press() override;
    void on_update() override;
    void on_global_release() override;
    void on_key(std::string_view key) override;
    void on_draw(Canvas& canvas) override;
    bool awaits_touch() const override { return false; }

    // Takes over a palette button's press: the same finger now drags this new piece by its middle.
    void take_press_from(Touchable& button);
    // Stands it on the road at its x.
    virtual void snap();

    ThingKind kind() const { return kind_; }
    const std::string& thing_type() const { return type_; }
    RoadThing thing() const { return {position.x, position.y, angle, type_}; }
    bool selected() const { return selection_.selected; }
    void select(bool selected);

protected:
    virtual void on_selected_key(std::string_view /*key*/) {}
    virtual void follow_finger();
    RoadEditor* editor() const;
    void show_skin(std::string_view skin);
    // To another of the skeleton's own skins, after the current one.
    void next_skin();

    DragSelection selection_;
    std::string skin_;  // the one shown, which is saved

private:
    ThingKind kind_;
    std::string type_;
};

class EditorObstacle : public EditorPiece {
    OBJECT_TYPE(EditorObstacle, EditorPiece, "platformer_debug_obstacle");

    EditorObstacle(std::string type, std::string skin = "");
    void on_create() override;
    void on_update() override;
    void on_destroy() override;

    Obstacle obstacle() const;

private:
    void on_selected_key(std::string_view key) override;
    void place_second_part();

    Ref<Actor> second_part_;
};

class EditorBird;

class EditorTree : public EditorPiece {
    OBJECT_TYPE(EditorTree, EditorPiece, "platformer_debug_tree");

    static constexpr std::size_t most_birds = 3;
    static constexpr double usual_depth = 24;

    EditorTree(std::string type, int depth_modifier = 0);
    void on_create() override;
    void on_destroy() override;
    void on_draw(Canvas& canvas) override;

    Tree tree() const;
    void add_bird(const Bird* saved = nullptr);
    int depth_modifier() const { return depth_modifier_; }
    const std::vector<Ref<EditorBird>>& birds() const { return birds_; }

private:
    void on_selected_key(std::string_view key) override;
    void set_layer(int layer);

    int depth_modifier_;
    std::vector<Ref<EditorBird>> birds_;
};

// A bird sits on its tree, keeping its place as the tree moves and turns. Held for longer than a click it is carried
// to another place on the tree.
class EditorBird : public EditorPiece {
    OBJECT_TYPE(EditorBird, EditorPiece, "platformer_debug_bird");

    static constexpr double bird_scale = 0.7;

    EditorBird(Ref<EditorTree> tree, std::string skin = "red", bool faces_away = false);
    void on_create() override;
    void on_update() override;
    void on_global_release() override;
    void snap() override;

    Bird bird() const { return {position, angle, skin_, scale.x < 0}; }
    // Keeps where it stands now, as seen from its tree.
    void take_offset();

private:
    void on_selected_key(std::string_view key) override;
    void follow_finger() override {}
    void sit_on_tree();

    Ref<EditorTree> tree_;
    bool faces_away_;
    double distance_ = 100;
    double direction_ = 90;
};

// A button of the palette: pressed, it makes a piece of its type and hands it the press.
class PaletteButton : public Touchable {
    OBJECT_TYPE(PaletteButton, Touchable, "platformer_debug_obstacle_btn");

    PaletteButton(ThingKind kind, std::string type, double scale)
        : kind_(kind), type_(std::move(type)), scale_(scale) {}
    void on_create() override;
    void on_press() override;
    void on_draw(Canvas& canvas) override;
    bool awaits_touch() const override { return false; }

    const std::string& thing_type() const { return type_; }

private:
    ThingKind kind_;
    std::string type_;
    double scale_;
};

// Makes the piece of a kind and type, as a palette or a loaded track gives it.
Ref<EditorPiece> make_piece(Game& game, ThingKind kind, const RoadThing& thing, std::string_view skin = "");

}  // namespace tt
