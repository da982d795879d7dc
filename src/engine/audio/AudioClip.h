#pragma once

#include <cstdint>
#include <span>

#include "engine/assets/Blob.h"
#include "engine/core/Asset.h"

namespace Brimo {

/// A recorded sound. Once it has been played it must not change: the mixer reads it on its own thread. Loaded
/// from a bundle, its samples stay in the file and are read from there as they are played.
class AudioClip : public Asset {
public:
    int frequency = 48000;  ///< Sample frames a second.
    int channels = 1;       ///< 1 or 2.

    /// Interleaved.
    void SetSamples(std::span<const std::int16_t> interleaved);
    std::size_t SampleCount() const { return samples.View().size() / sizeof(std::int16_t); }
    /// Throws for an index beyond the end.
    std::int16_t Sample(std::size_t index) const;
    int FrameCount() const { return static_cast<int>(SampleCount()) / channels; }
    float Seconds() const { return static_cast<float>(FrameCount()) / static_cast<float>(frequency); }

    /// Gives back the memory of what has been read. The samples stay valid.
    void PageOut() const { samples.PageOut(); }

    void DescribeFields(Fields& fields) override;
    void OnFieldsLoaded() override;

private:
    Blob samples;
};

}  // namespace Brimo
