#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "level/files/AuthoredLevel.h"

/// Reads the level files that docs/levels.md describes. It works in a running game too.
namespace Brimo::LevelFile {

/// assets/levels/NNN.json.
std::filesystem::path PathOf(int levelID);

/// Builds the items under a new "LEVEL", refreshed and with their materials, and shows its environment.
/// Throws `DataError` with the item's key and the reason, and then leaves nothing in the scene.
AuthoredLevel Build(std::string_view text);
/// The same from a file, which its errors name.
AuthoredLevel Load(const std::filesystem::path& file);
/// A level that a run can race, as the bake and the playtest take it: loaded, and its course checked
/// (`CheckCourse`). Throws `DataError` as `Load` does, and then leaves nothing in the scene.
AuthoredLevel LoadPlayable(const std::filesystem::path& file);
/// The text of a level file. Throws `DataError` for a file that cannot be read, or that is larger than any
/// level needs, before reading it.
std::string Read(const std::filesystem::path& file);

}  // namespace Brimo::LevelFile
