/*
 * Hangs the nut counter at the top of the screen, slides it in and out, and draws its number.
 * While move is set, on_update() brings the start position closer to the open or closed height.
 * RewardNutCounter keeps the drawing but replaces the sliding: it pops in while dropping to its
 * place, and swells when its number rises.
 */
#include "hub/nuts/indicator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/text/text.h"
#include "core/view/camera.h"
#include "core/view/guards.h"
#include "hub/popping.h"
#include "progress/shop.h"

namespace tt {
namespace {

constexpr double open_time = seconds(3);
constexpr double slide_height = 120;
constexpr double closing_share = 5;  // each frame covers one part in this many of the remaining way
constexpr double drop_height = 200;
constexpr double bump_frames = 14;
constexpr double bump_growth = 0.25;

// Below the origin.
constexpr double number_dist = 15;
constexpr double basket_below = 71;

}  // namespace

void NutCounter::on_create() {
    held_on_screen = true;
    set_sprite(load_sprite("spr_indicator", "sd/nuts_indicator/spr_indicator.png"));
    shadow_ = load_sprite("spr_indicator_shadow", "sd/nuts_indicator/spr_indicator_shadow.png");
    nuts_amount = state<Shop>().nuts_count();
    bottom_position = fit().indicator_pos().y;
    top_position = bottom_position - slide_height;
    close_timer.start(open_time);
    state<GuardedCorner>().nut_counter = this;
}

void NutCounter::toggle() {
    open = !open;
    move = true;
    // Closing by hand cancels the timer, so that it does not fire on a counter that is already
    // closed.
    open ? close_timer.start(open_time) : close_timer.cancel();
    // Quick taps turn the counter round without piling up sounds.
    if (!audio().is_playing(moving_sound_))
        moving_sound_ = play_sound(open ? Streamed::counter_opens : Streamed::counter_closes);
}

void NutCounter::on_update() {
    if (!move) return;
    const double target = open ? bottom_position : top_position;
    // With 120 to go the first step is 24, the next 19.2, so it slows down as it nears the target.
    // The steps stop once equal() accepts the height.
    hang_at(start_position.y + (target - start_position.y) / closing_share);
    move = !equal(start_position.y, target);
}

// A camera places the counter itself, from its start position.
void NutCounter::hang_at(double y) {
    start_position.y = y;
    if (!exists<Camera>()) position.y = y;
}

void NutCounter::on_draw(Canvas& canvas) {
    // With this flag set, the shop's total replaces nuts_amount at each draw, so a number raised
    // by show_more() lasts only while the flag is off.
    if (draw_actual_amount_of_nuts) nuts_amount = state<Shop>().nuts_count();
    canvas.draw(shadow_, position, {.scale = scale, .angle = angle});
    safe_draw_self(canvas);
    draw_text(game(), canvas, position + Vec2{0, number_dist * scale.y}, to_text(nuts_amount),
              {.colour = text_brown, .scale = scale.x, .angle = angle});
}

Vec2 NutCounter::basket() const { return position + Vec2{0, basket_below * scale.y}; }

// Never shows more than the shop holds: 10 shown, 3 added and 12 owned gives 12.
void NutCounter::show_more(int nuts) { nuts_amount = std::clamp(nuts_amount + nuts, 0, state<Shop>().nuts_count()); }

void RewardNutCounter::on_create() {
    // Runs first, since the height and the number kept below are set there; the closing timer it
    // starts is then cancelled.
    NutCounter::on_create();
    touch_enabled = false;
    close_timer.cancel();
    start_y_ = position.y;
    alpha = 0;
    scale = {};
    counted_ = nuts_amount;
    bump_frame_ = bump_frames;
}

void RewardNutCounter::on_update() {
    const Vec2 scale_by_camera = scale;
    pop_in_or_out(*this, leaving_);
    scale = uniform(alpha * bump());
    // Hangs 200 above its place at alpha 0, 100 above at 0.5, and exactly there at 1.
    hang_at(start_y_ - drop_height * (1 - alpha));
    // Under a camera the scale worked out here is handed over as the starting scale, and the one
    // found at the top of this update is put back.
    if (exists<Camera>()) start_scale_for_camera = std::exchange(scale, scale_by_camera);
}

// Swells for a moment whenever the number that it shows rises, so that the child sees the nut counted.
double RewardNutCounter::bump() {
    const int shown = draw_actual_amount_of_nuts ? state<Shop>().nuts_count() : nuts_amount;
    // Only a rise starts the swell, and a rise during one starts it again; spending just updates
    // the kept number.
    if (shown > counted_) bump_frame_ = 0;
    counted_ = shown;
    if (bump_frame_ >= bump_frames) return 1;
    // Half a sine wave over 14 frames: 1 at frame 0, 1.25 at frame 7, and back to 1 at the end.
    return 1 + bump_growth * std::sin(std::numbers::pi * bump_frame_++ / bump_frames);
}

}  // namespace tt
