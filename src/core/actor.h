#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/logging.h"
#include "core/metrics.h"
#include "core/remote.h"
#include "core/rooms.h"
#include "core/settings.h"
#include "core/sound/effects.h"
#include "core/sound/feedback.h"
#include "core/sound/voices.h"
#include "core/sprites.h"
#include "core/view/fitted_view.h"
#include "engine/game.h"
#include "platform/messages.h"

namespace tt {

class TapHand;
class DragHand;
class PathHand;
class HoldHand;
struct Platform;

// How long the child may be idle before a hint hand shows, where a scene has no delay of its own.
constexpr double help_timer = seconds(7);
// A hint that found nothing to show looks again this soon, so that the hints never stop for the rest of a level.
constexpr double hint_retry = seconds(1);

// The base of the game's objects: an instance that knows the game's everyday vocabulary.
class Actor : public Instance {
    OBJECT_TYPE(Actor, Instance);

    // Where we are.
    Room room() const { return current_room(game()); }
    Journey& journey() const { return state<Journey>(); }
    const FittedView& fit() const { return state<FittedView>(); }

    // The device and the outside services.
    Platform& platform() const;
    void vibrate(double milliseconds) const;
    // Milliseconds of pause and vibration in turn; `repeat` is the index to repeat from, or -1.
    void vibrate_in_pattern(std::string_view pattern, int repeat = -1) const;
    void stop_vibration() const;
    // For the rest of its life, runs `handler` on each outside message of that kind.
    template <class Message>
    void listen(std::function<void(const Message&)> handler) {
        subscriptions_.push_back(
            messages().listen<Message>([this, handler](const Message& message) { then([&] { handler(message); })(); }));
    }

    // What the player chose, what the remote configuration tunes, and what analytics is told.
    Settings& settings() const { return state<Settings>(); }
    const Remote& remote() const { return state<Remote>(); }
    Metrics& metrics() const { return state<Metrics>(); }

    // Sound: see core/sound/. The handle that `play_sound` returns goes to `audio()`, to change or stop that playing.
    Audio& audio() const { return game().audio; }
    SoundHandle play_sound(const SoundSource& effect, const EffectOptions& options = {}) const {
        return tt::play_sound(game(), effect, options);
    }
    bool effect_is_playing(const SoundSource& effect) const { return tt::effect_is_playing(game(), effect); }
    void stop_sound(const SoundSource& effect) const { tt::stop_sound(game(), effect); }
    void begin_sound_session() const { tt::begin_sound_session(game()); }
    void end_sound_session() const { tt::end_sound_session(game()); }

    Ref<Voice> play_voice(const SoundSource& voice, Callback on_end = {}, const VoiceOptions& options = {}) const {
        return tt::play_voice(game(), voice, std::move(on_end), options);
    }
    void play_voices(std::vector<std::string> names, Callback on_end = {}) const {
        tt::play_voices(game(), std::move(names), std::move(on_end));
    }
    void stop_voice() const { tt::stop_voice(game()); }
    void praise(Callback on_end = {}, int pause = 0) const { tt::praise(game(), std::move(on_end), pause); }

    void play_click() const { tt::play_click(game()); }
    void play_drop_success() const { tt::play_drop_success(game()); }
    void play_drop_failure() const { tt::play_drop_failure(game()); }
    void play_game_drop_success() const { tt::play_game_drop_success(game()); }
    void play_game_drop_failure() const { tt::play_game_drop_failure(game()); }

    // Pictures and skeletons.
    SpriteRef slot(std::string_view name) const { return state<Sprites>().slot(name); }
    SpriteRef picture(Picture which) const { return state<Sprites>().picture(which); }
    SpriteRef load_sprite(std::string_view name, std::string_view path) const {
        return state<Sprites>().load_sprite(name, path);
    }

    // Starts at a random frame, so that copies of one animation do not move in step.
    void start_at_random_frame(bool random_speed = false);
    void change_animation_smoothly(std::string_view name);
    // From where it stands along a smooth path through `points`; `on_path_end` follows.
    void follow_smooth_path(double speed, const std::vector<Vec2>& points);

    // Hints. A controller starts the timer whenever it waits for the child and shows a hand in `on_idle`. One that
    // shows nothing and does not arm the timer again is tried again after `hint_retry`.
    Timer idle_hint_timer{this, &Actor::give_hint};
    virtual void on_idle() {}
    // Cancels this actor's hint timer and removes every hand.
    void stop_hints();
    Ref<TapHand> show_tap_hand(Vec2 at);
    Ref<DragHand> show_drag_hand(std::vector<Vec2> points);
    Ref<PathHand> show_path_hand(std::vector<Vec2> points);
    // Presses at the first point, glides through the rest, and stays down there for `held_for` frames.
    Ref<HoldHand> show_hold_hand(std::vector<Vec2> points, double held_for);
    void show_swipe_hand(Vec2 from, Vec2 to);
    void show_arrow(Vec2 tip, double direction = 180, double life_time = seconds(1.5));

    // The back key goes to the front-most actor that tracks it.
    bool track_back_key = false;
    virtual void on_back_key() {}

    // While a camera exists it keeps this actor's start position and scale as they look in the fitted view.
    bool held_on_screen = false;
    std::optional<Vec2> start_scale_for_camera;
    virtual bool is_squeezed() const { return false; }

    // Outlines the box, for developers only.
    void draw_outline_box(Canvas& canvas, Colour outline = Colour::hex(0x0000ff)) const;

private:
    MessageQueue& messages() const;
    void give_hint();
    void count_hint() const;

    std::vector<Subscription> subscriptions_;
};

}  // namespace tt
