// How the console tells the developer what each mode offers, and what it draws.
#include <fmt/core.h>

#include "core/sprites.h"
#include "core/text/text.h"
#include "devtools/console.h"
#include "devtools/field_values.h"
#include "engine/game.h"

namespace tt {
namespace {

// Over the screen, in units of the view, so that the text grows with the window as the room does.
constexpr Vec2 help_place{10, 10};
constexpr double help_size = 16;
constexpr double line_step = 20;
constexpr double wrap_width = 200;
constexpr double box_margin = 3;
constexpr double input_gap = 30;
constexpr double frame_width = 3;
constexpr Vec2 view_width_place{20, 400};
constexpr Vec2 watering_place{800, 50};
constexpr double watering_step = 50;
// In the room.
constexpr Vec2 still_place{512, 256};
constexpr double bone_mark_radius = 5;
constexpr double number_size = 28;

constexpr double caret_frames = seconds(0.5);
// Matches the keypad, whose highest digit is 9.
constexpr int most_numbered = 9;
constexpr Colour red{255, 0, 0};
constexpr Colour yellow{255, 255, 0};

constexpr std::string_view name_confirm = "confirm   : ENTER \nmain menu : END ";

// In the bold weight that draw_text sets.
double width_of(Game& game, std::string_view text) {
    // Sets the text as a picture just to measure it. If that gives none, half the text size per
    // byte stands in: 10 bytes count as 80. Too costly to repeat for unchanged text, so the help
    // keeps its measured width.
    const OwnedSprite set = text_to_sprite(game, text, help_size, TextStyle::caption, 0);
    return set ? set->size().x : help_size * 0.5 * static_cast<double>(text.size());
}

// Lines broken at "\n" and before a word that would pass the width; runs of blanks stay, as they line up columns.
std::vector<std::string> wrapped(Game& game, std::string_view text, double width) {
    // Starts with one empty line so that `back` is valid from the first word on.
    std::vector<std::string> lines{""};
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '\n') {
            lines.emplace_back();
            ++at;
            continue;
        }
        // `find_first_of` gives `npos` at the last word, and the minimum turns that into the end
        // of the text. Each round passes at least one character, a word or a blank, so the loop
        // ends.
        const std::size_t word_end = std::min(text.find_first_of(" \n", at), text.size());
        const std::size_t blanks_end = std::min(text.find_first_not_of(' ', word_end), text.size());
        const std::string_view word = text.substr(at, word_end - at);
        // Measured without the blanks that follow the word, so these never cause a break. A word
        // wider than the whole width goes on a line of its own, since an empty line is not broken
        // again.
        if (!lines.back().empty() && width_of(game, lines.back() + std::string(word)) > width) lines.emplace_back();
        lines.back() += text.substr(at, blanks_end - at);
        at = blanks_end;
    }
    // A final "\n" would leave an empty line at the end; empty text gives no lines at all.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace

void DebugConsole::rebuild_help() {
    switch (mode_) {
        case Mode::main_menu: help_ = "instance_create  : 1 \ninstance destroy : 2 \ninstance focus   : 3 "; break;
        case Mode::create: help_ = fmt::format("input instance name {}", name_confirm); break;
        case Mode::destroy: help_ = fmt::format("input instance name destroys ALL instances {}", name_confirm); break;
        case Mode::find: help_ = fmt::format("input instance name or mouseover \n{}", name_confirm); break;
        case Mode::found: help_ = found_help(); break;
        case Mode::chosen: help_ = chosen_help(); break;
        case Mode::field: help_ = field_help(); break;
    }
    // Lines and width are worked out here and reused by each draw, so a change to what the help
    // shows must be followed by a call to this method. That is why the values of a chosen instance
    // stand still until a key such as SPACE rebuilds them.
    help_lines_ = wrapped(game(), help_, wrap_width);
    help_width_ = wrap_width;
    // The "?" leaves room for one more character. The box is at least 200 wide and grows when a
    // single word is wider than that.
    for (const std::string& line : help_lines_) help_width_ = std::max(help_width_, width_of(game(), line + "?"));
}

std::string DebugConsole::found_help() const {
    std::string help = "choose the instance \n";
    for (int number = 1; number <= std::min<int>(most_numbered, static_cast<int>(found_.size())); ++number) {
        // An instance that has gone is left out but the others keep their numbers: with the second
        // of three gone, the list shows 1 and 3, which still fit the indexes used by
        // `take_found_key`.
        if (const Ref<Instance>& instance = found_[number - 1])
            help += fmt::format("{}_{}_{} \n", instance->type().name(), instance->id(), number);
    }
    return help + std::string(name_confirm);
}

std::string DebugConsole::chosen_help() const {
    // The reference may have emptied since the choice; END is the way out that `take_chosen_key`
    // still offers then.
    if (!chosen_) return "the instance is gone \nmain menu : END ";
    const Instance& it = *chosen_;
    return fmt::format(
        "{} \nX            : {} \nY            : {} \nimage angle  : {} \nimage xscale : {} \n"
        "image yscale : {} \nimage alpha  : {} \ndepth        : {} \npersistent   : {} \nvisible      : {} \n"
        "get||set variable : 1 \nmove(HOLD)        : 2 \ndestroy           : 3 \nupdate info : SPACE \nmain menu : "
        "END ",
        it.type().name(), it.position.x, it.position.y, it.angle, it.scale.x, it.scale.y, it.alpha, it.depth,
        it.persistent ? 1 : 0, it.visible ? 1 : 0);
}

std::string DebugConsole::field_help() const {
    std::string help = "input var name and press ENTER ";
    if (field_ && chosen_) {
        // Reads the value afresh. `on_key` rebuilds the help after the mode has handled Enter, so
        // a new value shows at once.
        if (const std::optional<Field> field = field_named(*chosen_, *field_))
            help = fmt::format("{} = {} \ninput new value and press ENTER \n", *field_, value_text(*field));
    }
    return help + "back to instance : END ";
}

void DebugConsole::on_draw(Canvas& canvas) {
    if (game().input.key_held("escape")) {
        if (const SpriteRef& still = state<Sprites>().sprite_from_screen) canvas.draw(still, still_place);
    }
    for (const BonePoint& point : bone_points_) canvas.fill_circle(point.at, bone_mark_radius, {.colour = red});
    // The still and the bone marks above are drawn with debug mode off too, as the hotkeys that go
    // with them work then.
    if (!game().developer_aids()) return;
    draw_guides(canvas);
}

// What stands in the room: lines to the pointer from the chosen kind's instances in line with it, and the numbers
// of those found.
void DebugConsole::draw_guides(Canvas& canvas) const {
    const Vec2 at = pointer();
    if (mode_ == Mode::chosen && chosen_) {
        // Goes through all instances of the chosen one's type, itself included, and a line is
        // drawn for those that share the pointer's x or y.
        game().world.each(chosen_->type(), [&](Instance& other) {
            if (equal(other.position.x, at.x) || equal(other.position.y, at.y))
                canvas.line(other.position, at, {.colour = red});
        });
    }
    if (mode_ != Mode::found) return;
    // The number is the index plus one, the digit to press. Instances past the ninth are numbered
    // here as well, though no keypad digit reaches them.
    for (std::size_t i = 0; i < found_.size(); ++i) {
        if (found_[i])
            draw_outlined_text(game(), canvas, found_[i]->position, std::to_string(i + 1), black,
                               {.colour = red, .size = number_size});
    }
}

void DebugConsole::on_draw_over(Canvas& canvas) {
    // Kept in a named variable to the end of the function, as everything below gives its places
    // and sizes in view units.
    const auto in_view_units = canvas.over_screen(game().view.size());
    // Shown while X is held, with or without debug mode, and so placed before that test.
    const std::vector<std::string> watering =
        game().input.key_held("x") ? watering_lines(game()) : std::vector<std::string>{};
    for (std::size_t i = 0; i < watering.size(); ++i) {
        draw_outlined_text(game(), canvas, watering_place + Vec2{0, watering_step * static_cast<double>(i)},
                           watering[i], white, {.colour = black, .size = help_size, .anchor = {0, 0.5}});
    }
    if (!game().developer_aids()) return;
    draw_text(game(), canvas, view_width_place, fmt::format("width : {}", game().view.width()),
              {.colour = black, .size = help_size, .anchor = {0, 0}});
    draw_help(canvas);
}

void DebugConsole::draw_help(Canvas& canvas) {
    // One line more than the help has: three lines give 80, which puts the input at 110.
    const double help_height = line_step * static_cast<double>(help_lines_.size() + 1);
    const double input_top = input_gap + help_height;
    canvas.fill_rect({help_place.x - box_margin, help_place.y - box_margin, help_place.x + box_margin + help_width_,
                      help_place.y + box_margin + input_top},
                     {.colour = black});
    Vec2 at = help_place;
    for (const std::string& line : help_lines_) {
        draw_text(game(), canvas, at, line, {.colour = red, .size = help_size, .anchor = {0, 0}});
        at.y += line_step;
    }
    if (typing_) draw_input(canvas, input_top);
    // Clears the input and its frame: with the input at 110, its frame ends at 133 and the reply
    // begins at 136. The place is the same when nothing is being typed.
    if (!reply_.empty()) draw_reply(canvas, input_top + line_step + 2 * frame_width);
}

void DebugConsole::draw_reply(Canvas& canvas, double top) {
    const Rect strip = Rect::at({help_place.x - box_margin, top},
                                {width_of(game(), reply_) + 2 * box_margin, line_step + 2 * box_margin});
    canvas.fill_rect(strip, {.colour = black});
    draw_text(game(), canvas, {help_place.x, top + box_margin}, reply_,
              {.colour = yellow, .size = help_size, .anchor = {0, 0}});
}

void DebugConsole::draw_input(Canvas& canvas, double top) {
    // Even half seconds since typing began show the caret, so it is visible from the start.
    const bool caret_shown = static_cast<long>((game().frame() - typing_since_) / caret_frames) % 2 == 0;
    const std::string shown = text_ + (caret_shown ? "|" : " ");
    // Measured with "?" in place of the caret, so that the field keeps its width while the caret
    // blinks.
    const Rect field = Rect::at({help_place.x, top}, {std::max(wrap_width, width_of(game(), text_ + "?")), line_step});
    // A negative inset grows the rectangle by 3 on each side; the white one drawn over it leaves a
    // yellow frame.
    canvas.fill_rect(field.inset(uniform(-frame_width)), {.colour = yellow});
    canvas.fill_rect(field, {.colour = white});
    draw_text(game(), canvas, field.top_left(), shown, {.colour = black, .size = help_size, .anchor = {0, 0}});
}

}  // namespace tt
