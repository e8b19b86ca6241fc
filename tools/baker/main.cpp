/*
 * Offers the baker on the command line: filling a folder of assets, drawing previews, and printing
 * sound lengths or voice texts. CLI11 stores the arguments in locals of main(), which then runs
 * the one subcommand that was named. Baking and previewing return their faults as a list, so one
 * bad source need not hide the others; main() prints them and fails if there are any. Exceptions
 * end in the same kind of message and exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "baker/jobs/oven.h"
#include "baker/plan_content.h"
#include "baker/preview/preview.h"
#include "baker/sound/plan_sound.h"

namespace {

using namespace tt::bake;

std::vector<std::string> bake_everything(const fs::path& content, const fs::path& assets, const Cache& cache) {
    Plan plan(content);
    plan_content(plan);
    // The folder may not exist yet, so fs::canonical(), which throws in that case, would not do
    // here.
    const Report report = bake(plan, fs::absolute(assets), cache);
    // Skipped when no job was made, since only then does bake() put nothing new into the cache.
    if (report.baked > 0) cache.forget_unused();
    if (report.baked + report.fetched > 0)
        fmt::print("{} baked, {} from the cache, {} unchanged\n", report.baked, report.fetched, report.unchanged);
    return report.faults;
}

// CLI11 keeps references to the fields of `options` and fills them during parsing, so the caller's
// object must live until then.
void add_preview_command(CLI::App& app, PreviewOptions& options) {
    CLI::App& command = *app.add_subcommand("preview", "Draw pictures and animations on one sheet");
    command.add_option("inputs", options.inputs, "SVG or rig files, folders of them, or assets: 'sd/a/num_*.json'")
        ->required();
    command.add_option("-o,--output", options.output, "The PNG to write")->capture_default_str();
    const auto add_list = [&](const char* name, auto& values, const char* help) {
        // One argument per use, split at commas. Without the limit, a list would also swallow the
        // inputs after it: in "--at 0,7 a.svg" the file must stay an input.
        return command.add_option(name, values, help)->delimiter(',')->allow_extra_args(false);
    };
    add_list("--set", options.variables, "Variables, as n=7,fruit=pear");
    add_list("-a,--animation", options.animations, "Only these, as idle,walk_*");
    add_list("--at", options.at, "These frames, as 0,7,30");
    command.add_option("--frames", options.frames, "So many frames of each animation")->capture_default_str();
    command.add_option("--skin", options.skin, "In this skin");
    command.add_flag("--skins", options.all_skins, "In every skin");
    command.add_flag("--bones", options.bones, "Mark and name the pivots");
    command.add_flag("--plain", options.plain, "Without the touch box and the origin");
    // All four numbers must be there.
    add_list("--area", options.area, "Only this much around the origin, as --area=X,Y,WIDTH,HEIGHT")->expected(4);
    command.add_option("--cell", options.cell, "The longer side of each cell, in pixels");
    command.add_option("--scale", options.scale, "Pixels per unit, the same for all cells");
    command.add_option("--width", options.width, "Of the sheet, in pixels")->capture_default_str();
    command.add_option("--background", options.background, "A colour")->capture_default_str();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Bakes Tallytail's content into the files that the game loads.");
    // Set before the subcommands are added, because they inherit fallthrough when they are
    // created. It lets "--content" and "--no-cache" stand after the subcommand as well.
    app.require_subcommand(1)->fallthrough();
    fs::path content = TALLYTAIL_CONTENT;
    bool no_cache = false;
    app.add_option("--content", content, "The folder of sources")->check(CLI::ExistingDirectory);
    app.add_flag("--no-cache", no_cache, "Neither use nor fill $XDG_CACHE_HOME/tallytail");

    // Shared by two subcommands, which is fine as exactly one can run. Only `lengths` demands that
    // the folder exists; bake() creates it.
    fs::path assets;
    CLI::App* bake_command = app.add_subcommand("bake", "Bring a folder of assets up to date");
    bake_command->add_option("assets", assets, "The folder to fill")->required();

    std::string prefix;
    CLI::App* lengths_command = app.add_subcommand("lengths", "Print how long baked voices and sounds are");
    lengths_command->add_option("assets", assets, "The baked folder")->required()->check(CLI::ExistingDirectory);
    lengths_command->add_option("prefix", prefix, "Only the names that start with this");
    std::string language;
    CLI::App* texts_command = app.add_subcommand("texts", "Print every voice's name, limit and words in a language");
    texts_command->add_option("language", language, "As en or ru")->required();
    PreviewOptions preview_options;
    add_preview_command(app, preview_options);

    // Returns from main() by itself after a request for help or a wrong argument.
    CLI11_PARSE(app, argc, argv);
    try {
        // A subcommand converts to true if it was named on the command line.
        if (*lengths_command) {
            print_sound_lengths(assets, prefix, std::cout);
            return EXIT_SUCCESS;
        }
        if (*texts_command) {
            print_voice_texts(content, language, std::cout);
            return EXIT_SUCCESS;
        }
        const Cache cache = no_cache ? Cache() : Cache::of_user();
        // Resolves links and relative parts, because products_of() compares source paths with this
        // folder by their text alone.
        content = fs::canonical(content);
        // With the other subcommands dealt with above, whatever is not `bake` must be `preview`.
        const std::vector<std::string> faults =
            *bake_command ? bake_everything(content, assets, cache) : preview(preview_options, content, cache);
        for (const std::string& fault : faults) fmt::print(stderr, "error: {}\n", fault);
        return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "error: {}\n", fault.what());
        return EXIT_FAILURE;
    }
}
