#pragma once

#include <string>

#include "economy/IAPProductType.h"

namespace Brimo {

/// "$2.99", or "2.99 CHF" for a currency without a known symbol. Until the store is ready, the built-in
/// price.
std::string GetStorePriceText(IAPProductType product);

}  // namespace Brimo
