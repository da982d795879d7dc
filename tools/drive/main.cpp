/*
 * Reads the command line and lets a script, the monkey or the campaign play the game. The parser
 * fills an Options, from which Drive makes one Playthrough for the chosen player. A DriveFailure
 * is printed together with what is on the screen, another exception with its message only; both
 * give exit status 1.
 */
#include <CLI/CLI.hpp>

#include "drive/Campaign.h"
#include "drive/Monkey.h"
#include "drive/Script.h"
#include "drive/Sight.h"

namespace Brimo {
namespace {

struct Options {
    std::string script;
    // Optional, so that seed 0 still selects the monkey.
    std::optional<std::uint64_t> monkeySeed;
    std::optional<int> campaignLevels;
    double minutes = 5.0;
    std::string dataFolder;
    std::vector<int> size{1280, 720};
    std::optional<std::string> server;
    bool isVerbose = false;
};

void RunMonkey(Playthrough& game, const Options& options) {
    fmt::print("To do this again: brimo-drive --monkey {} --minutes {}\n", *options.monkeySeed,
               options.minutes);
    // Flushed before play begins, so the seed is known even if the process dies on the way.
    std::fflush(stdout);
    Monkey monkey(game, *options.monkeySeed);
    monkey.Play(options.minutes);
    fmt::print("{}", monkey.Coverage());
}

int Drive(const Options& options) {
    if (options.isVerbose) Log::SetPrintedSeverity(Log::Severity::Debug);
    // Made outside the try block, so the game still exists when the handler describes the screen.
    Playthrough game(options.dataFolder, options.server);
    game.Resize(options.size[0], options.size[1]);
    try {
        if (options.monkeySeed) RunMonkey(game, options);
        if (options.campaignLevels) Campaign(game).Play(*options.campaignLevels);
        if (!options.script.empty()) Script(options.script).Run(game);
        return 0;
    } catch (const DriveFailure& failure) {
        fmt::print(stderr, "{}\nOn the screen:\n{}", failure.what(), Sight::Describe());
        return 1;
    }
}

}  // namespace
}  // namespace Brimo

int main(int argc, char** argv) {
    Brimo::Options options;
    CLI::App parser("Plays the real game without a window, on a virtual clock.", "brimo-drive");
    // Exactly one of the three must be given, so no more than one branch in Drive runs.
    CLI::App* const task = parser.add_option_group("What to do")->require_option(1);
    task->add_option("SCRIPT", options.script, "The commands to carry out");
    task->add_option("--monkey", options.monkeySeed, "Play at random")->option_text("SEED");
    task->add_option("--campaign", options.campaignLevels, "Earn, buy and finish the next levels")
        ->option_text("COUNT");
    parser.add_option("--minutes", options.minutes, "How long the monkey plays, in game time (5)");
    parser.add_option("--data-dir", options.dataFolder, "The data folder (a temporary one)");
    // "1280x720" is split at the x into two numbers. Expecting two is what lets Drive index the
    // vector unchecked.
    parser.add_option("--size", options.size, "The screen's size")
        ->delimiter('x')
        ->expected(2)
        ->option_text("WxH");
    parser.add_option("--server", options.server, "The game server (one of its own)");
    parser.add_flag("--verbose", options.isVerbose, "Print the whole log");
    // This macro returns from main by itself, both for --help and for a wrong command line.
    CLI11_PARSE(parser, argc, argv);
    try {
        return Brimo::Drive(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "brimo-drive: {}\n", error.what());
        return 1;
    }
}
