#pragma once

namespace Brimo {

/// The publisher's five views under "Kelvor/", and the panel of the desktop stand-ins.
void RegisterServicesContent();

}  // namespace Brimo
