#pragma once

namespace Brimo {

class UI;
struct UILayers;

/// The parts of "Prefabs/UI" that belong to the map: the map itself, what stands round it, and its windows.
void BuildMapScreen(UI& ui);
void BuildMenuHud(const UILayers& layers);
void BuildLevelWindows(const UILayers& layers);
void BuildSphereWindow(const UILayers& layers);
void BuildOldSphereWindow(const UILayers& layers);

/// The art and templates that those need.
void RegisterMapContent();
void RegisterLevelWindows();
void RegisterSphereCard();

}  // namespace Brimo
