#pragma once

namespace Brimo {

/// A Hornet that hops round a circle and feeds the speed and force instruments, lines to draw with the
/// mouse, items to show and hide, and the screenshot tool.
void BuildVisualScene();

}  // namespace Brimo
