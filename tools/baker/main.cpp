#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "baker/jobs/oven.h"
#include "baker/plan_content.h"
#include "baker/sound/plan_sound.h"

namespace {

using namespace tt::bake;

int bake_everything(const fs::path& content, const fs::path& assets, const Cache& cache) {
    Plan plan(content);
    plan_content(plan);
    const Report report = bake(plan, fs::absolute(assets), cache);
    if (report.baked > 0) cache.forget_unused();
    for (const std::string& fault : report.faults) fmt::print(stderr, "error: {}\n", fault);
    if (report.baked + report.fetched > 0)
        fmt::print("{} baked, {} from the cache, {} unchanged\n", report.baked, report.fetched, report.unchanged);
    return report.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Bakes Tallytail's content into the files that the game loads.");
    app.require_subcommand(1)->fallthrough();
    fs::path content = TALLYTAIL_CONTENT;
    bool no_cache = false;
    app.add_option("--content", content, "The folder of sources")->check(CLI::ExistingDirectory);
    app.add_flag("--no-cache", no_cache, "Neither use nor fill $XDG_CACHE_HOME/tallytail");

    fs::path assets;
    CLI::App* bake_command = app.add_subcommand("bake", "Bring a folder of assets up to date");
    bake_command->add_option("assets", assets, "The folder to fill")->required();

    std::string prefix;
    CLI::App* lengths_command = app.add_subcommand("lengths", "Print how long baked voices and sounds are");
    lengths_command->add_option("assets", assets, "The baked folder")->required()->check(CLI::ExistingDirectory);
    lengths_command->add_option("prefix", prefix, "Only the names that start with this");

    CLI11_PARSE(app, argc, argv);
    try {
        if (*lengths_command) {
            print_sound_lengths(assets, prefix, std::cout);
            return EXIT_SUCCESS;
        }
        const Cache cache = no_cache ? Cache() : Cache::of_user();
        return bake_everything(fs::canonical(content), assets, cache);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "error: {}\n", fault.what());
        return EXIT_FAILURE;
    }
}
