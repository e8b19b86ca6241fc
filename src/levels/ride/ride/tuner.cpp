/*
 * Puts pairs of plus and minus buttons on the screen that change numbers inside running objects. A
 * button finds its number by name among the fields that an instance lists, so it needs no
 * knowledge of the class beyond its object type. A press or a long hold leads to apply_step, which
 * reads, changes, clamps and writes the number in each matching instance; the plus button reads it
 * back for its label whenever it draws.
 */
#include "levels/ride/ride/tuner.h"

#include <fmt/format.h>

#include <array>

#include "core/text/text.h"
#include "levels/ride/ride/rider.h"

namespace tt {
namespace {

constexpr double tuner_scale = 0.5;
constexpr double tuner_depth = -95;
constexpr double tuners_x = 900;
constexpr Colour tuner_yellow{255, 220, 40};
constexpr Colour sign_red{255, 0, 0};
constexpr double sign_reach = 0.3;  // of the picture's width, from its middle
constexpr double sign_width = 4;
constexpr double label_size = 20;
constexpr double label_gap = 6;

// Gives nothing when the name is absent or belongs to a field that is neither a double nor an int,
// so callers can pass over that instance.
std::optional<double> read(Instance& instance, std::string_view name) {
    for (const Field& field : instance.fields()) {
        if (field.name != name) continue;
        if (double* const* number = std::get_if<double*>(&field.value)) return **number;
        if (int* const* whole = std::get_if<int*>(&field.value)) return double(**whole);
    }
    return std::nullopt;
}

void write(Instance& instance, std::string_view name, double value) {
    for (const Field& field : instance.fields()) {
        if (field.name != name) continue;
        if (double* const* number = std::get_if<double*>(&field.value)) **number = value;
        // The fields hold pointers into the instance, so this changes the object itself; a whole
        // number takes the nearest integer.
        if (int* const* whole = std::get_if<int*>(&field.value)) **whole = int(std::lround(value));
    }
}

}  // namespace

void ValueTuner::on_create() {
    set_sprite(picture(Picture::spr_krug_mask));
    scale = {tuner_scale, tuner_scale};
    colour = tuner_yellow;
    held_on_screen = true;
}

void ValueTuner::on_press() {
    held_ = true;
    frames_held_ = 0;
    apply_step();
}

void ValueTuner::on_update() {
    // The count rises only while the button is held. After the step at the press, four updates
    // pass and the fifth steps again.
    if (!held_ || ++frames_held_ < frames_between_steps) return;
    frames_held_ = 0;
    apply_step();
}

void ValueTuner::on_global_release() {
    held_ = false;
    frames_held_ = 0;
}

void ValueTuner::apply_step() {
    if (value_.type == nullptr) return;
    const double change = increases_ ? value_.step : -value_.step;
    game().each<Instance>([&](Instance& instance) {
        if (!instance.type().is_a(*value_.type)) return;
        // Instances step from their own values, so two that differ stay apart until a bound stops
        // them. At 0.19, a step of 0.02 up ends at a bound of 0.2.
        if (const std::optional<double> now = read(instance, value_.field))
            write(instance, value_.field, clamp(*now + change, value_.least, value_.most));
    });
}

double ValueTuner::value() const {
    std::optional<double> first;
    game().each<Instance>([&](Instance& instance) {
        // An instance without the field leaves this empty, and the next one is tried.
        if (!first && value_.type != nullptr && instance.type().is_a(*value_.type))
            first = read(instance, value_.field);
    });
    return first.value_or(0);
}

void ValueTuner::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    const double reach = size().x * sign_reach;
    const double width = sign_width * scale.x / tuner_scale;
    canvas.line(position - Vec2{reach, 0}, position + Vec2{reach, 0}, {.colour = sign_red, .width = width});
    if (!increases_) return;
    canvas.line(position - Vec2{0, reach}, position + Vec2{0, reach}, {.colour = sign_red, .width = width});
    const Vec2 left_edge = position - Vec2{size().x / 2 + label_gap * scale.x / tuner_scale, 0};
    draw_text(game(), canvas, left_edge, fmt::format("{}: {:g}", value_.field, value()),
              {.colour = value_.label_colour, .size = label_size, .scale = scale.x / tuner_scale, .anchor = {1, 0.5}});
}

void add_ride_tuners(Game& game) {
    // The names must match those that Rider lists in fields(); with a wrong one the buttons do
    // nothing and the label shows 0.
    static const std::array<TunedValue, 4> values{{
        {&Rider::object_type, "speed_deceleration", 0.02, 0.02, 0.2},
        {&Rider::object_type, "bonus_acceleration_speed", 0.02, 1.4, 4},
        {&Rider::object_type, "bonus_acceleration_time", 0.2, 1, 4},
        {&Rider::object_type, "transport_speed_multiplyer", 0.02, 0.5, 4},
    }};
    const SpriteRef disc = game.state<Sprites>().picture(Picture::spr_krug_mask);
    const double w = disc ? disc->size().x * tuner_scale : 50;
    const double top = game.state<FittedView>().rect().top;
    for (std::size_t row = 0; row < values.size(); ++row) {
        const double y = top + w * (double(row) + 0.5);
        // Centres half a disc either side of tuners_x make the pair touch. With the fallback width
        // of 50 they stand at 875 and 925, and the rows 25, 75, 125 and 175 below the view's top.
        game.create<ValueTuner>({tuners_x - w / 2, y}, tuner_depth, values[row], true);
        game.create<ValueTuner>({tuners_x + w / 2, y}, tuner_depth, values[row], false);
    }
}

}  // namespace tt
