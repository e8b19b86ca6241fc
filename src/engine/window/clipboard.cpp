/*
 * Offers two clipboards behind one interface, one that passes text to and from SDL and one that
 * keeps it in a string.
 */
#include "engine/window/clipboard.h"

#include <SDL_clipboard.h>

namespace tt {
namespace {

class SystemClipboard : public Clipboard {
public:
    std::string text() const override {
        char* held = SDL_GetClipboardText();
        // SDL hands over a buffer that the caller must free, so the text is copied out first. A
        // null becomes an empty string.
        std::string text = held ? held : "";
        SDL_free(held);
        return text;
    }
    void set_text(std::string_view text) override { SDL_SetClipboardText(std::string(text).c_str()); }
};

class MemoryClipboard : public Clipboard {
public:
    std::string text() const override { return text_; }
    void set_text(std::string_view text) override { text_ = text; }

private:
    std::string text_;
};

}  // namespace

std::unique_ptr<Clipboard> make_system_clipboard() { return std::make_unique<SystemClipboard>(); }
std::unique_ptr<Clipboard> make_memory_clipboard() { return std::make_unique<MemoryClipboard>(); }

}  // namespace tt
