#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tt {

// Text that a developer copies out of the game or pastes into it.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual std::string text() const = 0;
    virtual void set_text(std::string_view text) = 0;
};

// The desktop's, shared with other programs; it needs a window.
std::unique_ptr<Clipboard> make_system_clipboard();
// The game's own, for a game without a window.
std::unique_ptr<Clipboard> make_memory_clipboard();

}  // namespace tt
