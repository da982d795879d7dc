#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Asset.h"

namespace Brimo {

/// A recorded sound. Once it has been played it must not change: the mixer reads it on its own thread.
class AudioClip : public Asset {
public:
    int frequency = 48000;              ///< Sample frames a second.
    int channels = 1;                   ///< 1 or 2.
    std::vector<std::int16_t> samples;  ///< Interleaved.

    int FrameCount() const { return static_cast<int>(samples.size()) / channels; }
    float Seconds() const { return static_cast<float>(FrameCount()) / static_cast<float>(frequency); }

    void DescribeFields(Fields& fields) override;
    void OnFieldsLoaded() override;
};

}  // namespace Brimo
