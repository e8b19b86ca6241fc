#pragma once

#include <memory>

#include "baker/rig/script.h"
#include "baker/svg/drawing.h"

namespace tt::bake {

// Everything that goes into one rig. Reading it is quick, so every run does, to learn whether it has changed.
struct RigSource {
    Script script;
    std::vector<std::string> skins;      // those it declares
    std::vector<std::string> art_skins;  // the name its art's `data-skin` knows each of them by
    std::vector<Drawing> drawings;       // one for each of them, or just one
    std::map<std::string, std::shared_ptr<const RigSource>> cast;
    std::string digest;
};

// Reads rigs, each cast member only once. Safe on any thread.
class RigLibrary {
public:
    RigLibrary(fs::path content, const Kit& kit) : content_(std::move(content)), kit_(kit) {}

    const Kit& kit() const { return kit_; }
    std::shared_ptr<const RigSource> read(const fs::path& file, const Bindings& given, int depth = 0);

private:
    std::shared_ptr<const RigSource> member(const fs::path& file, const Bindings& given, int depth);
    void draw(RigSource& source, const std::vector<Bindings>& skin_variables) const;

    const fs::path content_;
    const Kit& kit_;
    std::mutex mutex_;
    std::map<std::pair<fs::path, Bindings>, std::shared_ptr<const RigSource>> members_;
};

}  // namespace tt::bake
