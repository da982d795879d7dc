/*
 * Keeps one record in memory and in the preferences: the player's draw and the segment chosen by
 * it. `Init` needs the preferences to be set up, since it reads their install and version flags.
 * It draws again only when one of them is set, and otherwise keeps what it loaded.
 */
#include "foundation/session/ABTesting.h"

#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "foundation/storage/UserPrefs.h"

namespace Brimo::ABTesting {
namespace {

constexpr const char* storeKey = "ABTestingData";
constexpr ABTestSegments runningTest[]{ABTestSegments::v1_0_0_AllUsers};
/// Tells an override from every real draw.
constexpr int overriddenDraw = 666;

PersistentData persistentData;
const StaticReset reset(persistentData);

}  // namespace

void PersistentData::Save() const {
    UserPrefs::SaveRecord(storeKey, *this);
}

void PersistentData::DescribeFields(Fields& fields) {
    fields("ABtestSegmentValue", ABtestSegmentValue);
    fields("CurrentABTestSegment", CurrentABTestSegment);
}

void Init() {
    persistentData = {};
    UserPrefs::LoadRecord(storeKey, persistentData);
    if (!UserPrefs::isNewInstall && !UserPrefs::isNewVersion) return;
    SetRandomSegment(runningTest, persistentData.CurrentABTestSegment, persistentData.ABtestSegmentValue);
    persistentData.Save();
}

ABTestSegments CurrentABTestSegment() {
    return persistentData.CurrentABTestSegment;
}

int ABtestSegmentValue() {
    return persistentData.ABtestSegmentValue;
}

void SetRandomSegment(std::span<const ABTestSegments> options, ABTestSegments& segment, int& segmentValue) {
    if (options.empty()) return;
    const int count = static_cast<int>(options.size());
    segmentValue = Random::Shared().Range(0, 100);
    // With 3 options a share is about 33.3, so a draw of 50 gives 1.5 and picks index 1. The clamp
    // keeps a rounding error in the division from reaching past the last option.
    const float share = 100.0f / static_cast<float>(count);
    segment = options[Math::Clamp(Math::FloorToInt(static_cast<float>(segmentValue) / share), 0, count - 1)];
}

void Debug_SetCurrentABTestSegment(ABTestSegments segment) {
    persistentData = {overriddenDraw, segment};
    persistentData.Save();
}

}  // namespace Brimo::ABTesting
