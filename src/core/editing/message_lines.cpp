/*
 * Keeps a short queue of developer messages and draws it from the top of the view downwards,
 * oldest first. A message enters through show_message, which makes the one persistent holder on
 * first use; after that each update ages the lines and removes those whose time is up. The holder
 * stays when its queue is empty, ready for the next message.
 */
#include "core/editing/message_lines.h"

#include <algorithm>

#include "core/text/text.h"

namespace tt {
namespace {

constexpr double message_depth = -1000000;  // over every room's objects and overlays
constexpr double message_frames = seconds(4);
constexpr std::size_t most_lines = 6;
constexpr double line_size = 22;
constexpr double line_step = 28;
constexpr double margin = 12;
constexpr double left_clear = 110;  // of the home button in the top left corner
constexpr Colour shade{0, 0, 0};

}  // namespace

MessageLines::MessageLines() {
    persistent = true;
    depth = message_depth;
}

void MessageLines::add(std::string text) {
    lines_.push_back({std::move(text), message_frames});
    // The seventh line pushes out the oldest, even if its time isn't up.
    if (lines_.size() > most_lines) lines_.pop_front();
}

std::vector<std::string> MessageLines::shown() const {
    std::vector<std::string> texts;
    for (const Line& line : lines_) texts.push_back(line.text);
    return texts;
}

void MessageLines::on_update() {
    for (Line& line : lines_) --line.frames_left;
    std::erase_if(lines_, [](const Line& line) { return line.frames_left <= 0; });
}

void MessageLines::on_draw(Canvas& canvas) {
    const Rect view = canvas.view();
    Vec2 at{view.left + left_clear, view.top + margin};
    for (const Line& line : lines_) {
        draw_outlined_text(game(), canvas, at, line.text, shade,
                           {.colour = white, .size = line_size, .anchor = {0, 0}});
        at.y += line_step;
    }
}

void show_message(Game& game, std::string text) {
    // Logging comes first, because the text is moved away below.
    log_debug(game, text);
    Ref<MessageLines> lines = game.find<MessageLines>();
    if (!lines) lines = game.create<MessageLines>();
    lines->add(std::move(text));
}

}  // namespace tt
