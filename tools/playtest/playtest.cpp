/*
 * Builds a game from the options, feeds it input and records what it reports. The constructor
 * prepares the data folder and the optional window, launches the game, then attaches the
 * listeners. Input methods only deliver events; frames are run by `step`, which `enter` also uses
 * while the game is booting. Faults, reports, analytics and opened links all pass through `record`
 * into `events`, in the order they happen.
 */
#include "playtest/playtest.h"

#include <cstdlib>
#include <stdexcept>

#include "app/launch.h"
#include "engine/window/window.h"
#include "platform/platform.h"
#include "progress/tracks.h"
#include "scene/room_change.h"

namespace tt {
namespace {

// Twenty seconds' worth of frames. It bounds the wait in `enter`, so a boot that never finishes
// cannot hang the caller.
constexpr int longest_boot = 20 * frames_per_second;

}  // namespace

// Keeps a run that names no data folder away from the player's own saves.
class Playtest::ScratchFolder {
public:
    ScratchFolder() {
        // `mkdtemp` overwrites the six X's of `path` in place, so `path` must be a writable string
        // that ends in them.
        if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("cannot make a data folder; give --data-dir");
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "tallytail-XXXXXX";
};

Playtest::Playtest(const PlaytestOptions& options) {
    const Options& common = options.game;
    const Config config = common.config.empty() ? Config{} : Config::load(common.config);
    if (common.data_dir.empty()) scratch_ = std::make_unique<ScratchFolder>();
    if (options.pictures) {
        window_ = std::make_unique<Window>(WindowOptions{.width = static_cast<int>(common.window.x),
                                                         .height = static_cast<int>(common.window.y),
                                                         .offscreen = true});
    }
    // Connected before `launch`, so faults raised during the launch are recorded too.
    log.fault.connect([this](std::string_view what) { record("fault", what); });
    GameSetup setup{.assets = find_assets(common),
                    .data = scratch_ ? std::filesystem::path(scratch_->path) : common.data_dir,
                    .seed = options.seed,
                    .date = options.date,
                    .display = {.window = common.window},
                    .developer = common.developer,
                    .window = window_.get(),
                    .audio = options.open_audio ? options.open_audio() : nullptr};
    game_ = launch(log, std::move(setup), config,
                   {.os = common.platform,
                    .developer = common.developer,
                    .language = options.device_language,
                    .host = options.host},
                   common.first_room);
    // `listen` needs `game_`, so it follows the launch; it comes before `settle` so that what is
    // reported while settling is recorded.
    listen();
    game_->rooms.settle();
}

// Defined here because `ScratchFolder` and `Window` are incomplete types in the header. Members go
// in reverse order of declaration: the game first, then the window, then the scratch folder, so
// the folder is removed only once the game is gone.
Playtest::~Playtest() = default;

void Playtest::listen() {
    auto& platform = game_->state<Platform>();
    game_->report.connect([this](std::string_view kind, std::string_view name) { record(kind, name); });
    platform.analytics.reported.connect([this](auto name, auto parameters) { record("analytics", name, parameters); });
    platform.links.opened.connect([this](std::string_view url) { record("url", url); });
}

void Playtest::record(std::string_view kind, std::string_view name, std::string_view parameters) {
    // `game_` is still null while `launch` runs, so events from that time are stamped with frame
    // 0.
    events.push_back({game_ ? game_->frame() : 0, std::string(kind), std::string(name), std::string(parameters)});
}

// A count of zero or less does nothing. `after_frame` also runs after the frame in which the game
// quits.
void Playtest::step(long frames) {
    for (; frames > 0 && !game_->has_quit(); --frames) {
        game_->step();
        if (after_frame) after_frame();
    }
}

// Turns room units into a fraction of the view. With a view of 1024 by 512 whose top left is (0,
// 0), the point (256, 128) becomes (0.25, 0.25).
Vec2 Playtest::place_of(Vec2 point) const { return (point - game_->view.top_left()) / game_->view.size(); }

void Playtest::down(int finger, Vec2 at) {
    deliver(*game_, FingerEvent{FingerEvent::Kind::down, finger, place_of(at)});
}

void Playtest::move(int finger, Vec2 to) {
    deliver(*game_, FingerEvent{FingerEvent::Kind::move, finger, place_of(to)});
}

void Playtest::up(int finger) { deliver(*game_, FingerEvent{FingerEvent::Kind::up, finger}); }

void Playtest::key(const std::string& name) {
    // Press and release arrive with no frame between them; use `hold` and `release` to keep a key
    // down across frames.
    deliver(*game_, KeyEvent{name, true});
    deliver(*game_, KeyEvent{name, false});
}

void Playtest::hold(const std::string& name) { deliver(*game_, KeyEvent{name, true}); }
void Playtest::release(const std::string& name) { deliver(*game_, KeyEvent{name, false}); }
void Playtest::type(const std::string& text) { deliver(*game_, TextEvent{text}); }
void Playtest::turn_wheel(int notches) { deliver(*game_, WheelEvent{notches}); }

void Playtest::enter(Room target, std::optional<int> set) {
    for (int frame = 0; frame < longest_boot && room() == Room::boot; ++frame) step();
    // A set given by the caller wins over the one that `set_of` derives from the room.
    if (!set) set = set_of(target);
    // A later stage of a number, polishing it too, entered before any rescue, still needs a number to show.
    const bool later_stage = is_number_stage(target) || target == Room::polish;
    // Set 0 is the last resort, used only when neither the caller nor the room names a set and the
    // journey's own is negative.
    if (!set && game_->state<Journey>().game_set < 0 && later_stage) set = 0;
    change_room(*game_, target, set);
    game_->rooms.settle();
}

void Playtest::shot(const std::filesystem::path& file) {
    if (!window_) throw std::runtime_error("shot needs --pictures");
    if (game_->frame() == 0) throw std::runtime_error("no frame has been drawn yet");
    if (!write_png(file, game_->graphics.screenshot())) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tt
