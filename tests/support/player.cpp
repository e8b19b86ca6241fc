/*
 * Runs the whole game under a test, turning touches and waits into steps of one playtest. The
 * options, settings and language pack are laid on disk before the playtest is built from them, and
 * then frames pass until the boot room is left. Gestures and waits act on that one game, while the
 * lookups read its world or the playtest's list of events. Faults gather in the same list and
 * become test failures when the events are forgotten, at the latest in the destructor.
 */
#include "support/player.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "core/view/fitted_view.h"
#include "platform/packs/pack_downloader.h"
#include "scene/room_script.h"

namespace tt {
namespace {

// With TALLYTAIL_FILM=DIR, a play-through leaves a picture of every half second there.
constexpr int frames_per_still = frames_per_second / 2;

const char* film_folder() { return std::getenv("TALLYTAIL_FILM"); }

// Drives a downloader by hand for as many frames as a shipped install takes, so the pack is put
// into storage before any game runs. Its messages go to a queue that nobody reads.
void install_pack(const std::filesystem::path& assets, Storage& storage, std::string_view code) {
    MessageQueue unheard;
    PackDownloader packs({assets / "packs"}, storage, unheard);
    packs.start_download(code);
    for (int frame = 0; frame < PackDownloader::shipped_install_frames; ++frame) packs.advance_frame();
}

}  // namespace

// `prepare` already uses `folder_` here, which works because that member is declared before
// `playtest_`.
Player::Player(PlayerSetup setup) : playtest_(prepare(setup)) {
    if (film_folder() != nullptr) {
        std::filesystem::create_directories(film_folder());
        game().frame_begins.connect([this] {
            if (game().frame() % frames_per_still != 0) return;
            // The frame number is padded to five digits, so that sorting by name keeps the
            // pictures in the order of play.
            playtest_.shot(fmt::format("{}/{:05}-{}.png", film_folder(), game().frame(), room_name(room())));
        });
    }
    if (setup.wait_for_boot) {
        EXPECT_TRUE(wait_until([this] { return room() != Room::boot; }));
    }
}

Player::Player(Room first_room, std::optional<int> set, PlayerSetup setup) : Player(std::move(setup)) {
    // Drops what happened so far, so that `seen` and `analytics` begin with the first room. A
    // fault during boot still fails the test.
    forget_events();
    enter(first_room, set);
}

Player::~Player() { forget_events(); }

PlaytestOptions Player::prepare(const PlayerSetup& setup) const {
    PlaytestOptions options = setup.options;
    // Filming needs pictures even if the test did not ask for them.
    options.pictures |= film_folder() != nullptr;
    if (options.game.assets.empty()) options.game.assets = TALLYTAIL_ASSETS;
    if (options.game.data_dir.empty()) options.game.data_dir = folder_.path() / "data";
    if (!setup.remote_values.empty()) {
        // Added to the settings that the test gave, if any.
        nlohmann::json config = nlohmann::json::object();
        if (!options.game.config.empty()) config = nlohmann::json::parse(std::ifstream(options.game.config));
        // The config names the values by file name alone, and both files are written into the same
        // folder below.
        config["remote_config"] = "remote.json";
        options.game.config = folder_.path() / "config.json";
        // The unnamed stream closes at the end of its statement, so the file is complete before
        // the game reads it.
        std::ofstream(options.game.config) << config.dump();
        std::ofstream(folder_.path() / "remote.json") << setup.remote_values;
    }

    Log unheard;
    Storage storage(options.game.data_dir, unheard);
    // Existing settings mean that the folder holds an earlier player's saves, which are played on
    // from as they are. An empty language writes no settings and installs no pack.
    if (!setup.language.empty() && !storage.exists("settings.ini")) {
        storage.write("settings.ini", fmt::format("[main]\nlang={}\nsound={}\n", setup.language, setup.sound ? 1 : 0));
        install_pack(options.game.assets, storage, setup.language);
    }
    return options;
}

bool Player::wait_until(const std::function<bool()>& done, int most_frames) {
    // The condition is asked before each frame and once more after the last, so with `most_frames`
    // at 0 it is still asked but no frame passes.
    for (; most_frames > 0 && !done(); --most_frames) wait();
    return done();
}

bool Player::wait_for(Room target, int most_frames) {
    return wait_until([&] { return room() == target; }, most_frames);
}

void Player::tap(Vec2 at, int finger) { drag({at}, 1, finger); }

void Player::tap(const Instance& target) {
    const auto box = target.box();
    // A failed assertion returns from this function, so the empty box is not read below.
    ASSERT_TRUE(box) << target.type().name() << " has nothing to touch";
    tap(box->centre());
}

Vec2 Player::card(int offset) const {
    std::vector<Ref<Instance>> cards = instances("carousel_dummy");
    // The search and the result below both read the box, so cards without one have to go first.
    std::erase_if(cards, [](const Ref<Instance>& card) { return !card->box(); });
    std::ranges::sort(cards, {}, [](const Ref<Instance>& card) { return card->position.x; });
    const auto middle = std::ranges::find_if(cards, [](const Ref<Instance>& card) {
        return card->box()->left <= screen_centre.x && screen_centre.x <= card->box()->right;
    });
    // The index counts from the left. With three cards and the second across the middle, an offset
    // of 1 gives 1 + 1 = 2, the last card, and an offset of 2 gives 3, which is off the screen.
    const auto wanted = middle - cards.begin() + offset;
    // No card in the middle needs its own check: with a negative offset the index, counted from
    // the end, could otherwise fall on a real card.
    if (middle == cards.end() || wanted < 0 || wanted >= std::ssize(cards)) return off_screen;
    return cards[wanted]->box()->centre();
}

void Player::drag(const std::vector<Vec2>& points, double speed, int finger) {
    drag_finger(playtest_, points, speed, finger);
}

void Player::back() {
    playtest_.back();
    wait();
}

bool Player::follow_hints_until(const std::function<bool()>& done, int most_frames) {
    // The limit is a frame number and not a count of turns, since one turn of the child may take
    // more than a frame.
    for (const long end = game().frame() + most_frames; game().frame() < end && !done() && !game().has_quit();) {
        child_.play();
    }
    return done();
}

bool Player::follow_hints_to(Room target, int most_frames) {
    return follow_hints_until([&] { return room() == target; }, most_frames);
}

std::vector<Ref<Instance>> Player::instances(std::string_view type) const {
    std::vector<Ref<Instance>> found;
    const ObjectType* wanted = ObjectType::find(type);
    // A misspelt type fails the test here instead of passing for a type without instances.
    EXPECT_NE(wanted, nullptr) << "no type is called " << type;
    if (wanted != nullptr) game().world.each(*wanted, [&](Instance& instance) { found.emplace_back(&instance); });
    return found;
}

std::vector<std::string> Player::seen(std::string_view kind) const {
    std::vector<std::string> names;
    for (const PlayEvent& event : playtest_.events) {
        if (event.kind == kind) names.push_back(event.name);
    }
    return names;
}

std::vector<std::string> Player::analytics(std::string_view name_ending) const {
    std::vector<std::string> parameters;
    for (const PlayEvent& event : playtest_.events) {
        if (event.kind == "analytics" && event.name.ends_with(name_ending)) parameters.push_back(event.parameters);
    }
    return parameters;
}

std::vector<std::string> Player::take_faults() {
    std::vector<std::string> faults = seen("fault");
    // The names were copied above, so the faults can go from the list; events of other kinds stay.
    std::erase_if(playtest_.events, [](const PlayEvent& event) { return event.kind == "fault"; });
    return faults;
}

void Player::forget_events() {
    // Faults are taken before the list is cleared, and each one left is reported without stopping
    // the test.
    for (const std::string& fault : take_faults()) ADD_FAILURE() << "fault: " << fault;
    playtest_.events.clear();
}

}  // namespace tt
