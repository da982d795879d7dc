#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace Brimo {

/// Plain shapes, white unless it says otherwise, to be tinted.
enum class UIShape {
    Circle,
    Ring,
    ThinRing,
    Hexagon,  ///< A corner points up.
    Glow,
    Panel,    ///< Sliced: slanted sides, which lean by the theme's slant at a height of 64.
    Rounded,  ///< Sliced: corners with a radius of 12.
    Frame,    ///< Sliced: the outline of `Rounded`.
    Fade,     ///< Opaque at the left, clear at the right.
    Window,   ///< The dark background of a window.
};

/// The resource "Sprites/ui/<its name in lower case>".
std::shared_ptr<Sprite> ShapeSprite(UIShape shape);

/// Fonts, icons, shapes and the materials of the angled graphics.
void RegisterUIArt();

}  // namespace Brimo
