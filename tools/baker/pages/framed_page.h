#pragma once

#include <string>
#include <string_view>

namespace tt::bake {

// A page's body in the frame that all pages share: `{language}`, `{direction}`, `{title}` (the body's first heading)
// and `{body}`.
std::string framed_page(std::string_view frame, std::string_view language, std::string_view body);

}  // namespace tt::bake
