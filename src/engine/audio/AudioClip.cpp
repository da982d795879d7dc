/*
 * Stores 16-bit samples as raw bytes in a blob and reads them back one at a time, so they can also
 * lie in a mapped file.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>

#include "engine/core/DataError.h"
#include "engine/core/Fields.h"

namespace Brimo {

void AudioClip::SetSamples(std::span<const std::int16_t> interleaved) {
    const auto bytes = std::as_bytes(interleaved);
    std::vector<std::uint8_t> copy(bytes.size());
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    samples = Blob(std::move(copy));
}

std::int16_t AudioClip::Sample(std::size_t index) const {
    if (index >= SampleCount()) throw std::out_of_range("no such sample in clip " + name);
    // A mapped file keeps no alignment.
    std::int16_t sample;
    std::memcpy(&sample, &samples.View()[index * sizeof(sample)], sizeof(sample));
    return sample;
}

void AudioClip::DescribeFields(Fields& fields) {
    fields("frequency", frequency);
    fields("channels", channels);
    fields("samples", samples);
}

void AudioClip::OnFieldsLoaded() {
    // FrameCount divides by the channels and Seconds by the frequency, so neither may be zero.
    if (frequency <= 0 || channels < 1 || channels > 2)
        throw DataError("a sound needs a positive sample rate and one or two channels");
    // SampleCount rounds down and would silently drop an odd last byte.
    if (samples.View().size() % sizeof(std::int16_t) != 0) throw DataError("a sound ends in half a sample");
}

}  // namespace Brimo
