/*
 * Shows one level of the carousel and turns the touches on it into row movement, a scroll or a
 * room change. A press takes hold of the row, updates pass the finger's movement on to the
 * carousel, and the release decides whether it was a tap. The carousel answers by calling place()
 * for position, scale and depth, and select() once a card has come to rest in the middle. Drawing
 * relies on those depths, since a card cuts off the part of itself that lies under a nearer
 * neighbour.
 */
#include "shell/menu/card.h"

#include <fmt/core.h>

#include "progress/level_icons.h"
#include "progress/progress.h"
#include "scene/room_change.h"
#include "shell/menu/card_look.h"
#include "shell/menu/carousel.h"

namespace tt {

using enum Room;

namespace {

// One card for 125 units of finger travel.
constexpr double cards_per_unit_dragged = 0.008;
constexpr double farthest_tap = 12;
constexpr double middle_depth = -100;

// In the card's own units.
constexpr Vec2 frame_offset{0, -205};
constexpr Vec2 veil_offset{0, -168};
constexpr double covering_half_width = 250;

constexpr double gloss_frame = 1;
constexpr double resting_frame = 1;
constexpr double longest_arrival_sound = seconds(3);

// Rooms without a sound of their own go by their set: set 7 asks for "gm_selected_7". A room with
// no set stays silent.
std::optional<SoundSource> selection_sound(Room room) {
    switch (room) {
        case numbers_intro: return Sound::card_chosen_intro;
        case numbers_outro: return Sound::card_chosen_outro;
        case rescue_12: return Sound::arrival_and_puff;
        case rescue_14: return "ln_14_strek";
        case rescue_17: return Sound::unlock;
        case rescue_18: return Sound::jump;
        case rescue_20: return "ln_20_boat";
        default: break;
    }
    const auto number = set_of(room);
    if (!number) return std::nullopt;
    return find_sound(fmt::format("gm_selected_{}", *number));
}

// A developer holds a keypad key to go straight to one of a number's later stages.
std::optional<Room> developer_shortcut(const Input& input) {
    if (input.key_held("keypad 1")) return bathroom;
    if (input.key_held("keypad 2")) return iron;
    if (input.key_held("keypad 3")) return clock;
    return std::nullopt;
}

}  // namespace

// A room that belongs to no track counts as a numbers one, both for the way back from a locked
// card and for the metrics.
LevelCard::LevelCard(Ref<Carousel> carousel, int index, Room level)
    : index_in_row(index),
      target_room(level),
      carousel_(std::move(carousel)),
      track_(track_of(level).value_or(Track::numbers)) {}

// The animation is started but held at speed 0, which select() reads as "at rest". The icon is
// chosen before cooking_1 may be swapped for one of its variants, so the picture does not depend
// on the draw.
void LevelCard::on_create() {
    set_sprite(level_icon(game(), target_room));
    if (has_animation("action")) play("action");
    animation_speed = 0;
    if (target_room == cooking_1) target_room = random().pick({cooking_1, cooking_2, cooking_3});
}

bool LevelCard::is_movie() const { return is_movie_room(target_room); }

bool LevelCard::locked() const {
    // The number picker is the reward for the whole track, and opens with its last cartoon.
    return !state<Progress>().is_open(target_room == dance_picker ? numbers_outro : target_room);
}

// Remoteness runs from 0 in the middle to 1 at the edge and beyond. Halfway out, an ordinary card
// gets scale 0.45, between 0.65 and 0.25, and depth -50. Smaller depths lie in front.
void LevelCard::place(Vec2 at) {
    const CardSize& size = card_size(target_room);
    const double remoteness = std::min(std::abs(at.x - screen_centre.x) / screen_centre.x, 1.0);
    position = at;
    scale = uniform(lerp(size.scale_max, size.scale_min, remoteness));
    depth = middle_depth * (1 - remoteness);
}

void LevelCard::select() {
    logging(game(), LogLevel::debug, "ue1 start");
    if (locked()) return;
    vibrate_in_pattern("0,20,60,30,20,20,50");
    // A card still moving from an earlier select() is not restarted, and its sound is not played
    // twice over.
    if (animation_speed != 0) return;
    animation_speed = 1;
    play_selection_sound();
}

// The arrival sound of rescue_12 is stopped after three seconds, so its handle is kept for the
// timer.
void LevelCard::play_selection_sound() {
    const auto sound = selection_sound(target_room);
    if (!sound) return;
    const SoundHandle playing = play_sound(*sound);
    if (target_room != rescue_12) return;
    sound_to_cut_ = playing;
    cut_sound_timer_.start(longest_arrival_sound);
}

void LevelCard::on_animation_end() {
    animation_speed = 0;
    set_frame(resting_frame);
}

void LevelCard::on_press() {
    if (!visible) return;
    // grab() makes the whole row let go, this card included, so the new hold has to be set after
    // it.
    carousel_->grab();
    hold_ = Hold{finger_at, finger_at.x};
}

void LevelCard::on_update() {
    if (!hold_) return;
    // Old x minus new x: a finger going left from 500 to 475 gives 25 * 0.008 = 0.2 cards forward.
    // The exchange also stores the new x for the next frame.
    carousel_->drag((std::exchange(hold_->last_x, finger_at.x) - finger_at.x) * cards_per_unit_dragged);
    // Once the finger has strayed too far the hold stays a drag, even if it comes back to where it
    // began.
    if (distance(finger_at, hold_->pressed_at) > farthest_tap) hold_->is_tap = false;
}

void LevelCard::on_global_release() {
    // The release is heard wherever the finger is, so a card that was not being held drops out
    // here.
    const auto hold = std::exchange(hold_, std::nullopt);
    if (!hold) return;
    carousel_->release();
    if (hold->is_tap) on_tap();
}

// In the middle, an open card starts its level and a locked one scrolls to the level the player
// has reached on its track. Off the middle, an open card scrolls in and a locked one does nothing.
void LevelCard::on_tap() {
    const bool centred = carousel_->centred_index() == index_in_row;
    if (locked()) {
        if (centred) carousel_->scroll_to(carousel_->index_of(state<Progress>().level_at(track_)));
    } else if (centred) {
        start_level();
    } else {
        carousel_->scroll_to(index_in_row);
    }
}

void LevelCard::start_level() {
    SaveMap& game_file = state<Progress>().game_file;
    if (game_file["show_intro"].flag()) game_file.store("show_intro", 0);
    const auto chain_set = set_of(target_room);
    game().log.trace(fmt::format("index: {}", chain_set.value_or(-1)));
    // The shortcut leaves before the metrics, but still hands over the number's set.
    if (const auto stage = developer_shortcut(game().input)) return change_room(game(), *stage, chain_set);

    change_room(game(), target_room, chain_set);
    metrics().session_pair(Family::start, {"main_menu", track_ == Track::numbers ? "tap_numbers" : "tap_count"});
}

// The frame goes beneath the icon, above it, or both, as the two tests for the room decide.
void LevelCard::on_draw(Canvas& canvas) {
    const auto clipped = canvas.with(Clip{uncovered_area()});
    if (draw_frame_over(target_room)) draw_frame(canvas);
    safe_draw_self(canvas);
    if (frame_on_top(target_room)) draw_frame(canvas);
    draw_lock_or_play_button(canvas);
    draw_outline_box(canvas);
}

// A neighbour in front moves the clip edge to its own side: one on the left at x 512 with scale
// 0.65 leaves this card visible from 512 + 250 * 0.65 = 674.5.
Rect LevelCard::uncovered_area() const {
    Rect area = game().view;
    if (left_neighbour && less(left_neighbour->depth, depth)) {
        area.left = left_neighbour->position.x + covering_half_width * left_neighbour->scale.x;
    }
    if (right_neighbour && less(right_neighbour->depth, depth)) {
        area.right = right_neighbour->position.x - covering_half_width * right_neighbour->scale.x;
    }
    return area;
}

void LevelCard::draw_frame(Canvas& canvas) const {
    const Vec2 middle = position + frame_offset * scale;
    canvas.draw(picture(Picture::card_frame), middle, {.scale = scale, .colour = frame_tint(index_in_row)});
    // The gloss is drawn second and untinted, so that it lies over the coloured frame.
    canvas.draw(picture(Picture::card_frame), middle, {.frame = gloss_frame, .scale = scale});
}

void LevelCard::draw_lock_or_play_button(Canvas& canvas) const {
    const CardSize& size = card_size(target_room);
    const Vec2 button = position + size.play_offset * scale;
    if (const SpriteRef veil = slot("spr_white"); veil && locked()) {
        const Vec2 veil_scale = scale * size.art_scale;
        canvas.draw(veil, button + veil_offset * veil_scale, {.scale = veil_scale});
    } else {
        canvas.draw(picture(Picture::play_button), button,
                    {.frame = hold_ ? 1.0 : 0.0, .scale = scale * size.play_button_scale, .alpha = alpha});
    }
}

}  // namespace tt
