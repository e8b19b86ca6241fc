#pragma once

#include <string_view>

#include "engine/base/signal.h"

namespace tt {

// Where diagnostics go. It prints nothing itself: the program connects its console, the driver its event list.
// Game thread only.
class Log {
public:
    // Progress that only a developer wants to see.
    Signal<std::string_view> trace;
    // Progress that would help to explain a crash. The crash log keeps it, with the warnings and the faults.
    Signal<std::string_view> note;
    // Trouble outside our hands that the game lives with: a full disk, a damaged save, no sound card.
    Signal<std::string_view> warning;
    // A mistake of ours: a handler threw, or content is missing or damaged. Play goes on, but a test fails.
    Signal<std::string_view> fault;
};

}  // namespace tt
