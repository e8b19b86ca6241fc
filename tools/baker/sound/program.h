#pragma once

#include <string>
#include <vector>

namespace tt::bake {

// Runs a program from the PATH, with no shell in between, and returns what it printed. Throws if it fails.
std::string run_program(std::vector<std::string> arguments);

}  // namespace tt::bake
