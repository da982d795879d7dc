#pragma once

#include <filesystem>
#include <string>

#include "level/files/LevelBaker.h"

namespace Brimo {

class Engine;

/// Shows a designer what a bake has made.
namespace LevelPreview {

/// The length and the extent of the main course.
std::string Describe(const LevelBaker::Baked& baked);
/// Loads the bundle as the game does, and writes `stem` + "_top.png", "_view.png" and "_chase.png", a sheet
/// of frames along the course. Throws when it cannot.
void Draw(const LevelBaker::Baked& baked, Engine& engine, const std::filesystem::path& stem);

}  // namespace LevelPreview
}  // namespace Brimo
