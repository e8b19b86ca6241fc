/*
 * Reads a rig's text into a Script. raw_lines() strips comments and measures indents,
 * Reader::run() works through blocks by indent, and obey() fills in variables and sorts the lines
 * into setup, animations and art. Files named by extends are read in place by the same Reader, so
 * they share its variables and add to the same lists. Order matters: a line sees the variables as
 * they stand when it is reached, and a body line joins the latest animation. Arguments hands out
 * the words of a finished line.
 */
#include "baker/rig/script.h"

#include <algorithm>
#include <array>
#include <span>
#include <sstream>
#include <utility>

#include "baker/language/sources.h"
#include "baker/language/words.h"

namespace tt::bake {
namespace {

constexpr std::string_view spaces = " \t\r";
// These go to the setup even below an animation heading, and do not end that animation.
constexpr std::array setup_commands{"part",   "bone", "looks",   "skin", "rename_skin", "cast",
                                    "origin", "view", "density", "keep", "still",       "atlas_skins"};

struct RawLine {
    int number;
    std::size_t indent;
    std::string command;
    std::string rest;
};

// A # opens a comment at the start of a line, at its end or before a space, so "fill #fff # white"
// is cut at the second one.
std::string_view without_comment(std::string_view line) {
    for (std::size_t at = line.find('#'); at != line.npos; at = line.find('#', at + 1)) {
        const bool opens_line = line.find_first_not_of(spaces) == at;
        if (opens_line || at + 1 == line.size() || spaces.find(line[at + 1]) != spaces.npos) return line.substr(0, at);
    }
    return line;
}

std::vector<RawLine> raw_lines(const fs::path& file) {
    std::vector<RawLine> lines;
    std::istringstream stream(read_file(file));
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        ++number;
        const std::string_view line = without_comment(text);
        const std::size_t indent = line.find_first_not_of(spaces);
        if (indent == line.npos) continue;
        const std::size_t end = std::min(line.find_first_of(spaces, indent), line.size());
        lines.push_back(
            {number, indent, std::string(line.substr(indent, end - indent)), std::string(line.substr(end))});
    }
    return lines;
}

class Reader {
public:
    Reader(const fs::path& content, Variables variables) : content_(content) {
        script_.variables = std::move(variables);
    }

    Script read(const fs::path& file) && {
        read_rig(file);
        return std::move(script_);
    }

private:
    // open_ holds the files being read, outermost first, so a file may be extended twice in a row
    // but not from within itself. in_animation_ is cleared before and after, so that neither
    // file's lines fall into an animation of the other.
    void read_rig(const fs::path& file) {
        if (std::ranges::count(open_, file) > 0) throw Fault(file.filename().string() + " extends itself");
        open_.push_back(file);
        in_animation_ = false;
        run(raw_lines(file));
        if (const fs::path beside = fs::path(file).replace_extension(".svg"); fs::exists(beside)) add_art(beside);
        in_animation_ = false;
        open_.pop_back();
    }

    void run(std::span<const RawLine> lines) {
        bool otherwise = false;
        while (!lines.empty()) {
            const RawLine& line = lines.front();
            lines = lines.subspan(1);
            const auto take_block = [&] {
                // A block ends at the first line indented no deeper than its heading. Deeper
                // levels stay inside and are cut up by the nested run().
                const auto end = std::ranges::find_if(lines, [&](auto& next) { return next.indent <= line.indent; });
                const std::span block(lines.begin(), end);
                if (block.empty()) throw Fault("nothing is indented under " + in_quotes(line.command));
                lines = lines.subspan(block.size());
                return block;
            };
            at_place(open_.back().string() + ":" + std::to_string(line.number), [&] {
                if (line.command == "for") {
                    repeat(line.rest, take_block());
                } else if (line.command == "if") {
                    otherwise = !script_.variables.holds(line.rest);
                    if (const auto block = take_block(); !otherwise) run(block);
                } else if (line.command == "else") {
                    if (!split(line.rest).empty()) throw Fault("\"else\" stands alone on its line");
                    // The block is taken off the lines either way, or it would run as plain
                    // statements. The exchange uses up the failed "if", so that it serves one
                    // "else".
                    if (const auto block = take_block(); std::exchange(otherwise, false)) run(block);
                } else if (line.command != "series") {
                    obey(line);
                }
            });
        }
    }

    void repeat(const std::string& heading, std::span<const RawLine> block) {
        Bindings& variables = script_.variables.own;
        for (const Bindings& round : combinations(split(script_.variables.substitute(heading)))) {
            Bindings hidden;
            for (const auto& [name, value] : round) {
                // A loop variable hides an outer one of the same name for the round. If there is
                // none, extract gives an empty node, and inserting that does nothing.
                hidden.insert(variables.extract(name));
                variables[name] = value;
            }
            run(block);
            // The loop's names go first, because merge skips a key that is already there, and the
            // outer value would be lost.
            for (const auto& [name, value] : round) variables.erase(name);
            variables.merge(hidden);
        }
    }

    void obey(const RawLine& raw) {
        Variables& variables = script_.variables;
        // Variables are filled in before the split, so one that holds several words gives several
        // arguments.
        Line line{variables.substitute(raw.command), split(variables.substitute(raw.rest)), open_.back(), raw.number};
        Arguments arguments(line);
        if (line.command == "set" || line.command == "default") {
            const std::string name = arguments.next("a name");
            std::string value = arguments.next("a value");
            for (const std::string& word : arguments.rest()) value += " " + word;
            // With width already 4, "default width 9" leaves it at 4 and "set width 9" makes it 9.
            if (line.command == "set" || !variables.own.contains(name)) variables.own[name] = value;
        } else if (line.command == "extends" || line.command == "art") {
            const std::string name = arguments.next("a file");
            arguments.finish();
            if (line.command == "art")
                add_art(find_source(name, ".svg", line.file, content_));
            else
                read_rig(find_source(name, ".rig", line.file, content_));
        } else if (line.command == "animation") {
            script_.animations.push_back({std::move(line)});
            in_animation_ = true;
        } else if (in_animation_ && std::ranges::count(setup_commands, line.command) == 0) {
            script_.animations.back().body.push_back(std::move(line));
        } else {
            script_.setup.push_back(std::move(line));
        }
    }

    void add_art(const fs::path& file) {
        if (std::ranges::count(script_.art, file) == 0) script_.art.push_back(file);
    }

    const fs::path& content_;
    Script script_;
    std::vector<fs::path> open_;
    bool in_animation_ = false;
};

}  // namespace

Script read_script(const fs::path& file, const fs::path& content, Variables variables) {
    return Reader(content, std::move(variables)).read(file);
}

std::vector<std::string> series_in(const fs::path& file) {
    std::vector<std::string> series;
    // Works on the raw lines: extends is not followed, conditions are not tested and variables
    // stay as written.
    for (const RawLine& line : raw_lines(file)) {
        if (line.command == "series") series.push_back(line.rest);
    }
    return series;
}

fs::path find_source(const std::string& name, const char* extension, const fs::path& named_in,
                     const fs::path& content) {
    for (const fs::path& folder : {named_in.parent_path(), content}) {
        // Normalised, so that a file reached by way of ../ compares equal in open_ and in the list
        // of art.
        if (const fs::path file = folder / (name + extension); fs::exists(file)) return file.lexically_normal();
    }
    throw Fault("there is no " + name + extension);
}

std::string Arguments::next(std::string_view what) {
    if (words_.empty()) throw Fault(std::string(what) + " is missing");
    std::string word = std::move(words_.front());
    words_.erase(words_.begin());
    return word;
}

double Arguments::next_number(std::string_view what) { return to_number(next(what)); }

std::vector<std::string> Arguments::rest() { return std::exchange(words_, {}); }

void Arguments::finish() const {
    if (!words_.empty()) throw Fault("unexpected " + in_quotes(words_.front()));
}

bool Arguments::flag(std::string_view name) { return std::erase(words_, name) > 0; }

// Takes the first match. A repeated name=value stays behind for finish() to complain about.
std::optional<std::string> Arguments::option(std::string_view name) {
    const std::string start = std::string(name) + "=";
    const auto found = std::ranges::find_if(words_, [&](const std::string& word) { return word.starts_with(start); });
    if (found == words_.end()) return {};
    std::string value = found->substr(start.size());
    words_.erase(found);
    return value;
}

std::optional<double> Arguments::number(std::string_view name) {
    const std::optional<std::string> value = option(name);
    return value ? std::optional(to_number(*value)) : std::nullopt;
}

Bindings Arguments::bindings() {
    // Takes whatever has an =, so options with a meaning of their own have to be taken out before
    // this. Both groups keep their order.
    const auto taken = std::ranges::stable_partition(words_, [](auto& word) { return word.find('=') == word.npos; });
    Bindings found = bindings_of({taken.begin(), taken.end()});
    words_.erase(taken.begin(), taken.end());
    return found;
}

}  // namespace tt::bake
