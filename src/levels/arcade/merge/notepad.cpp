/*
 * Draws the paper, numbers, boxes and ticks itself, while each ingredient's picture is an actor of
 * its own that `on_update` moves along. Everything hangs on `x_`, which moves towards `target_x_`
 * at each update; showing and hiding only change the target. Lines and their heights share an
 * index, so a recipe can have at most four ingredients before `at` throws.
 */
#include "levels/arcade/merge/notepad.h"

#include <algorithm>
#include <array>

#include "core/text/text.h"

namespace tt {
namespace {

constexpr double edge_gap = 20;
constexpr std::array<double, 4> line_y{160, 220, 280, 340};
constexpr double picture_scale = 0.3;
constexpr double column_gap = 50;  // from the picture to the number on its left and to the box on its right
constexpr double checkbox_scale = 0.8;
constexpr double tick_rise = 5;
constexpr double number_size = 44;
constexpr double picture_depth_offset = -0.1;  // just in front of the paper

// It starts slowly from where it shows and is fast far to the right.
constexpr double slowest_step = 12 * 0.1;
// The step grows by 0.108 for each unit right of the resting place: 100 units away it is 1.2 +
// 10.8 = 12.
constexpr double step_growth = 12 * 0.9 / 100;

// A line's picture: the product, held at the first frame of its arrival.
class NotepadPicture : public Actor {
    OBJECT_TYPE(NotepadPicture, Actor);

    explicit NotepadPicture(std::string type) : type_(std::move(type)) {}
    void on_create() override {
        set_sprite(slot("spr_product"));
        set_skin(type_);
        play("action");
        animation_speed = 0;
        set_frame(0);
        scale = uniform(picture_scale);
    }

private:
    std::string type_;
};

}  // namespace

void Notepad::on_create() { x_ = target_x_ = hidden_x(); }

double Notepad::half_width() const { return slot("spr_notepad")->size().x / 2; }
double Notepad::shown_x() const { return game().view.right - (half_width() + edge_gap); }
double Notepad::hidden_x() const { return game().view.right + half_width() + edge_gap; }

void Notepad::show(const Recipe& recipe) {
    // The pictures are separate actors, so clearing the lines alone would leave them on the
    // screen.
    for (Line& line : lines_) line.picture.destroy();
    lines_.clear();
    for (const Ingredient& ingredient : recipe.ingredients) {
        lines_.push_back(
            {ingredient, false, create<NotepadPicture>({}, depth + picture_depth_offset, ingredient.type)});
    }
    x_ = hidden_x();
    target_x_ = shown_x();
    // The new pictures were created at the origin; this puts them beside the paper at once.
    on_update();
}

void Notepad::on_update() {
    // Measured from the shown place in both directions, so the notepad slows down as it comes in
    // and speeds up as it leaves.
    const double step = slowest_step + step_growth * std::max(0.0, x_ - shown_x());
    x_ = approach(x_, target_x_, step);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].picture) lines_[i].picture->position = {x_, line_y.at(i)};
    }
}

void Notepad::on_draw(Canvas& canvas) {
    canvas.draw(slot("spr_notepad"), {x_, y});
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const double line = line_y.at(i);
        draw_text(game(), canvas, {x_ - column_gap, line}, std::to_string(lines_[i].ingredient.needed),
                  {.colour = text_brown, .size = number_size});
        canvas.draw(slot("spr_checkbox"), {x_ + column_gap, line}, {.scale = uniform(checkbox_scale)});
        if (lines_[i].ticked) canvas.draw(slot("spr_checked"), {x_ + column_gap, line - tick_rise});
    }
    if (game().developer_aids()) {
        draw_text(game(), canvas, {530, 25}, std::to_string(static_cast<int>(x_)), {.colour = Colour::hex(0xff0000)});
    }
}

void Notepad::tick(const std::string& type) {
    for (Line& line : lines_) {
        if (line.ingredient.type == type) line.ticked = true;
    }
}

Vec2 Notepad::line_place(const std::string& type) const {
    const auto found = std::ranges::find(lines_, type, [](const Line& line) { return line.ingredient.type; });
    const auto index = static_cast<std::size_t>(std::distance(lines_.begin(), found));
    // An unknown type gets the index past the last line, held to the four heights: with two lines
    // it gives 280, with four it gives 340. `x_` is the present place, so the answer shifts while
    // the notepad slides.
    return {x_, line_y.at(std::min(index, line_y.size() - 1))};
}

}  // namespace tt
