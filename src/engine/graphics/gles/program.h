#pragma once

#include "engine/graphics/renderer.h"

namespace tt {

// One compiled effect. The picture is read from texture unit 0, the mask from unit 1.
class Program {
public:
    enum Attribute { place, texture_place, colour };

    // Throws std::runtime_error when the driver refuses it.
    Program(Shader shader, bool textured);
    Program(const Program&) = delete;
    ~Program();

    void use(const Effect& effect, PixelSize target) const;

private:
    unsigned id_;
    int to_clip_;
    int first_;
    int second_;
};

}  // namespace tt
