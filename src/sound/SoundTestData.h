#pragma once

#include <vector>

#include "engine/core/Fields.h"

namespace Brimo {

/// A sphere's changes of speed, frame by frame, for tuning the acceleration sound.
struct SoundTestData {
    std::vector<float> accelerationSamplesList;

    void DescribeFields(Fields& fields) { fields("accelerationSamplesList", accelerationSamplesList); }
};

}  // namespace Brimo
