#pragma once

#include "content/menus/UITemplate.h"

namespace Brimo {

/// The gameplay help, and the invitations to write and to rate.
void BuildHelpWindows(const UILayers& layers);

}  // namespace Brimo
