#pragma once

namespace Brimo {

enum class CollectableTypes { dummy, coin, energy };

}  // namespace Brimo
