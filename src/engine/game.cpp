/*
 * Advances the game by one frame and brings instances their events in a fixed order. The step
 * moves clock and input on, then updates either the cover alone or the whole room: animation,
 * begin update, timers, keys, update, movement, collisions, end update. Drawing, sound and the
 * world's sweep follow. Handlers run through world.run, and the room changes they ask for are
 * settled between visits, but those asked for by the cover or while drawing wait until the picture
 * is finished.
 */
#include "engine/game.h"

#include <algorithm>

#include "engine/audio/simulated/simulated_backend.h"

namespace tt {

Game::Game(Log& game_log, GameSetup setup)
    : log(game_log),
      assets(std::move(setup.assets)),
      developer(setup.developer),
      random(setup.seed),
      clock(setup.date),
      storage(std::move(setup.data), log),
      audio(log, setup.audio ? std::move(setup.audio) : std::make_unique<SimulatedBackend>()),
      graphics(log, setup.window),
      display(setup.display),
      developer_aids_(developer) {
    clipboard = setup.window ? make_system_clipboard() : make_memory_clipboard();
    input.has_keyboard = developer;
    rooms.entering.connect([this](int /*room*/) { graphics.begin_room(); });
}

void Game::set_developer_aids(bool on) { developer_aids_ = developer && on; }

void Game::quit() {
    // The flag is set before the report goes out, so a listener that calls quit again sets off no
    // second report.
    if (!std::exchange(has_quit_, true)) report("quit", "");
}

// One phase. A room change that a handler asks for happens before the next handler runs.
template <class Handler>
void Game::visit(Event event, Handler handler) {
    each<Instance>([&](Instance& instance) {
        world.run(instance, event, [&] { handler(instance); });
        if (rooms.changing()) rooms.settle();
    });
}

void Game::step() {
    ++frame_;
    clock.advance_frame();
    input.text_field_open = bool(text_taker);
    input.begin_frame();
    frame_begins();
    // Settles what a listener of frame_begins asked for, before anything is updated in the old
    // room.
    rooms.settle();

    if (cover) {
        world.run(*cover, Event::ordinary, [this] { cover->on_update(); });
    } else {
        play_frame();
    }
    draw();

    rooms.settle();
    audio.update();
    world.sweep();
}

void Game::play_frame() {
    animate();
    visit(Event::begin_update, [](Instance& instance) { instance.on_begin_update(); });
    run_timers();
    press_keys();
    visit(Event::ordinary, [](Instance& instance) { instance.on_update(); });
    visit(Event::ordinary, [](Instance& instance) {
        if (instance.move()) instance.on_path_end();
    });
    collide();
    visit(Event::end_update, [](Instance& instance) { instance.on_end_update(); });
}

void Game::animate() {
    visit(Event::animation_end, [](Instance& instance) {
        // Animation is the frame's first phase, so this is the position from before the frame's
        // updates and movement.
        instance.previous_position = instance.position;
        const auto step = instance.advance_animation();
        // A handler may destroy its own instance, so life is checked again before every event and
        // before the end of the lap.
        for (const std::string& name : step.events) {
            if (instance.alive()) instance.on_animation_event(name);
        }
        if (step.lap_ended && instance.alive()) instance.on_animation_end();
        instance.finish_lap();
    });
}

void Game::run_timers() {
    // Counting is a pass of its own, so an action that touches another instance's timer finds it
    // already counted for this frame.
    each<Instance>([this](Instance& instance) {
        for (Timer* timer : instance.timers_) timer->count(frame_);
    });
    each<Instance>([this](Instance& instance) {
        for (Timer* timer : instance.timers_) {
            // An earlier action in this loop may have destroyed the instance, whose other timers
            // then stay silent.
            if (!instance.alive() || !timer->take_due()) continue;
            world.run(instance, Event::ordinary, timer->action_);
            rooms.settle();
        }
    });
}

bool is_typing_key(std::string_view key) {
    return key.size() == 1 || key == "space" || key == "return" || key == "backspace";
}

// While a field takes text, the keys that type go to it alone, so that typing a name sets off no other key.
void Game::press_keys() {
    for (const std::string& key : input.field_keys()) {
        // A key may close the field, and the rest of this frame's field keys then go nowhere.
        if (!text_taker) break;
        world.run(*text_taker, Event::ordinary, [&] { text_taker->on_key(key); });
        rooms.settle();
    }
    for (const std::string& key : input.pressed_keys())
        visit(Event::ordinary, [&](Instance& instance) { instance.on_key(key); });
}

void Game::collide() {
    visit(Event::ordinary, [this](Instance& instance) {
        // The loop runs over a copy, so a handler may change the instance's list of collisions.
        for (const auto& collision : std::vector(instance.collisions_)) {
            world.each(*collision.with, [&](Instance& other) {
                if (instance.alive() && &other != &instance && instance.overlaps(other)) collision.handler(other);
            });
        }
    });
}

// The order is fixed before drawing starts, and a room change waits until the picture is finished.
void Game::draw() {
    std::vector<Instance*> order;
    each<Instance>([&](Instance& instance) {
        if (!cover || &instance == &*cover) order.push_back(&instance);
    });
    // Greater depths are drawn first and lie behind. The sort is stable: depths 10, 0, 10 are
    // drawn as first, third, second, so among equals the newer lies above.
    std::ranges::stable_sort(order, [](const Instance* a, const Instance* b) { return a->depth > b->depth; });

    Canvas& canvas = graphics.begin_frame(view, display.port);
    const auto pass = [&](Event event, void (Instance::*handler)(Canvas&)) {
        for (Instance* instance : order) {
            if (instance->alive() && instance->visible)
                world.run(*instance, event, [&] { (instance->*handler)(canvas); });
        }
    };
    pass(Event::ordinary, &Instance::on_draw);
    {
        // The scope must have a name, as it holds until the block ends; a temporary would end at
        // once.
        const auto over_screen = canvas.over_screen();
        pass(Event::draw_over, &Instance::on_draw_over);
    }
    graphics.end_frame();
}

}  // namespace tt
