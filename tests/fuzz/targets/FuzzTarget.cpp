/*
 * Holds the table of fuzz targets and takes an input through one of them. Seeds joins the inputs
 * made in code with those read from the corpus folder. Run feeds one input, clears the scene and
 * throws for an exception that the sandbox recorded, so a caller sees both kinds of failure as a
 * throw. Expect and Resealed are helpers for the feed functions.
 */
#include "fuzz/targets/FuzzTarget.h"

#include "economy/save/Crypto.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace Brimo {
namespace {

// Each name is also the name of the corpus folder, so the two must change together.
constexpr std::array targets{
    FuzzTarget{"gameRecord", Fuzz::FeedGameRecord},
    FuzzTarget{"serverReply", Fuzz::FeedServerReply},
    FuzzTarget{"serverRequests", Fuzz::FeedServerRequests},
    FuzzTarget{"inventory", Fuzz::FeedInventory},
    FuzzTarget{"raceFile", Fuzz::FeedRaceFile},
    FuzzTarget{"preferences", Fuzz::FeedPreferences},
    FuzzTarget{"startUp", Fuzz::FeedStartUp},
    FuzzTarget{"bundle", Fuzz::FeedBundle, false, Fuzz::MakeBundles},
    FuzzTarget{"levelFile", Fuzz::FeedLevelFile},
    FuzzTarget{"richText", Fuzz::FeedRichText},
};

// Line breaks are dropped first, so a pair may span two lines. An odd last digit counts as a byte
// of its own: "4a6" gives 4a and 06. A pair that starts with no hex digit makes stoi throw.
std::string FromHex(std::string_view text) {
    const std::string digits = Strings::Replace(text, "\n", "");
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

}  // namespace

std::span<const FuzzTarget> FuzzTarget::All() {
    return targets;
}

const FuzzTarget* FuzzTarget::Find(std::string_view name) {
    const auto found = std::ranges::find(targets, name, &FuzzTarget::name);
    return found == targets.end() ? nullptr : &*found;
}

FuzzTarget::Inputs FuzzTarget::Seeds(Sandbox& sandbox) const {
    Inputs seeds = makeSeeds ? makeSeeds(sandbox) : Inputs();
    const auto checkout = std::filesystem::canonical(Application::AssetsFolder()).parent_path();
    // Throws when the folder is missing, so a target needs one even if it makes its own seeds.
    for (const auto& entry : std::filesystem::directory_iterator(checkout / "tests/fuzz/corpus" / name)) {
        const std::filesystem::path& file = entry.path();
        const std::string text = Files::Read(file).value();
        // The key is the name without its extension, so a file replaces a made seed of the same
        // name.
        seeds[file.stem()] = file.extension() == ".hex" ? FromHex(text) : text;
    }
    return seeds;
}

void FuzzTarget::Run(Sandbox& sandbox, std::string_view input) const {
    sandbox.uncaught.reset();
    feed(sandbox, input);
    sandbox.ClearScene();
    // Checked after ClearScene, so that what goes wrong during teardown counts as well.
    if (sandbox.uncaught) throw std::runtime_error(*sandbox.uncaught);
}

std::string Fuzz::Resealed(std::string_view secured) {
    constexpr std::size_t digestLength = 32;
    // Too short to hold a digest, so it is passed on unchanged. From 40 characters the first 8 are
    // kept and secured anew.
    if (secured.size() < digestLength) return std::string(secured);
    return Crypto::ConvertToSecuredText(secured.substr(0, secured.size() - digestLength));
}

void Fuzz::Expect(bool isKept, std::string_view promise) {
    if (!isKept) throw std::runtime_error("Broken promise: " + std::string(promise));
}

}  // namespace Brimo
