#pragma once

namespace Brimo {

class GameUI;
class LevelFinishWindowNew;
struct UILayers;

/// The HUD and all the windows of a run, with the two like them that the map opens: the settings, and the
/// skip that is offered before a run.
void BuildRunInterface(const UILayers& layers);

// Its parts.
GameUI& BuildHud(const UILayers& layers);
LevelFinishWindowNew& BuildFinishWindow(const UILayers& layers);

}  // namespace Brimo
