#pragma once

#include <string>

#include "playtest/playtest.h"

namespace tt {

struct Answer {
    std::string json;  // one line
    bool last = false;
};

// Runs one line of the driver's language, which docs/playtest.md describes.
Answer run_command(Playtest& playtest, const std::string& line);

}  // namespace tt
