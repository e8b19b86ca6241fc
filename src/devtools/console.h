#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/actor.h"
#include "devtools/hotkeys.h"

namespace tt {

// The developers' keyboard tool. Its hotkeys act in every room; while debug mode is on, its text console finds,
// inspects, moves, rescales, edits and destroys instances, addressed by their registered type names.
class DebugConsole : public Actor {
    OBJECT_TYPE(DebugConsole, Actor, "master");

    enum class Mode { main_menu, create, destroy, find, found, chosen, field };

    DebugConsole();
    void on_room_start() override;
    void on_room_end() override;
    void on_key(std::string_view key) override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    void on_draw_over(Canvas& canvas) override;
    std::vector<Field> fields() override;

    Mode mode() const { return mode_; }
    bool typing() const { return typing_; }
    const std::string& text() const { return text_; }
    const std::string& help() const { return help_; }
    // The answer to the last Enter, shown under the help for a few seconds.
    const std::string& last_reply() const { return reply_; }
    const std::vector<Ref<Instance>>& found() const { return found_; }
    const Ref<Instance>& chosen() const { return chosen_; }
    bool merges_by_drag() const { return merge_drag_; }
    int waiting_game() const { return waiting_game_; }
    const std::vector<BonePoint>& bone_points() const { return bone_points_; }

private:
    bool take_hotkey(std::string_view key);
    void switch_language();
    void open_settings();
    void go_left();
    void go_right();
    void swap_merge_drag();
    void run_migration();
    void dump_bones();
    void take_screenshot();
    void start_ending();
    void next_waiting_game();
    void raise_progress();
    void lower_progress();
    void switch_debug_mode();
    void take_mode_key(std::string_view key);
    void take_name_mode_key(std::string_view key);
    void take_found_key(std::string_view key);
    void take_chosen_key(std::string_view key);
    void take_field_key(std::string_view key);
    void take_typing_key(std::string_view key);

    void reply(const std::vector<std::string>& values);
    void enter(Mode mode, bool typing);
    void set_typing(bool on);
    void act_on_name();
    void find_under_pointer();
    void edit_field();
    void rebuild_help();
    std::string found_help() const;
    std::string chosen_help() const;
    std::string field_help() const;

    void draw_help(Canvas& canvas);
    void draw_input(Canvas& canvas, double top);
    void draw_reply(Canvas& canvas, double top);
    void draw_guides(Canvas& canvas) const;
    Vec2 pointer() const;

    Mode mode_ = Mode::main_menu;
    bool typing_ = false;
    long typing_since_ = 0;  // the frame; what was typed in it belongs to the key that started typing
    bool finds_under_pointer_ = false;
    std::string text_;
    std::string help_;
    std::string reply_;
    double reply_frames_left_ = 0;
    std::vector<std::string> help_lines_;
    double help_width_ = 0;
    std::vector<Ref<Instance>> found_;
    Ref<Instance> chosen_;
    std::optional<std::string> field_;
    bool merge_drag_ = false;
    int waiting_game_ = 1;
    std::vector<BonePoint> bone_points_;
};

}  // namespace tt
