#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace Brimo {

inline constexpr int helpPageCount = 4;
/// In canvas units.
inline constexpr Vec2 helpPictureSize{880.0f, 360.0f};

/// The illustration of a page of the gameplay help: pushing, steering, gates and rewards.
std::shared_ptr<Sprite> HelpSprite(int page);

void RegisterHelpArt();

}  // namespace Brimo
