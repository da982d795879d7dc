#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// The look of the interface: dark slanted panels, white type, green for the next action, gold for rewards.
namespace Brimo::Theme {

/// In canvas units. The height holds on every screen; the width runs from 1000 (4:3) to 1780 (21:9).
inline constexpr Vec2 canvasSize{1334.0f, 750.0f};
inline constexpr float narrowestWidth = 1000.0f;
inline constexpr float screenMargin = 24.0f;
inline constexpr float gap = 12.0f;
/// How far a slanted side leans for each unit of its height.
inline constexpr float slant = 0.3f;

inline constexpr Color panel = Color::Hex(0x181b26);
inline constexpr Color panelTop = Color::Hex(0x262d42);
/// A row, a tile or a field that lies on a panel.
inline constexpr Color raised = Color::Hex(0x343d58);
/// A track or a well that is sunk into one.
inline constexpr Color sunken = Color::Hex(0x0d0f17);
inline constexpr Color line = Color::Hex(0x66739a);
/// Behind type that stands over the world.
inline constexpr Color scrim = panel.WithAlpha(0.78f);
inline constexpr Color shadow = Color::Hex(0x05070d, 0.7f);

inline constexpr Color text = Colors::white;
inline constexpr Color textMuted = Color::Hex(0xa9b3cf);
inline constexpr Color textOnLight = panel;

/// The first three are the colours of the primary, default and disabled buttons.
inline constexpr Color accent = Color::Hex(0x00c619);
inline constexpr Color action = Color::Hex(0xfa4610);
inline constexpr Color disabled = Color::Hex(0xb8b8b8);
/// What is selected, or the player's own.
inline constexpr Color highlight = Color::Hex(0x2cb5ff);
inline constexpr Color warning = Color::Hex(0xff4d4d);
inline constexpr Color gold = Color::Hex(0xffc629);
inline constexpr Color goldLight = Color::Hex(0xffe98a);
inline constexpr Color goldDark = Color::Hex(0xe08a00);

inline constexpr float hugeSize = 96.0f;
inline constexpr float titleSize = 40.0f;
inline constexpr float headingSize = 32.0f;
inline constexpr float bodySize = 26.0f;
inline constexpr float smallSize = 20.0f;

/// Resource paths. Titles and buttons are bold and lean with the panels, figures are bold, the rest plain.
inline constexpr const char* titleFont = "Fonts/BITSUMIS SDF";
inline constexpr const char* numberFont = "Fonts/Bitstream";
inline constexpr const char* bodyFont = "Fonts/Archivo";

}  // namespace Brimo::Theme
