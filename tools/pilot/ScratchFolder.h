#pragma once

#include <filesystem>

namespace Brimo::Pilot {

/// A new temporary folder, which is removed with all that it holds.
struct ScratchFolder {
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::filesystem::path path;
};

}  // namespace Brimo::Pilot
