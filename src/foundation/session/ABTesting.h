#pragma once

#include <span>

namespace Brimo {

class Fields;

enum class ABTestSegments { NotSegmented, v1_0_0_AllUsers };

/// The player's A/B test segment, drawn once for each version and kept in the preferences.
namespace ABTesting {

struct PersistentData {
    int ABtestSegmentValue = 0;  ///< The draw, 0..99, that chose the segment.
    ABTestSegments CurrentABTestSegment = ABTestSegments::NotSegmented;

    void Save() const;
    void DescribeFields(Fields& fields);
};

void Init();
ABTestSegments CurrentABTestSegment();
int ABtestSegmentValue();
/// Picks one of `options` with equal chances. With none, nothing changes.
void SetRandomSegment(std::span<const ABTestSegments> options, ABTestSegments& segment, int& segmentValue);
void Debug_SetCurrentABTestSegment(ABTestSegments segment);

}  // namespace ABTesting
}  // namespace Brimo
