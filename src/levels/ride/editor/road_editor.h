#pragma once

#include <filesystem>
#include <vector>

#include "core/actor.h"
#include "levels/ride/common/track_file.h"
#include "scene/room_script.h"

namespace tt {

class Camera;
class HeightAnchor;
class RoadStrip;

// The developers' road editor: the road climbs and falls towards the anchors, things from five palettes stand on
// it, and Ctrl+S writes it as a track of the ride (Ctrl+L reads one back).
class RoadEditor : public Actor {
    OBJECT_TYPE(RoadEditor, Actor, "platformer_debug_control");

    static constexpr int most_pieces = 999;
    static constexpr int most_parts = 6;
    static constexpr int first_pieces = 10;
    static constexpr double anchor_depth = -10;

    void on_create() override;
    void on_begin_update() override;
    void on_key(std::string_view key) override;
    void on_room_end() override;

    // The road as it stands: its start, its parts and every piece's heights.
    const RideTrack& track() const { return track_; }
    int palette() const { return palette_; }
    // Skeletons, trees and creatures are pressed on this disc, which stands on their origin as they do.
    SpriteRef piece_mask() const { return piece_mask_; }

    void change_length(int by);
    void change_parts(int by);
    // The road from the anchors, and everything on it stood on it again.
    void recompute();
    void recompute_soon() { recompute_timer_.start(recompute_delay); }

    void show_palette(int index);
    void next_palette();
    void save();
    void load();
    // Whether the file held a track to edit; if not, nothing changes.
    bool load_from(const std::filesystem::path& file);

private:
    static constexpr double recompute_delay = 10;

    void resize();
    void add_piece(double height);
    void remove_last_piece();
    void place_home_anchor();
    void look_at_road_end();
    void move_view_along_road();
    void clear_road_and_pieces();
    void place_pieces(const RideTrack& loaded);
    RideTrack gathered() const;
    void write(const std::filesystem::path& file);
    std::filesystem::path tracks_folder() const;

    void make_piece_mask();

    RideTrack track_;
    OwnedSprite piece_mask_;
    int road_length_ = first_pieces;
    std::vector<Ref<RoadStrip>> roads_;
    std::vector<Ref<RoadStrip>> grass_;
    Ref<HeightAnchor> home_anchor_;  // past the road's end at its start height, so that the road comes home
    Ref<Camera> camera_;
    int palette_ = 0;
    Timer recompute_timer_{this, &RoadEditor::recompute};
};

RoomScript road_editor_room();

}  // namespace tt
