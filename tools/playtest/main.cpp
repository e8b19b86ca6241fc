/*
 * Runs a playtest as a line-by-line conversation over standard input and output. `main` binds the
 * options, parses the arguments and passes the filled options to `serve`, which builds one
 * `Playtest` and keeps it for the whole session. Each input line goes through `run_command`, and
 * state carries over from one command to the next. The session ends at the end of input or after
 * an answer marked as last.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/launch.h"
#include "playtest/commands.h"

namespace tt {
namespace {

// The bindings hold references into `options`, which must therefore outlive parsing. The default
// date in the help text is read here, before any argument can change it.
void add_driver_options(CLI::App& command_line, PlaytestOptions& options) {
    command_line.add_option("--seed", options.seed, "Seeds the game's dice (default: 1)")->type_name("N");
    command_line
        .add_option_function<std::string>(
            "--date",
            [&options](const std::string& text) {
                const auto date = DateTime::parse(text);
                if (!date) throw CLI::ValidationError("--date", "expected a date such as 2026-01-31T10:00:00");
                options.date = *date;
            },
            "When the game's clock starts (default: " + options.date.text() + ")")
        ->type_name("DATE");
    command_line.add_option("--device-language", options.device_language, "The device's language (default: en)")
        ->type_name("CODE");
    command_line.add_flag("--pictures", options.pictures, "Draw for real, off screen, so that `shot` works");
}

void serve(const PlaytestOptions& options) {
    Playtest playtest(options);
    print_log(playtest.log, options.game.developer);
    print_debug_output(playtest.game());
    for (std::string line; std::getline(std::cin, line);) {
        const Answer answer = run_command(playtest, line);
        // `std::endl` flushes, so a driver on a pipe gets this answer before it sends its next
        // command.
        std::cout << answer.json << std::endl;
        if (answer.last) break;
    }
}

}  // namespace
}  // namespace tt

// The function-level `try` also covers building the `Playtest`, so a failed start ends with a
// message on standard error and status 1.
int main(int argc, char** argv) try {
    CLI::App command_line("The whole game with no window: one command a line in, one JSON object a line out.",
                          "tallytail-playtest");
    command_line.footer(
        "Commands: step N | down F X Y | move F X Y | up F | back | key NAME | resume | room NAME [SET] | state |\n"
        "          shot FILE | quit\n"
        "Without --data-dir every run starts as a new player and leaves nothing behind.");
    tt::PlaytestOptions options;
    tt::add_options(command_line, options.game);
    tt::add_driver_options(command_line, options);
    if (const auto status = tt::parse(command_line, argc, argv)) return *status;
    tt::serve(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tallytail-playtest: " << error.what() << '\n';
    return 1;
}
