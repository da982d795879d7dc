// Bakes level files into bundles, and the assets that are too slow to make while the player waits.

#include <CLI/CLI.hpp>

#include "LevelPreview.h"
#include "content/Content.h"
#include "content/debug/BundlesScene.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/DataError.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "level/files/LevelBaker.h"
#include "level/files/LevelFile.h"
#include "pilot/ScratchFolder.h"

namespace {

using namespace Brimo;
using Path = std::filesystem::path;

struct Options {
    std::vector<Path> files;
    Path out = Application::StreamingAssetsFolder();
    bool isOutGiven = false;
    Path preview;
    bool shared = false;
    std::string only;
    std::vector<std::string> except;
    bool samples = false;
    bool quiet = false;
    Path stamp;
};

/// What the bakes of one run have written, for the stamp's dependencies.
std::vector<Path> writtenBundles;

Path GameLevelsFolder() {
    return Application::AssetsFolder() / "levels";
}

std::vector<Path> AllLevelFiles() {
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::directory_iterator(GameLevelsFolder())) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

bool IsGameLevel(const Path& file) {
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::absolute(file).parent_path(), GameLevelsFolder(),
                                       error);
}

struct LevelHeader {
    int id = -1;

    void DescribeFields(Fields& fields) { fields("id", id); }
};

/// Nothing for a file whose id cannot be read: its own bake says why.
std::optional<int> IdOf(const Path& file) {
    try {
        const int id = Json::FromText<LevelHeader>(LevelFile::Read(file)).id;
        return id >= 0 ? std::optional(id) : std::nullopt;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

/// Two level files with one id would bake into one bundle in one folder, each over the other.
void RefuseSharedId(const Path& file, const std::vector<Path>& others) {
    const std::optional<int> id = IdOf(file);
    if (!id) return;
    for (const Path& other : others) {
        std::error_code error;
        if (!std::filesystem::equivalent(other, file, error) && IdOf(other) == id)
            throw DataError(fmt::format("{}: {} has the id {} too; give each level file an id of its own",
                                        file.string(), other.string(), *id));
    }
}

/// Those that a file's bundle could replace: the game's other levels, for one of them, and the files before
/// it on the command line, which `--out` bakes into the same folder.
std::vector<Path> SharersOf(const Path& file, const Options& options, bool isGameLevel) {
    std::vector<Path> sharers;
    if (isGameLevel) {
        for (const Path& other : AllLevelFiles()) sharers.push_back(file.parent_path() / other.filename());
    }
    if (options.isOutGiven)
        sharers.insert(sharers.end(), options.files.begin(), std::ranges::find(options.files, file));
    return sharers;
}

void BakeShared(const Options& options) {
    const auto isWanted = [&](const std::string& path) {
        const auto isUnder = [&](const std::string& prefix) { return path.starts_with(prefix); };
        return isUnder(options.only) && std::ranges::none_of(options.except, isUnder);
    };
    if (!Resources::BakeAll(options.out, isWanted)) throw DataError("cannot write the shared assets");
    if (options.only.empty()) writtenBundles.push_back(LevelBaker::BakeCommon(options.out));
}

/// Bakes into `folder`, which is kept when it is the one that `--out` says.
void BakeLevel(const Path& file, const Options& options, Engine& engine, const Path& folder) {
    const bool isKept = folder == options.out;
    const LevelBaker::Baked baked = LevelBaker::Bake(file, folder);
    if (isKept) writtenBundles.push_back(baked.bundleFile);
    if (!options.quiet) {
        fmt::print("{}{}: {}\n", (isKept ? baked.bundleFile : file).filename().string(),
                   isKept ? "" : ", kept nowhere", LevelPreview::Describe(baked));
    }
    if (!options.preview.empty()) LevelPreview::Draw(baked, engine, options.preview / file.stem());
}

/// Each job has an engine of its own, so that none depends on those before it.
bool Run(const Path& folder, const std::function<void(Engine&)>& job) {
    try {
        Engine engine({.dataFolder = folder});
        RegisterContent();
        job(engine);
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return false;
    }
}

/// A file from outside the game's levels is baked only where `--out` says, and otherwise only for its
/// previews, so that a scratch copy of a level never takes the place of the one that the game plays.
bool RunLevel(const Path& file, const Options& options) {
    const bool isGameLevel = IsGameLevel(file);
    if (isGameLevel || options.isOutGiven) {
        return Run(options.out, [&](Engine& engine) {
            RefuseSharedId(file, SharersOf(file, options, isGameLevel));
            BakeLevel(file, options, engine, options.out);
        });
    }
    const Pilot::ScratchFolder scratch;
    return Run(scratch.path, [&](Engine& engine) { BakeLevel(file, options, engine, scratch.path); });
}

/// Makes the build bake again when a bundle that it baked is changed by anything else, as by a bake by hand.
bool WriteStamp(const Path& stamp) {
    std::string rule = stamp.string() + ":";
    for (const Path& bundle : writtenBundles) rule += " " + Strings::Replace(bundle.string(), " ", "\\ ");
    return Files::Write(stamp.string() + ".d", rule + "\n", Files::Access::Everyone) &&
           Files::Write(stamp, "", Files::Access::Everyone);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app(
        "Bakes levels and shared assets. Without files, --shared or --samples, it bakes everything.");
    app.add_option("files", options.files, "Level files");
    const CLI::Option* out = app.add_option(
        "--out", options.out,
        "The folder to bake into; by default the one that the game reads, for the game's own levels only");
    app.add_option("--preview", options.preview, "Draw each level into this folder");
    app.add_flag("--shared", options.shared, "Bake the common bundle, textures and sounds");
    app.add_option("--only", options.only, "With --shared: only the assets whose path starts so");
    app.add_option("--except", options.except, "With --shared: not the assets whose path starts so");
    app.add_flag("--samples", options.samples,
                 "Make the files of the scene 'bundles' out of the baked levels");
    app.add_flag("--quiet", options.quiet, "Print only errors");
    app.add_option(
        "--stamp", options.stamp,
        "For the build: once all is baked, write this file, and FILE.d naming the bundles written");
    CLI11_PARSE(app, argc, argv);
    options.isOutGiven = out->count() > 0;

    if (options.files.empty() && !options.shared && !options.samples) {
        options.files = AllLevelFiles();
        options.shared = options.samples = true;
    }
    bool succeeded = !options.shared || Run(options.out, [&](Engine&) { BakeShared(options); });
    for (const Path& file : options.files) succeeded &= RunLevel(file, options);
    if (options.samples) succeeded &= Run(options.out, [&](Engine&) { BakeBundleSamples(options.out); });
    if (succeeded && !options.stamp.empty() && !WriteStamp(options.stamp)) {
        fmt::print(stderr, "error: cannot write {}: {}\n", options.stamp.string(), Files::LastError());
        succeeded = false;
    }
    return succeeded ? 0 : 1;
}
