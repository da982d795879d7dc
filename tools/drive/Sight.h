#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Brimo {

/// What a player would see on the screen. An object is named by a path of names, each of which lies anywhere
/// under the one before: "PauseScreen/Restart". A control of the immediate-mode GUI goes by its text.
namespace Sight {

/// Whether a tap would reach an object, where that would be, and why not.
struct Aim {
    Vec2 point;
    std::string obstacle;  ///< Empty when it can be tapped.
};

/// The active objects that a path names.
std::vector<Ref<GameObject>> FindAll(std::string_view path);
/// Active, and not faded in the least.
bool IsShown(const GameObject& object);
bool IsShown(std::string_view path);
/// Whether a label that is drawn, under `path` if there is one, contains `text` once its markup is gone.
bool ShowsText(std::string_view text, std::string_view path = {});

/// At the object itself or, if it has none, at the first control under it.
Aim AimAt(const GameObject& object);
Aim AimAt(std::string_view path);
/// The controls that a tap would reach now.
std::vector<Ref<GameObject>> TappableControls();

/// From the canvas down.
std::string PathOf(const GameObject& object);
/// The controls and texts on the screen, a line each.
std::string Describe();

}  // namespace Sight

}  // namespace Brimo
