#pragma once

namespace Brimo {

/// The session manager's template, and the housekeeping components that bundles may hold.
void RegisterShellContent();

}  // namespace Brimo
