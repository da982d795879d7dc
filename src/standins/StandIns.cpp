/*
 * Replaces the set of platform services in one assignment, with a single sink in all three
 * analytics slots, so that the caller can read everything reported to them in one place.
 */
#include "standins/StandIns.h"

#include "services/PlatformServices.h"
#include "standins/PlaceholderAds.h"
#include "standins/TestStore.h"

namespace Brimo {

std::shared_ptr<AnalyticsSink> InstallStandIns() {
    const auto sink = std::make_shared<AnalyticsSink>();
    PlatformServices::Get() = {.store = std::make_shared<TestStore>(),
                               .adBridge = std::make_shared<PlaceholderAds>(),
                               .umeng = sink,
                               .gameAnalytics = sink,
                               .adjust = sink};
    return sink;
}

}  // namespace Brimo
