/*
 * Reads the command line, then either checks the game's content or runs the game, and turns the
 * outcome into an exit status of 0 or 1. Exceptions that escape are logged and also end in 1.
 */
#include <CLI/CLI.hpp>

#include "app/content_check.h"
#include "app/run_game.h"
#include "engine/core/log.h"

using namespace Tarnwick;

int main(int argc, char** argv) try {
    SetUpProcess();
    GameOptions options;
    std::string platform = "desktop";
    std::string contentFolder;
    bool verbose = false;

    CLI::App line("Tarnwick, an arcade space shooter.", "tarnwick");
    line.failure_message(CLI::FailureMessage::help);
    line.set_version_flag("--version", "Tarnwick " TARNWICK_VERSION);
    line.add_option("--platform", platform, "Whose controls and texts to use")
        ->check(CLI::IsMember({"desktop", "android"}));
    line.add_option("--scene", options.scene, "Start in this scene");
    line.add_flag("--dev", options.developerTools, "Turn on the developer tools");
    line.add_flag("--verbose", verbose, "Log information too");
    // Kept as an option and not just a string, because the value may be left out: a bare
    // --check-content leaves contentFolder empty, and the shipped folder is checked.
    const CLI::Option* check =
        line.add_option("--check-content", contentFolder, "Check the game's content, or that folder")
            ->expected(0, 1);
    // Returns from main on a mistake, and also after --help or --version, so nothing below runs
    // then.
    CLI11_PARSE(line, argc, argv);

    Log::SetVerbose(verbose);
    if (*check)
        return CheckContent(contentFolder.empty() ? ShippedContentFolder().string() : contentFolder) ? 0 : 1;
    options.asPhone = platform == "android";
    return RunGame(options) ? 0 : 1;
} catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return 1;
}
