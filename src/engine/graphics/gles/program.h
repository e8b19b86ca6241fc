#pragma once

#include "engine/graphics/renderer.h"

namespace tt {

// Where a pixel's colour comes from, before any effect.
enum class Paint { tint, picture, tinted_picture };

// One compiled effect. The picture is read from texture unit 0, the mask from unit 1.
class Program {
public:
    enum Attribute { place, texture_place, colour };

    // Throws std::runtime_error when the driver refuses it.
    Program(Shader shader, Paint paint);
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
