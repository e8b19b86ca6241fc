/*
 * Reads a rig script with its art and cast into one RigSource. `read` walks the setup lines for
 * skins, renames and cast members, reading members recursively through the cache in `member`; then
 * `draw` builds a drawing per skin and `digest_of` sums up the result. A declared skin has the
 * same index in `skins`, `art_skins`, the skin variables and the drawings. The mutex guards the
 * cache alone.
 */
#include "baker/rig/library.h"

#include <fmt/core.h>

#include <algorithm>

#include "baker/language/sources.h"
#include "baker/language/words.h"

namespace tt::bake {
namespace {

// Deeper nesting is taken for a cycle. The cache cannot reveal one, as a member is stored only
// after it has been read whole.
constexpr int deepest_cast = 8;

void declare_skins(Arguments arguments, RigSource& source, std::vector<Bindings>& variables) {
    const Bindings given = arguments.bindings();
    if (arguments.empty()) throw Fault("a skin needs a name");
    std::vector<std::string>& names = source.skins;
    for (const std::string& name : arguments.rest()) {
        const std::size_t index = std::ranges::find(names, name) - names.begin();
        if (index == names.size()) {
            names.push_back(name);
            source.art_skins.push_back(name);
            variables.push_back({{"skin", name}});
        }
        // A repeated name adds no second skin: its new bindings join or replace those it had.
        for (const auto& [variable, value] : given) variables[index][variable] = value;
    }
}

// A rig that extends another may give its skins the names that its game asks for; the art keeps the old ones.
void rename_skin(Arguments arguments, RigSource& source) {
    const std::string old_name = arguments.next("the skin");
    const std::string new_name = arguments.next("its new name");
    arguments.finish();
    const auto found = std::ranges::find(source.skins, old_name);
    if (found == source.skins.end()) throw Fault("there is no skin " + in_quotes(old_name));
    // The index and the `skin` variable stay as they were. Later `skin` lines must use the new
    // name to reach this entry, as the old one would declare another skin.
    if (std::ranges::count(source.skins, new_name) != 0) throw Fault("there is already a skin " + in_quotes(new_name));
    *found = new_name;
}

std::string digest_of(const RigSource& source) {
    std::string text;
    const auto add_line = [&](const Line& line) {
        text += line.command;
        for (const std::string& word : line.words) text += ' ' + word;
        text += '\n';
    };
    std::ranges::for_each(source.script.setup, add_line);
    for (const auto& [heading, body] : source.script.animations) {
        add_line(heading);
        std::ranges::for_each(body, add_line);
    }
    Fingerprint digest = Fingerprint("source", 1).add(text);
    for (const Drawing& drawing : source.drawings) {
        const Rect view = drawing.view.value_or(Rect{});
        digest.add(drawing.root.markup());
        digest.add(
            fmt::format("{} {} {} {} {}", view.left, view.top, view.right, view.bottom, drawing.density.value_or(0)));
    }
    // Each member's digest takes in its own cast, so changes further down reach this one too.
    for (const auto& [name, member] : source.cast) digest.add(member->digest);
    return digest.text();
}

}  // namespace

std::shared_ptr<const RigSource> RigLibrary::read(const fs::path& file, const Bindings& given, int depth) {
    if (depth > deepest_cast) throw Fault(file.filename().string() + " is in its own cast");
    const auto source = std::make_shared<RigSource>(RigSource{read_script(file, content_, {given, &kit_.palette()})});
    std::vector<Bindings> skin_variables;
    for (const Line& line : source->script.setup) {
        at_place(line.place(), [&] {
            Arguments arguments(line);
            if (line.command == "skin") declare_skins(arguments, *source, skin_variables);
            if (line.command == "rename_skin") rename_skin(arguments, *source);
            if (line.command != "cast") return;
            const Bindings passed = arguments.bindings();
            const std::string name = arguments.next("a name");
            source->cast[name] =
                member(find_source(arguments.next("a file"), ".rig", line.file, content_), passed, depth + 1);
        });
    }
    // A rig without skins still needs one drawing, made with no skin variables, while `skins`
    // stays empty.
    if (skin_variables.empty()) skin_variables.emplace_back();
    // All setup lines must be read before this, since a later `skin` line can still change
    // variables. The digest follows because it covers the drawings and the cast.
    draw(*source, skin_variables);
    source->digest = digest_of(*source);
    return source;
}

std::shared_ptr<const RigSource> RigLibrary::member(const fs::path& file, const Bindings& given, int depth) {
    std::unique_lock lock(mutex_);
    if (const auto known = members_.find({file, given}); known != members_.end()) return known->second;
    // `read` comes back here for nested members and would deadlock on a held mutex. Two threads
    // may therefore read the same member at once; `emplace` keeps the first one stored, and both
    // get that.
    lock.unlock();
    const auto source = read(file, given, depth);
    lock.lock();
    return members_.emplace(std::pair{file, given}, source).first->second;
}

void RigLibrary::draw(RigSource& source, const std::vector<Bindings>& skin_variables) const {
    source.drawings.resize(skin_variables.size());
    for (const fs::path& file : source.script.art) {
        const Element svg = read_svg(file);
        for (std::size_t skin = 0; skin < skin_variables.size(); ++skin)
            source.drawings[skin].add(svg, {skin_variables[skin], &source.script.variables}, file);
    }
    // Waits until all art files are in, so that the kit is given each drawing's complete root.
    for (std::size_t skin = 0; skin < skin_variables.size(); ++skin)
        kit_.supply(source.drawings[skin].root, {skin_variables[skin], &source.script.variables});
}

}  // namespace tt::bake
