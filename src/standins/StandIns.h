#pragma once

#include <memory>

#include "standins/AnalyticsSink.h"

namespace Brimo {

/// Plugs in the desktop's store, ads and analytics, and gives the last for reading.
std::shared_ptr<AnalyticsSink> InstallStandIns();

}  // namespace Brimo
