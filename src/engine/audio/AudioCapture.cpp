/*
 * Renders sound into memory in step with the game's frames and writes it out as a WAV file.
 */
#include "engine/audio/AudioCapture.h"

#include "engine/assets/Bytes.h"
#include "engine/audio/Audio.h"
#include "engine/core/Math.h"
#include "engine/platform/Files.h"

namespace Brimo {

bool AudioCapture::WriteWav(const std::filesystem::path& file) const {
    constexpr std::uint16_t integerFormat = 1;
    constexpr std::uint16_t frameBytes = Audio::outputChannels * sizeof(std::int16_t);

    ByteWriter format;
    format.Write(integerFormat);
    format.Write<std::uint16_t>(Audio::outputChannels);
    format.Write<std::uint32_t>(Audio::outputSampleRate);
    format.Write<std::uint32_t>(Audio::outputSampleRate * frameBytes);
    format.Write(frameBytes);
    format.Write<std::uint16_t>(16);

    ByteWriter data;
    for (const float sample : samples)
        data.Write(static_cast<std::int16_t>(Math::RoundToInt(sample * INT16_MAX)));

    ByteWriter chunks{"WAVEfmt "};
    // WriteText puts a 32-bit length in front of the bytes, which is just how a RIFF chunk gives
    // its size.
    chunks.WriteText(format.bytes);
    chunks.bytes += "data";
    chunks.WriteText(data.bytes);

    ByteWriter wav{"RIFF"};
    wav.WriteText(chunks.bytes);
    return Files::Write(file, wav.bytes, Files::Access::Everyone);
}

void AudioCapture::OnFrameEnded(float seconds) {
    framesOwed += static_cast<double>(seconds) * Audio::outputSampleRate;
    // Only whole sample frames are rendered and the fraction is carried over: 0.0101 seconds owe
    // 484.8, so 484 are made now and 0.8 waits for the next call.
    const auto frames = static_cast<std::size_t>(framesOwed);
    framesOwed -= static_cast<double>(frames);
    const std::size_t count = frames * Audio::outputChannels;
    samples.resize(samples.size() + count);
    Render(std::span(samples).last(count));
}

}  // namespace Brimo
