#pragma once

#include "content/menus/UITemplate.h"

namespace Brimo {

/// The account, its conflicts, the sign-in help and the consent windows. They can open over any other.
void BuildAccountWindows(const UILayers& layers);

}  // namespace Brimo
