// Bakes level files into bundles, and the assets that are too slow to make while the player waits.

#include <CLI/CLI.hpp>

#include "LevelPreview.h"
#include "content/Content.h"
#include "content/debug/BundlesScene.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/DataError.h"
#include "engine/platform/Application.h"
#include "level/files/LevelBaker.h"

namespace {

using namespace Brimo;
using Path = std::filesystem::path;

struct Options {
    std::vector<Path> files;
    Path out = Application::StreamingAssetsFolder();
    Path preview;
    bool shared = false;
    std::string only;
    std::vector<std::string> except;
    bool samples = false;
    bool quiet = false;
};

std::vector<Path> AllLevelFiles() {
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Application::AssetsFolder() / "levels")) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

void BakeShared(const Options& options) {
    const auto isWanted = [&](const std::string& path) {
        const auto isUnder = [&](const std::string& prefix) { return path.starts_with(prefix); };
        return isUnder(options.only) && std::ranges::none_of(options.except, isUnder);
    };
    if (!Resources::BakeAll(options.out, isWanted)) throw DataError("cannot write the shared assets");
    if (options.only.empty()) LevelBaker::BakeCommon(options.out);
}

void BakeLevel(const Path& file, const Options& options, Engine& engine) {
    const LevelBaker::Baked baked = LevelBaker::Bake(file, options.out);
    if (!options.quiet)
        fmt::print("{}: {}\n", baked.bundleFile.filename().string(), LevelPreview::Describe(baked));
    if (!options.preview.empty()) LevelPreview::Draw(baked, engine, options.preview / file.stem());
}

/// Each job has an engine of its own, so that none depends on those before it.
bool Run(const Options& options, const std::function<void(Engine&)>& job) {
    try {
        Engine engine({.dataFolder = options.out});
        RegisterContent();
        job(engine);
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app(
        "Bakes levels and shared assets. Without files, --shared or --samples, it bakes everything.");
    app.add_option("files", options.files, "Level files");
    app.add_option("--out", options.out, "The folder to bake into; by default the one that the game reads");
    app.add_option("--preview", options.preview, "Draw each level into this folder");
    app.add_flag("--shared", options.shared, "Bake the common bundle, textures and sounds");
    app.add_option("--only", options.only, "With --shared: only the assets whose path starts so");
    app.add_option("--except", options.except, "With --shared: not the assets whose path starts so");
    app.add_flag("--samples", options.samples,
                 "Make the files of the scene 'bundles' out of the baked levels");
    app.add_flag("--quiet", options.quiet, "Print only errors");
    CLI11_PARSE(app, argc, argv);

    if (options.files.empty() && !options.shared && !options.samples) {
        options.files = AllLevelFiles();
        options.shared = options.samples = true;
    }
    bool succeeded = !options.shared || Run(options, [&](Engine&) { BakeShared(options); });
    for (const Path& file : options.files)
        succeeded &= Run(options, [&](Engine& engine) { BakeLevel(file, options, engine); });
    if (options.samples) succeeded &= Run(options, [&](Engine&) { BakeBundleSamples(options.out); });
    return succeeded ? 0 : 1;
}
