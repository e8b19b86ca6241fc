#pragma once

#include <memory>

#include "engine/graphics/renderer.h"

namespace tt {

class Window;

// Draws with OpenGL ES 3, in the window's context.
std::unique_ptr<Renderer> make_gles_renderer(Window& window);

}  // namespace tt
