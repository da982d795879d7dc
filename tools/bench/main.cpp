/*
 * Runs the chosen measurements in a fixed order, merges their figures into one JSON object and
 * prints it rounded. The tour comes first because it names the levels that the frames, simulation
 * and loading parts then use. Progress and errors go to stderr, so stdout holds the figures alone.
 */
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <numeric>

#include "bench/Measurements.h"
#include "economy/EconomyConfig.h"

namespace Brimo::Bench {
namespace {

// Both the default of --only and the names it accepts. A new name also needs its branch in
// Measure, or choosing it does nothing.
constexpr std::array partNames{"tour",   "frames", "simulation", "loading",
                               "length", "launch", "background", "reply"};

struct Options {
    std::vector<int> levels;
    std::vector<std::string> parts{partNames.begin(), partNames.end()};
    bool isBrief = false;
    bool printsJson = false;
};

// Takes a copy, because the list of levels is filled in and sorted here.
Json::Value Measure(Options options) {
    if (options.levels.empty()) {
        options.levels.resize(EconomyConfig::levelsCount);
        std::iota(options.levels.begin(), options.levels.end(), 1);
    }
    // Puts the highest ID last, where `level` finds its fallback.
    std::ranges::sort(options.levels);
    const auto seconds = [&](double full) { return options.isBrief ? 0.5 : full; };
    const double run = seconds(300.0);

    Json::Value figures = Json::Value::object();
    const auto wants = [&](std::string_view part) { return std::ranges::count(options.parts, part) > 0; };
    // The level that the tour put under this key, or the highest one chosen if there was no tour:
    // `--only frames --levels 3,7` measures level 7.
    const auto level = [&](const char* key) { return figures.value(key, options.levels.back()); };
    if (wants("tour")) figures.update(MeasureTour(options.levels, run));
    if (wants("frames")) figures.update(MeasureFrames(level("heaviestLevel"), run));
    if (wants("simulation")) {
        figures.update(MeasureSimulation("simSpeed", level("heaviestLevel"), run));
        figures.update(MeasureSimulation("simSpeedOfSlowestLevel", level("slowestLevel"), run));
    }
    if (wants("loading")) figures.update(MeasureLoading(level("largestLevel")));
    if (wants("length")) figures.update(MeasureLongLevel(seconds(15.0)));
    if (wants("launch")) figures.update(MeasureLaunch(options.isBrief ? 1 : 5, seconds(3.0)));
    if (wants("background")) figures.update(MeasureBackground(seconds(3.0)));
    if (wants("reply")) figures.update(MeasureReply(options.isBrief ? 1000 : 100'000));
    return figures;
}

/// To three decimals, and whole numbers as such.
void Round(Json::Value& figure) {
    // Goes into nested objects, such as those of the long level, by calling itself on each member.
    if (figure.is_object()) std::ranges::for_each(figure, Round);
    if (!figure.is_number_float()) return;
    const double value = std::round(figure.get<double>() * 1000.0) / 1000.0;
    // 16.66667 becomes 16.667, while 59.9996 rounds to 60.0 and is stored as the integer 60.
    figure = value == std::trunc(value) ? Json::Value(std::llround(value)) : Json::Value(value);
}

}  // namespace
}  // namespace Brimo::Bench

int main(int argc, char** argv) {
    using namespace Brimo;
    Bench::Options options;
    CLI::App parser("Measures the real game at 1280x720, on the software rasteriser.", "brimo-bench");
    parser.add_flag("--json", options.printsJson, "Print the figures on one line");
    parser.add_flag("--brief", options.isBrief, "Only see that measuring works");
    parser.add_option("--levels", options.levels, "The levels to consider (all)")
        ->delimiter(',')
        ->check(CLI::Range(1, EconomyConfig::levelsCount));
    parser.add_option("--only", options.parts, "The measurements to take (all)")
        ->delimiter(',')
        ->check(CLI::IsMember(std::vector<std::string>(Bench::partNames.begin(), Bench::partNames.end())));
    // The macro returns from main by itself on bad arguments and on --help.
    CLI11_PARSE(parser, argc, argv);

    // The final false keeps a value that the environment already has. These are set before any
    // measurement, so that child processes inherit them.
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", false);
    try {
        Json::Value figures = Bench::Measure(options);
        Bench::Round(figures);
        fmt::print("{}\n",
                   Json::Print(figures, options.printsJson ? Json::Layout::Compact : Json::Layout::Indented));
    } catch (const std::exception& error) {
        fmt::print(stderr, "brimo-bench: {}\n", error.what());
        return 1;
    }
}
