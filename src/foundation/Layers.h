/*
 * Derives layer indices and masks at compile time from one table of names. A layer's index is its
 * place in that table; NameToLayer looks it up for each constant, and MaskOf joins the constants
 * into masks. Moving a name therefore changes its constant and the masks that use it, without any
 * other edit here.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/GameObject.h"

/// The layers of physics and rendering, and the masks built from them.
namespace Brimo::Layers {

/// By index.
inline constexpr std::array<std::string_view, 12> names{
    "Default",     "Obstacle",         "Terrain Static", "Terrain Dynamic", "Enemy",         "UI",
    "DuravOdadid", "DuravOdadidGhost", "UI3D",           "UI_Map",          "UI_Background", "UI3DINGAME"};

/// -1 for an unknown name.
constexpr int NameToLayer(std::string_view name) {
    // The match is exact, blanks included: "Terrain Static" gives 2, "TerrainStatic" gives -1.
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// Needs at least one layer, since a fold over | has no value for an empty pack.
template <class... Indices>
constexpr LayerMask MaskOf(Indices... layers) {
    return (MaskOfLayer(layers) | ...);
}

inline constexpr int Default = NameToLayer("Default");
inline constexpr int Obstacle = NameToLayer("Obstacle");
inline constexpr int TerrainStatic = NameToLayer("Terrain Static");
inline constexpr int TerrainDynamic = NameToLayer("Terrain Dynamic");
inline constexpr int Enemy = NameToLayer("Enemy");
inline constexpr int DuravOdadid = NameToLayer("DuravOdadid");  ///< The player's sphere.
inline constexpr int DuravOdadidGhost = NameToLayer("DuravOdadidGhost");
inline constexpr int UI3D = NameToLayer("UI3D");
inline constexpr int UI = NameToLayer("UI");
inline constexpr int UIMap = NameToLayer("UI_Map");
inline constexpr int UIBackground = NameToLayer("UI_Background");
inline constexpr int UI3DGame = NameToLayer("UI3DINGAME");

inline constexpr LayerMask Ground = MaskOf(Obstacle, TerrainStatic, TerrainDynamic);
inline constexpr LayerMask MovingObjects = MaskOf(TerrainDynamic);
inline constexpr LayerMask UI_ONLY = MaskOf(UI);
inline constexpr LayerMask UI_AND_UI3D = MaskOf(UI, UI3D);
// Leaves out the ghost sphere and all the UI layers.
inline constexpr LayerMask LightCullingMask = Ground | MaskOf(Default, Enemy, DuravOdadid);

}  // namespace Brimo::Layers
