/*
 * Draws a modal file chooser in the room and runs it from keys and touches. Typing edits a name,
 * while the arrow keys and presses copy a listed file into it, so confirming has just that name
 * and the current folder to judge. A confirmed name opens a folder, raises a complaint or ends the
 * dialog, which hands the path, or nothing on a cancel, to the caller's callback. Drawing and hit
 * testing share one row geometry, worked out afresh from the current view.
 */
#include "core/editing/file_dialog.h"

#include <algorithm>

#include "core/text/text.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

constexpr double dialog_depth = -999000;  // over everything but the message lines
constexpr int rows_shown = 9;
// In the room's 1024 units, scaled with the view: the panel stands in the middle of it.
constexpr Vec2 panel_size{820, 440};
constexpr double padding = 24;
constexpr double title_size = 28;
constexpr double line_size = 20;
constexpr double row_step = 30;
constexpr double list_top = 92;
constexpr double field_height = 40;
constexpr Colour panel_colour{36, 40, 48};
constexpr Colour row_colour{60, 66, 78};
constexpr Colour chosen_colour{52, 120, 200};
constexpr Colour field_colour{250, 250, 245};
constexpr Colour quiet_text{170, 178, 190};
constexpr Colour complaint_colour{255, 120, 100};

// Where the last file went, across rooms.
struct LastFolder {
    fs::path folder;
};

bool is_listed(const fs::path& file) { return file.extension() == ".json" || file.extension() == ".track"; }

// Removes whole UTF-8 characters, not bytes: for "é" (C3 A9) it pops A9, a continuation byte, goes
// on, pops the lead byte C3 and stops. An empty text stays empty.
void drop_last_letter(std::string& text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80) return;  // not the middle of a UTF-8 sequence
    }
}

}  // namespace

FileDialog::FileDialog(FileChoice choice) : choice_(std::move(choice)) {
    depth = dialog_depth;
    track_back_key = true;
}

void FileDialog::on_create() {
    // An empty path means that no file has been confirmed yet, so the caller's first folder
    // applies.
    const fs::path& last = state<LastFolder>().folder;
    folder_ = last.empty() ? choice_.first_folder : last;
    list_folder();
    game().text_taker = this;
}

void FileDialog::list_folder() {
    files_.clear();
    // The old row number would point into the new list, so it goes back to -1, no row.
    chosen_row_ = -1;
    std::error_code error;
    // A folder that can't be opened sets `error` and leaves the list empty instead of throwing; an
    // error on the way ends the walk with what was found so far.
    for (fs::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error))
        if (entry->is_regular_file() && is_listed(entry->path())) files_.push_back(entry->path().filename().string());
    std::ranges::sort(files_);
}

void FileDialog::on_begin_update() {
    Input& input = game().input;
    for (const std::string& key : input.field_keys()) {
        // Both returns drop the frame's remaining keys and typed letters, so nothing is added to
        // the name after the dialog has ended or moved to another folder.
        if (key == "return") return confirm();
        if (key == "escape") return finish(std::nullopt);
        if (key == "backspace") drop_last_letter(name_);
        if (key == "v" && input.key_held("ctrl")) name_ += game().clipboard->text();
    }
    for (const char letter : input.typed())
        if (static_cast<unsigned char>(letter) >= ' ') name_ += letter;
}

void FileDialog::on_key(std::string_view key) {
    if (files_.empty()) return;
    const int last = int(files_.size()) - 1;
    // With no row chosen (-1), down gives row 0, and so does up, through its lower bound. At
    // either end the choice stays where it is.
    if (key == "down") choose_row(std::min(chosen_row_ + 1, last));
    if (key == "up") choose_row(std::max(chosen_row_ - 1, 0));
}

// `row` must be a valid index into files_; both callers see to that. It replaces whatever was
// typed.
void FileDialog::choose_row(int row) {
    chosen_row_ = row;
    name_ = files_[std::size_t(row)];
    complaint_.clear();
}

void FileDialog::on_press() {
    const int first = first_row_shown();
    for (int row = first; row < int(files_.size()) && row < first + rows_shown; ++row)
        if (row_area(row).contains(finger_at)) return choose_row(row);
}

void FileDialog::confirm() {
    if (name_.empty()) return;
    const fs::path typed = fs::path(name_);
    // A relative name counts from the folder on show, so ".." leads to its parent.
    fs::path chosen = typed.is_absolute() ? typed : folder_ / typed;
    std::error_code error;
    // Folders are tested first, so a folder's name opens it even when saving, before an extension
    // could be added to it.
    if (fs::is_directory(chosen, error)) {
        folder_ = fs::weakly_canonical(chosen, error);
        name_.clear();
        complaint_.clear();
        return list_folder();
    }
    if (choice_.must_exist && !fs::is_regular_file(chosen, error)) {
        complaint_ = "no such file : " + name_;
        return;
    }
    // When saving, "level" becomes "level.json" with the default extension, while "level.track"
    // stays as typed. When opening, the name is taken exactly as given.
    if (!choice_.must_exist && !chosen.has_extension()) chosen += choice_.extension;
    // Remembered just for a confirmed file: browsing and then cancelling leaves the next dialog's
    // starting folder unchanged.
    state<LastFolder>().folder = chosen.parent_path();
    finish(chosen);
}

void FileDialog::finish(std::optional<fs::path> chosen) {
    // The callback is moved out before destroy() so that calling it doesn't depend on this
    // object's members.
    const auto on_done = std::move(choice_.on_done);
    destroy();
    if (on_done) on_done(std::move(chosen));
}

// Scrolls just far enough to keep the chosen row last among the nine: row 12 gives 4, so rows 4 to
// 12 show. Up to row 8, and with none chosen, the list starts at 0.
int FileDialog::first_row_shown() const { return std::max(0, chosen_row_ - rows_shown + 1); }

// In the room, through the view as it is now.
Rect FileDialog::row_area(int row) const {
    const Rect& view = game().view;
    // Turns layout units into room units: a view twice as wide as ref_width gives 2, so the panel
    // keeps its share of the view's width at any zoom.
    const double unit = view.width() / ref_width;
    const Vec2 corner = view.centre() - panel_size * unit / 2;
    const double y = list_top + row_step * (row - first_row_shown());
    // The 4 units taken off the height leave a gap between rows; a press in the gap chooses
    // nothing.
    return Rect::at(corner + Vec2{padding, y} * unit, Vec2{panel_size.x - 2 * padding, row_step - 4} * unit);
}

void FileDialog::on_draw(Canvas& canvas) {
    const Rect& view = game().view;
    const double unit = view.width() / ref_width;
    const Rect panel = Rect::around(view.centre(), panel_size * unit);
    const auto at = [&](double x, double y) { return panel.top_left() + Vec2{x, y} * unit; };
    const auto write = [&](Vec2 where, std::string_view text, double size, Colour colour) {
        draw_text(game(), canvas, where, text, {.colour = colour, .size = size, .scale = unit, .anchor = {0, 0.5}});
    };
    canvas.fill_rect(view, {.colour = black, .alpha = 0.45});
    canvas.fill_rect(panel, {.colour = panel_colour});
    write(at(padding, 30), choice_.title, title_size, white);
    write(at(padding, 64), folder_.string(), line_size, quiet_text);

    const int first = first_row_shown();
    for (int row = first; row < int(files_.size()) && row < first + rows_shown; ++row) {
        const Rect area = row_area(row);
        canvas.fill_rect(area, {.colour = row == chosen_row_ ? chosen_colour : row_colour});
        write(Vec2{area.left + 10 * unit, area.centre().y}, files_[std::size_t(row)], line_size, white);
    }
    if (files_.empty())
        write(at(padding, list_top + row_step / 2), "no .json or .track files here", line_size, quiet_text);

    const double field_top = panel_size.y - padding - field_height - 34;
    const Rect field = Rect::at(at(padding, field_top), Vec2{panel_size.x - 2 * padding, field_height} * unit);
    canvas.fill_rect(field, {.colour = field_colour});
    write(Vec2{field.left + 10 * unit, field.centre().y}, name_ + "|", line_size + 2, black);
    const std::string help =
        complaint_.empty() ? "Enter : confirm    Esc : cancel    a folder's name opens it" : complaint_;
    write(at(padding, panel_size.y - padding - 10), help, line_size,
          complaint_.empty() ? quiet_text : complaint_colour);
}

bool file_dialog_is_open(const Game& game) { return game.exists<FileDialog>(); }

}  // namespace tt
