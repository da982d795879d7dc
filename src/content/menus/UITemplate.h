#pragma once

namespace Brimo {

class RectTransform;
class UI;

/// What the parts of "Prefabs/UI" are built into. Its layers each fill the screen; later ones lie on top.
struct UILayers {
    UI& ui;
    /// The buttons and counters round the map.
    RectTransform& menuHud;
    RectTransform& runHud;
    /// Every window, the run's too. One that opens over another must be added after it.
    RectTransform& windows;
};

/// Registers "Prefabs/UI" and the templates that it instantiates.
void RegisterMenuContent();

}  // namespace Brimo
