/*
 * Turns the script's animations into the rig's routines and settles which are kept and which comes
 * first. Repertoire builds each text on demand and remembers it, since building one may ask for
 * another by name. animate() goes through the texts in order, lets later ones replace earlier ones
 * of the same name, and applies the keep lines afterwards, when there are routines to match.
 */
#include "baker/rig/animator.h"

#include <algorithm>

#include "baker/language/words.h"
#include "baker/rig/routine_builder.h"

namespace tt::bake {
namespace {

// Builds each animation when it is first needed, so that one may name another further down.
class Repertoire {
public:
    Repertoire(const Rig& rig, const Script& script)
        : rig_(rig), texts_(script.animations), routines_(texts_.size()), begun_(texts_.size()) {}

    const Routine& routine(std::size_t index) {
        // This test must come before begun_, which stays set after building. routines_ has its
        // full size from the start, so the references given out stay good.
        if (routines_[index]) return *routines_[index];
        if (begun_[index]) throw Fault(in_quotes(texts_[index].heading.words.front()) + " is made of itself");
        begun_[index] = true;
        const auto find = [&](const std::string& name) -> const Routine& { return routine_named(name, index); };
        return routines_[index].emplace(build_routine(rig_, texts_[index], find));
    }

private:
    // The nearest above the asker, which lets an animation build on the one it replaces; else the nearest below.
    const Routine& routine_named(const std::string& name, std::size_t asker) {
        std::optional<std::size_t> nearest;
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            const std::vector<std::string>& words = texts_[i].heading.words;
            // Above the asker each match overrides the one before; from the asker on, only a first
            // match counts. With run at 0, 2 and 4, the one at 2 gets 0, while the one at 0 would
            // get itself and end in a fault.
            if (!words.empty() && words.front() == name && (i < asker || !nearest)) nearest = i;
        }
        if (nearest) return routine(*nearest);
        const auto borrowed = std::ranges::find(rig_.borrowed_routines, name, &Routine::name);
        if (borrowed == rig_.borrowed_routines.end()) throw Fault("unknown animation " + in_quotes(name));
        return *borrowed;
    }

    const Rig& rig_;
    const std::vector<Script::Animation>& texts_;
    std::vector<std::optional<Routine>> routines_;
    std::vector<bool> begun_;
};

std::vector<std::string> routines_matching(const Rig& rig, const Line& keep) {
    std::vector<std::string> names;
    for (const std::string& pattern : keep.words) {
        const auto fits = [&](const Routine& routine) { return matches(pattern, routine.name); };
        if (std::ranges::none_of(rig.routines, fits))
            throw Fault(keep.place(), "unknown animation " + in_quotes(pattern));
        for (const Routine& routine : rig.routines) {
            if (fits(routine) && std::ranges::count(names, routine.name) == 0) names.push_back(routine.name);
        }
    }
    return names;
}

}  // namespace

void animate(Rig& rig, const Script& script) {
    Repertoire repertoire(rig, script);
    std::string first;
    for (std::size_t i = 0; i < script.animations.size(); ++i) {
        const Routine& routine = repertoire.routine(i);
        // An animation's own name does not count: idle default puts idle first, while default
        // alone makes no choice.
        if (std::ranges::count(script.animations[i].heading.words, "default") > (routine.name == "default"))
            first = routine.name;
        // A replacement takes over the slot of the old routine, and its name is not added to
        // rig.kept a second time.
        if (const auto replaced = std::ranges::find(rig.routines, routine.name, &Routine::name);
            replaced != rig.routines.end()) {
            *replaced = routine;
            continue;
        }
        rig.routines.push_back(routine);
        if (!routine.name.starts_with('_')) rig.kept.push_back(routine.name);
    }
    for (const Line& line : script.setup) {
        // Each keep line overrides the one before, and can also bring in names that begin with an
        // underscore.
        if (line.command == "keep") rig.kept = routines_matching(rig, line);
    }
    std::ranges::stable_partition(rig.kept, [&](const std::string& name) { return name == first; });
    if (rig.kept.empty()) {
        rig.routines.push_back({.name = "idle", .box = rig.box});
        rig.kept = {"idle"};
    }
}

}  // namespace tt::bake
