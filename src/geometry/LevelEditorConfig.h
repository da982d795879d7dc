#pragma once

/// The fixed measures that all track is built to.
namespace Brimo::LevelEditorConfig {

inline constexpr float tPrecision = 1.0f / 8192.0f;  ///< The step in which a backbone is measured.
inline constexpr float lengthRezolution = 1.0f;      ///< Default largest spacing of nodes.
inline constexpr float widthRezolution = 1.0f;       ///< Default largest quad across a piece.
inline constexpr float terrainHeight = 0.4f;
inline constexpr float terrainMargin = 0.4f;
inline constexpr float terrainFadeLength = 1.0f;  ///< Over which margins and keel fade out at a free end.
inline constexpr float terrainCornerRadius = 1.0f;

}  // namespace Brimo::LevelEditorConfig
