#pragma once

#include "baker/svg/element.h"

namespace tt::bake {

// The definitions and colours that every SVG may use.
class Kit {
public:
    // A kit file that cannot be read is noted in the plan and left out.
    explicit Kit(Plan& plan);

    const Variables& palette() const { return palette_; }

    // Copies into `root` the definitions that it uses, under ids that cannot clash with its own.
    void supply(Element& root, const Variables& variables) const;
    std::vector<std::string> shapes_in(const fs::path& file) const;

private:
    struct Definition {
        Element element;
        fs::path file;
        Bindings round;  // of the data-for that made its id
    };
    class Supplier;

    void read_palette(const fs::path& file);
    void index(const Element& element, const fs::path& file);

    Variables palette_;
    std::multimap<std::string, Definition> definitions_;
};

}  // namespace tt::bake
