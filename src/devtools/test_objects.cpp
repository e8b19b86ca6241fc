/*
 * Implements objects for trying out the engine by hand: a menu of waiting games, a blurring lens,
 * a rectangle, a ring and a labelled square. The menu creates its buttons, and a click on one
 * stores the choice in Remote, clears the buttons and flags away and then builds what was chosen.
 * The lens and the rectangle each own a FrameRate, which they advance and draw in on_draw_over, so
 * its number counts their own draws.
 */
#include "devtools/test_objects.h"

#include <fmt/core.h>

#include "core/remote.h"
#include "core/rooms.h"
#include "core/text/text.h"
#include "engine/game.h"
#include "localisation/lang_button.h"
#include "localisation/lang_loader.h"
#include "localisation/waiting/wait_scene.h"

namespace tt {
namespace {

constexpr Vec2 first_cell{140, 100};
constexpr double cell_step = 180;
constexpr int menu_columns = 5;
constexpr int menu_buttons = 10;
constexpr double button_scale = 0.6;
constexpr double menu_depth = -1000;  // over the flags
constexpr double index_size = 36 * 1.6;
constexpr Vec2 frame_rate_place{80, 80};
constexpr double wheel_turn = 0.1;
constexpr double wheel_share = 0.02;
constexpr Colour red{255, 0, 0};
constexpr Colour blue{0, 0, 255};
constexpr double dummy_side = 100;
constexpr double blur_step = 2.2;          // texels
constexpr Colour room_background = black;  // that every frame starts from

}  // namespace

void FrameRate::tick() {
    const auto now = std::chrono::steady_clock::now();
    // Added before the old ones are dropped: the newest entry is never over a second old, so the
    // loop stops before the queue is empty.
    frames_.push_back(now);
    while (now - frames_.front() > std::chrono::seconds(1)) frames_.pop_front();
}

void FrameRate::draw(Game& game, Canvas& canvas) const {
    // Named so that it lasts until the text is drawn.
    const auto in_view_units = canvas.over_screen(game.view.size());
    draw_text(game, canvas, frame_rate_place, fmt::format("{}", frames_.size()), {.colour = red, .anchor = {0, 0}});
}

void WaitingGameMenu::on_create() {
    for (int index = 0; index < menu_buttons; ++index) {
        // Row by row: index 7 is column 2 of row 1, which puts the button at 500, 280.
        const Vec2 cell{static_cast<double>(index % menu_columns), static_cast<double>(index / menu_columns)};
        create<WaitingGameButton>(first_cell + cell * cell_step, menu_depth, index);
    }
}

void WaitingGameButton::on_create() {
    set_sprites(load_sprite("spr_debug_btn_up", "sd/menu_assets/rate/btn.png"),
                load_sprite("spr_debug_btn_down", "sd/menu_assets/rate/btn-push.png"));
    set_sprite(up_sprite);
    scale = uniform(button_scale);
}

// The forest for 1, the field for 2, the flags for the others.
void WaitingGameButton::on_click() {
    Game& game = this->game();
    // Copied first, because destroy_all below takes in this very button, and its members must not
    // be read after that.
    const int chosen = index;
    game.state<Remote>().waiting_game = chosen;
    game.destroy_all<WaitingGameButton>();
    game.destroy_all<FlagButton>();
    if (chosen == 1 || chosen == 2) {
        build_wait_scene(game, chosen == 1 ? WaitScene::forest : WaitScene::field);
    } else if (const Ref<LanguageChooser> chooser = game.find<LanguageChooser>()) {
        // The old flags were destroyed above, so the chooser has to offer them anew.
        chooser->offer_flags();
    }
}

void WaitingGameButton::on_key(std::string_view key) {
    if (key == "f12") room_goto(game(), Room::test);
}

void WaitingGameButton::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    // The number shrinks and grows with the button: at a scale of 0.6 its size is 34.56.
    draw_outlined_text(game(), canvas, position, std::to_string(index), black,
                       {.colour = white, .size = index_size * scale.x});
}

std::vector<Field> WaitingGameButton::fields() {
    std::vector<Field> all = PictureButton::fields();
    all.push_back({"ind", &index});
    return all;
}

// Each pass mixes a point with those a step away on either side along one diagonal, and the two diagonals cross.
void BlurLens::on_draw(Canvas& canvas) {
    make_surfaces();
    const Rect area = *box();
    // Only the part of the lens inside the view can be taken from the screen. The rest of the
    // surface keeps the background, and a lens wholly outside the view draws nothing in this pass.
    const Rect seen{std::max(area.left, canvas.view().left), std::max(area.top, canvas.view().top),
                    std::min(area.right, canvas.view().right), std::min(area.bottom, canvas.view().bottom)};
    {
        const auto onto = canvas.onto(once_);
        canvas.clear(room_background, 1);
        const auto blur = canvas.with(Blur{uniform(blur_step)});
        // Moved by the lens's corner and not by that of `seen`, so a lens that sticks out 50 to
        // the left has its picture start 50 into the surface.
        if (seen.width() > 0 && seen.height() > 0) canvas.draw_screen(seen, seen.moved(-area.top_left()));
    }
    {
        // The block above has ended the drawing onto once_, which is now the source. The step has
        // its y turned round to follow the other diagonal.
        const auto onto = canvas.onto(twice_);
        canvas.clear(room_background, 1);
        const auto blur = canvas.with(Blur{{blur_step, -blur_step}});
        canvas.draw(once_);
    }
    canvas.draw(twice_, area.top_left());
}

// As sharp as the screen, which a window's new size changes.
void BlurLens::make_surfaces() {
    const double density = game().graphics.pixels_per_unit();
    // Testing once_ is enough for both surfaces, as they are made together. Size and density are
    // compared too, so the surfaces are made again only when one of them changes.
    if (once_ && once_.size() == size && equal(made_for_density_, density)) return;
    once_ = game().graphics.make_surface(size);
    twice_ = game().graphics.make_surface(size);
    made_for_density_ = density;
}

void BlurLens::on_draw_over(Canvas& canvas) {
    frame_rate_.tick();
    frame_rate_.draw(game(), canvas);
}
void BlurLens::on_room_end() {
    // Only a persistent lens outlasts its room.
    if (!persistent) destroy();
}

void TestRectangle::on_draw(Canvas& canvas) { canvas.fill_rect(*box(), {.colour = white, .alpha = alpha}); }
void TestRectangle::on_draw_over(Canvas& canvas) {
    frame_rate_.tick();
    frame_rate_.draw(game(), canvas);
}

void RingTest::on_update() {
    const double notches = game().input.wheel();
    if (game().input.key_held("shift"))
        share = std::clamp(share + notches * wheel_share, 0.0, 1.0);
    else
        start += notches * wheel_turn;
}

void RingTest::on_draw(Canvas& canvas) {
    canvas.fill_ring({position, inner_radius, outer_radius, start, share}, {.colour = colour, .alpha = alpha});
}

std::vector<Field> RingTest::fields() {
    std::vector<Field> all = Actor::fields();
    all.insert(all.end(), {{"r_in", &inner_radius}, {"r_out", &outer_radius}, {"st_angle", &start}, {"end", &share}});
    return all;
}

void DebugDummy::on_draw(Canvas& canvas) {
    // Drawn first, so that the sprite and the name lie over the square.
    canvas.fill_rect(Rect::around(position, uniform(dummy_side)), {.colour = blue});
    safe_draw_self(canvas);
    draw_text(game(), canvas, position, shown_type, {.colour = red});
}

std::vector<Field> DebugDummy::fields() {
    std::vector<Field> all = Actor::fields();
    all.push_back({"my_type", &shown_type});
    return all;
}

}  // namespace tt
