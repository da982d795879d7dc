#pragma once

namespace Brimo {

void RegisterEconomyContent();

}  // namespace Brimo
