/*
 * Turns one line of text into calls on a Playtest and answers with one line of JSON. Words reads
 * and checks the arguments, perform chooses the call, and run_command turns exceptions into an
 * error entry and adds the frame, the room and the events since the last answer. Commands with
 * arguments read them before they touch the game.
 */
#include "playtest/commands.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "app/launch.h"
#include "core/touch/touch.h"
#include "engine/base/letters.h"
#include "progress/progress.h"
#include "progress/shop.h"

namespace tt {
namespace {

using Json = nlohmann::ordered_json;

// The message in enter_room spells this bound out, so the two must change together.
constexpr int highest_number = 20;

// The words of a command. Whatever does not fit throws, before the command has had any effect.
class Words {
public:
    explicit Words(const std::string& line) : words_(line) {}

    // Skips blanks first, so spaces at the end of a line do not count as another word.
    bool at_end() { return (words_ >> std::ws).eof(); }

    template <class T>
    T next(const char* what) {
        // Reads only as far as the type allows: from "5x" a whole number takes the 5, and last()
        // then refuses the x.
        T value{};
        if (!(words_ >> value)) throw std::runtime_error(std::string("expected ") + what);
        return value;
    }

    // A number out of range gives the same message as a word that is no number, and so does one
    // too big for a long.
    long whole(const char* what, long low, long high) {
        const auto value = next<long>(what);
        if (value < low || value > high) throw std::runtime_error(std::string("expected ") + what);
        return value;
    }
    int finger() { return static_cast<int>(whole("a finger from 0 to 4", 0, finger_count - 1)); }
    // Braces evaluate from left to right, so x is read before y. Arguments of an ordinary function
    // call would have no such order.
    Vec2 point() { return {next<double>("an x"), next<double>("a y")}; }

    std::string rest(const char* what) {
        std::string text;
        // Fails if nothing but blanks is left, so the text below has at least one character to
        // keep. Blanks inside it stay, those at the end go: "my file.png " becomes "my file.png".
        if (!std::getline(words_ >> std::ws, text)) throw std::runtime_error(std::string("expected ") + what);
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

    // Passes the command's last argument through, having checked that it is the last.
    template <class T>
    T last(T value) {
        // The value has been read by the time this runs, and the game is called only after it
        // returns. An extra word therefore stops the command before it acts.
        if (!at_end()) throw std::runtime_error("too many words");
        return value;
    }

private:
    std::istringstream words_;
};

Json describe(const Instance& instance) {
    // An instance that is not a Touchable is reported as not touchable, the same as one with its
    // touch turned off. A missing box or animation becomes null, so the keys stay the same for
    // every instance.
    const auto* touchable = dynamic_cast<const Touchable*>(&instance);
    const auto box = instance.box();
    return {{"id", instance.id()},
            {"type", instance.type().name()},
            {"x", instance.position.x},
            {"y", instance.position.y},
            {"depth", instance.depth},
            {"visible", instance.visible},
            {"alpha", instance.alpha},
            {"touchable", touchable != nullptr && touchable->touch_enabled},
            {"box", box ? Json{box->left, box->top, box->right, box->bottom} : Json()},
            {"animation", instance.animation().empty() ? Json() : Json(instance.animation())},
            {"frame", instance.frame()}};
}

Json describe(const PlayEvent& event) {
    Json described{{"frame", event.frame}, {"kind", event.kind}, {"name", event.name}};
    if (event.kind == "analytics") described["parameters"] = event.parameters;
    return described;
}

Json state_of(Game& game) {
    Json instances = Json::array();
    game.each<Instance>([&](const Instance& instance) { instances.push_back(describe(instance)); });
    return {{"view", {game.view.left, game.view.top, game.view.width(), game.view.height()}},
            {"game_set", game.state<Journey>().game_set},
            {"save", Json::parse(game.state<Progress>().game_file.to_json())},
            {"shop", Json::parse(game.state<Shop>().shops_file.to_json())},
            {"instances", std::move(instances)}};
}

void enter_room(Playtest& playtest, Words& words) {
    const auto name = words.next<std::string>("a room's name");
    const auto room = find_room(name);
    if (!room) throw std::runtime_error("no room is called " + name);
    // Stays empty without a number, which differs from giving 0.
    std::optional<int> set;
    if (!words.at_end()) set = words.last(static_cast<int>(words.whole("a number from 0 to 20", 0, highest_number)));
    playtest.enter(*room, set);
}

// Gives what the command adds to the answer.
Json perform(Playtest& playtest, const std::string& command, Words& words) {
    if (command == "state") return state_of(playtest.game());
    if (command == "step") {
        playtest.step(words.last(words.whole("a number of frames", 0, std::numeric_limits<int>::max())));
    } else if (command == "down" || command == "move") {
        // Read in a statement of its own, since the order in which call arguments are evaluated is
        // not fixed. "down 0 100 200" puts finger 0 at x 100, y 200.
        const int finger = words.finger();
        const Vec2 point = words.last(words.point());
        command == "down" ? playtest.down(finger, point) : playtest.move(finger, point);
    } else if (command == "up") {
        playtest.up(words.last(words.finger()));
    } else if (command == "back") {
        playtest.back();
    } else if (command == "key") {
        // Takes the whole rest of the line, so a key's name may contain spaces, and its case does
        // not matter.
        playtest.key(lower_case(words.rest("a key's name")));
    } else if (command == "hold" || command == "release") {
        const std::string key = lower_case(words.rest("a key's name"));
        command == "hold" ? playtest.hold(key) : playtest.release(key);
    } else if (command == "wheel") {
        playtest.turn_wheel(static_cast<int>(words.last(words.whole("a number of notches", -100, 100))));
    } else if (command == "text") {
        playtest.type(words.rest("some words"));
    } else if (command == "resume") {
        deliver(playtest.game(), FocusEvent{true});
    } else if (command == "room") {
        enter_room(playtest, words);
    } else if (command == "shot") {
        playtest.shot(words.rest("a file name"));
    } else if (command != "quit") {
        throw std::runtime_error("unknown command " + command);
    }
    return Json::object();
}

}  // namespace

Answer run_command(Playtest& playtest, const std::string& line) {
    Words words(line);
    std::string command;
    Json extra;
    try {
        command = words.next<std::string>("a command");
        extra = perform(playtest, command, words);
    } catch (const std::exception& error) {
        // Replaces whatever extra held, so a failed command adds only the error to its answer.
        extra = {{"error", error.what()}};
    }

    // Built after the command has run, so the frame and room are those it led to, also after an
    // error.
    Json answer{{"frame", playtest.game().frame()}, {"room", room_name(playtest.room())}, {"events", Json::array()}};
    // Takes the events and leaves an empty list, so each event is reported in one answer only.
    for (const PlayEvent& event : std::exchange(playtest.events, {})) answer["events"].push_back(describe(event));
    answer.update(extra);
    // Without indentation the answer stays on one line. Invalid UTF-8 is replaced, because dump
    // would otherwise throw, and this line lies outside the try.
    return {answer.dump(-1, ' ', false, Json::error_handler_t::replace), command == "quit"};
}

}  // namespace tt
