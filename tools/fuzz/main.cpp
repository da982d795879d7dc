// brimo-fuzz --target=NAME [libFuzzer's options] FOLDER...
// The target's seeds are written into the first folder, where libFuzzer also keeps what it discovers.

#include <cctype>
#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "fuzz/targets/FuzzTarget.h"

// libFuzzer provides this function; the custom mutator below falls back on it for ordinary changes
// to the bytes.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace Brimo;

// The two dashes matter: libFuzzer ignores options that begin so, which leaves this one to
// LLVMFuzzerInitialize.
constexpr std::string_view targetOption = "--target=";

/// Changing a text byte by byte hardly ever makes one of these.
constexpr std::array awkwardNumbers{"0",
                                    "-1",
                                    "1",
                                    "2",
                                    "3",
                                    "5",
                                    "49",
                                    "255",
                                    "360",
                                    "1000",
                                    "-1000",
                                    "1000000",
                                    "2147483647",
                                    "-2147483648",
                                    "9223372036854775807",
                                    "-9223372036854775808",
                                    "0.5",
                                    "0.001",
                                    "1e-30",
                                    "1e9",
                                    "3e38",
                                    "-3e38",
                                    "1e300"};

// Set by LLVMFuzzerInitialize, which libFuzzer calls before the other hooks. It exits without a
// target, so they use the pointer unchecked.
const FuzzTarget* target = nullptr;

bool IsDigit(char character) {
    // The cast is needed because isdigit is undefined for negative values, and a byte above 127 is
    // one where char is signed.
    return std::isdigit(static_cast<unsigned char>(character)) != 0;
}

// A number counts only after one of the separators. In "x=12,-3" the starts are 2 and 5, and
// picking the first may give "x=1e9,-3". The scan begins at 1 because it looks at the character
// before, so a number at the very front is left alone.
void ReplaceSomeNumber(std::string& text, Random& random) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if ((IsDigit(text[i]) || text[i] == '-') &&
            std::string_view(" :,[#|=").find(text[i - 1]) != text.npos)
            starts.push_back(i);
    }
    if (starts.empty()) return;
    // Relies on Range leaving out its upper bound and on the list not being empty, hence the
    // return above.
    const auto pick = [&](const auto& list) { return list[random.Range(0, static_cast<int>(list.size()))]; };
    const std::size_t start = pick(starts);
    // If the number reaches the end of the text, the search gives npos; the count is then too
    // large and replace cuts it to what is left.
    text.replace(start, text.find_first_not_of("0123456789.-e", start) - start, pick(awkwardNumbers));
}

/// Made on first use, after the game's own statics, so that it ends before them.
Sandbox& TheSandbox() {
    static Sandbox sandbox;
    return sandbox;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    std::filesystem::path folder;
    for (const std::string_view argument : std::span(*argv, *argc).subspan(1)) {
        // Of several targets the last one counts, of several folders the first that exists.
        if (argument.starts_with(targetOption))
            target = FuzzTarget::Find(argument.substr(targetOption.size()));
        if (folder.empty() && std::filesystem::is_directory(argument)) folder = argument;
    }
    if (!target) {
        fmt::print(stderr, "Give --target= one of:\n");
        for (const FuzzTarget& each : FuzzTarget::All()) fmt::print(stderr, "  {}\n", each.name);
        std::exit(2);
    }
    if (folder.empty()) return 0;
    // libFuzzer reads its folders after this hook, so the seeds already take part in this run.
    for (const auto& [name, input] : target->Seeds(TheSandbox())) {
        if (!Files::Write(folder / name, input)) std::exit(1);
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    // All choices come from libFuzzer's seed, so the same seed and input give the same number
    // change.
    Random random(seed);
    if (!target->isText || random.Range(0, 2) == 0) return LLVMFuzzerMutate(data, size, maxSize);
    std::string text(data, data + size);
    ReplaceSomeNumber(text, random);
    // The buffer holds maxSize bytes. A text that grew beyond that is cut, and the number of bytes
    // copied is the new size.
    return text.copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One sandbox serves all inputs, so whatever a target leaves in it is there for the next. The
    // bytes are passed with their length and have no terminating zero.
    target->Run(TheSandbox(), {reinterpret_cast<const char*>(data), size});
    return 0;
}
