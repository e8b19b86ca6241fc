#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/touch/touch.h"

namespace tt {

struct FileChoice {
    std::string title;
    std::filesystem::path first_folder;  // until a file has been chosen; then where the last one went
    bool must_exist = false;             // to open, not to save
    std::string extension = ".json";     // given to a name typed without one
    std::function<void(std::optional<std::filesystem::path>)> on_done;  // nothing when cancelled
};

// The developers' own file dialog, drawn in the game, so that it works alike on every desktop and under the playtest
// driver: the .json and .track files of one folder, and a name typed relative to it or absolute. Enter confirms, Esc
// cancels; a click on a file takes its name, and a typed folder opens it. While it is open the keys that type reach
// it alone, and it takes every touch.
class FileDialog : public Touchable {
    OBJECT_TYPE(FileDialog, Touchable, "file_dialog");

    explicit FileDialog(FileChoice choice);
    void on_create() override;
    void on_begin_update() override;
    void on_key(std::string_view key) override;
    void on_press() override;
    void on_back_key() override {}
    bool is_hit(Vec2) const override { return true; }
    bool awaits_touch() const override { return false; }
    void on_draw(Canvas& canvas) override;

    const std::filesystem::path& folder() const { return folder_; }
    const std::vector<std::string>& files() const { return files_; }
    const std::string& name() const { return name_; }

private:
    void list_folder();
    void confirm();
    void finish(std::optional<std::filesystem::path> chosen);
    void choose_row(int row);
    Rect row_area(int row) const;
    int first_row_shown() const;

    FileChoice choice_;
    std::filesystem::path folder_;
    std::vector<std::string> files_;
    std::string name_;
    std::string complaint_;
    int chosen_row_ = -1;
};

bool file_dialog_is_open(const Game& game);

}  // namespace tt
