#pragma once

#include <optional>

#include "baker/jobs/job.h"
#include "baker/language/variables.h"

namespace tt::bake {

// One statement of a rig, with its variables filled in.
struct Line {
    std::string command;
    std::vector<std::string> words;
    fs::path file;
    int number = 0;

    std::string place() const { return file.string() + ":" + std::to_string(number); }
};

// A rig's text with `extends`, `for`, `if` and variables worked out.
struct Script {
    struct Animation {
        Line heading;
        std::vector<Line> body;
    };

    std::vector<Line> setup;
    std::vector<Animation> animations;
    std::vector<fs::path> art;
    Variables variables;  // as they stand at the end
};

Script read_script(const fs::path& file, const fs::path& content, Variables variables);

// What follows "series" on the file's own lines.
std::vector<std::string> series_in(const fs::path& file);

// Beside the file that names it, or else in the content.
fs::path find_source(const std::string& name, const char* extension, const fs::path& named_in, const fs::path& content);

// The words of a line, taken one by one. Whatever is left over is a fault.
class Arguments {
public:
    explicit Arguments(const Line& line) : words_(line.words) {}

    bool empty() const { return words_.empty(); }
    const std::string& peek() const { return words_.front(); }
    std::string next(std::string_view what);
    double next_number(std::string_view what);
    std::vector<std::string> rest();
    void finish() const;

    // These find their word anywhere.
    bool flag(std::string_view name);
    std::optional<std::string> option(std::string_view name);  // name=value
    std::optional<double> number(std::string_view name);
    Bindings bindings();

private:
    std::vector<std::string> words_;
};

}  // namespace tt::bake
