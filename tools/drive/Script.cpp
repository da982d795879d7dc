/*
 * Turns a script file into a flat list of checked lines and plays them on a Playthrough. Reading
 * takes in an included file at the spot where it is named, and has Commands check other lines
 * before the game does anything. Running teaches one chauffeur from the pilot lines, then carries
 * out the lines in order and quits.
 */
#include "drive/Script.h"

#include "drive/Commands.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

namespace Brimo {
namespace {

// The first file has depth 0, so eight includes may nest. A file that includes itself ends in an
// error, not in endless recursion.
constexpr int deepestInclude = 8;

/// Blanks part words, except between double quotes. A word that starts with # begins a comment.
std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words;
    while (!(text = Strings::Trim(text)).empty() && !text.starts_with('#')) {
        // The bool counts as 0 or 1, so only an opening quote is dropped. `say "a b" c` gives say,
        // a b and c; an unclosed quote runs to the end of the line.
        const bool isQuoted = text.starts_with('"');
        text.remove_prefix(isQuoted);
        const std::size_t end = std::min(text.find(isQuoted ? '"' : ' '), text.size());
        words.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

template <class Action>
void At(const Script::Line& line, Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        // An error in an included file passes here once for each level, so the message names the
        // include lines from the outermost inwards.
        throw DriveFailure(fmt::format("{}: {}: {}", line.place, line.words[0], error.what()));
    }
}

}  // namespace

std::string Script::Line::Word(std::size_t index, std::string fallback) const {
    return index < words.size() ? words[index] : fallback;
}

double Script::Line::Number(std::size_t index, double fallback) const {
    if (index >= words.size()) return fallback;
    if (const auto number = Strings::ParseDouble(words[index]); number && std::isfinite(*number))
        return *number;
    throw DriveFailure(fmt::format("'{}' is not a number", words[index]));
}

void Script::Read(const std::filesystem::path& file, int depth) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text || depth > deepestInclude) throw DriveFailure("cannot read " + file.string());
    int number = 0;
    for (const std::string_view each : Strings::Split(*text, '\n')) {
        const Line line{fmt::format("{}:{}", file.filename().string(), ++number), WordsOf(each)};
        if (line.words.empty()) continue;
        At(line, [&] {
            if (line.words[0] == "include") return Read(file.parent_path() / line.Word(1), depth + 1);
            Commands::Check(line);
            lines.push_back(line);
        });
    }
}

void Script::Run(Playthrough& game) const {
    Chauffeur chauffeur;
    for (const Line& line : lines) {
        // Learned in a pass of their own, so the chauffeur knows about a pilot line at the bottom
        // before the first command runs.
        if (line.words[0] == "pilot") At(line, [&] { chauffeur.Learn(line.Integer(1)); });
    }
    for (const Line& line : lines) At(line, [&] { Commands::Run(line, game, chauffeur); });
    game.Quit();
}

}  // namespace Brimo
