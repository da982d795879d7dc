#pragma once

#include "content/menus/UITemplate.h"

namespace Brimo {

/// The two shortage windows, the coin shop and the offer of ad removal.
void BuildShopWindows(const UILayers& layers);

}  // namespace Brimo
