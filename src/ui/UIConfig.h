#pragma once

#include "engine/core/Color.h"

namespace Brimo::UIConfig {

/// The colour of a price, by whether the player can pay it.
namespace PriceColors {
inline constexpr Color notEnoughCurency = Colors::red;
inline constexpr Color enoughCurency = Colors::white;
}  // namespace PriceColors

}  // namespace Brimo::UIConfig
