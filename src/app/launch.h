#pragma once

#include <memory>

#include "core/rooms.h"
#include "engine/game.h"
#include "engine/window/events.h"
#include "platform/config.h"
#include "platform/device.h"

namespace tt {

// A game with all its rooms and services, about to enter the start room.
// `rooms.settle()` enters it at once, which lets the caller listen first. A developer may ask for a first room.
std::unique_ptr<Game> launch(Log& log, GameSetup setup, const Config& config, const DeviceOptions& device,
                             std::optional<Room> first_room = {});

// Passes on what happened to the window.
void deliver(Game& game, const WindowEvent& event);

// Warnings and faults to standard error; for a developer, the notes and the trace too.
void print_log(Log& log, bool developer);
void print_debug_output(Game& game);

}  // namespace tt
