#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/Files.h"

/// Text files by folder and name. Nothing here throws.
namespace Brimo::FileHandler {

/// Creates the folder if need be. A failure leaves the old file whole.
[[nodiscard]] inline bool SaveFile(const std::filesystem::path& filePath, const std::string& fileName,
                                   std::string_view content) {
    return Files::Write(filePath / fileName, content);
}

inline std::optional<std::string> LoadFile(const std::filesystem::path& filePath,
                                           const std::string& fileName) {
    return Files::Read(filePath / fileName);
}

/// True only if the file was there and is gone.
inline bool DeleteFile(const std::filesystem::path& filePath, const std::string& fileName) {
    return Files::Remove(filePath / fileName);
}

/// Empties a folder, following no links. False for a missing one.
inline bool ClearFolder(const std::filesystem::path& folderPath) {
    return Files::ClearFolder(folderPath);
}

}  // namespace Brimo::FileHandler
