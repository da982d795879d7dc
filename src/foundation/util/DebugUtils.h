#pragma once

#include <filesystem>
#include <string>

namespace Brimo::DebugUtils {

/// The tree of folders and files under `path` with their sizes, one a line. Links are not followed.
std::string ListDirectory(const std::filesystem::path& path);

}  // namespace Brimo::DebugUtils
