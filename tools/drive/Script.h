#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "drive/Chauffeur.h"
#include "drive/Playthrough.h"

namespace Brimo {

/// A text file of commands, one a line, that plays the game. docs/architecture.md lists them.
class Script {
public:
    /// Throws `DriveFailure`, naming file and line, for anything that is no command.
    explicit Script(const std::filesystem::path& file) { Read(file, 0); }

    /// Throws `DriveFailure`, naming file and line, at the first command that fails.
    void Run(Playthrough& game) const;

    /// The words of a line, the command's name first.
    struct Line {
        std::string place;
        std::vector<std::string> words;

        std::string Word(std::size_t index, std::string fallback = {}) const;
        double Number(std::size_t index, double fallback = 0.0) const;
        int Integer(std::size_t index) const { return Math::TruncateToInt(Number(index)); }
    };

private:
    void Read(const std::filesystem::path& file, int depth);

    std::vector<Line> lines;
};

}  // namespace Brimo
