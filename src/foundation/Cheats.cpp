/*
 * Hands the cheat flag to a StaticReset object built at program start.
 */
#include "foundation/Cheats.h"

#include "engine/core/StaticReset.h"

namespace Brimo {
namespace {
const StaticReset reset(Cheats::cheatingUsed);
}
}  // namespace Brimo
