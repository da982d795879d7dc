/*
 * Writes the samples to a single binary file and reads them back. The file holds a signature, a
 * count and then the raw floats, an order that `SaveSoundTestData` and `Decode` must share.
 */
#include "debug/audio/PersistendSoundSampleSaver.h"

#include "engine/assets/Bytes.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace Brimo::PersistendSoundSampleSaver {
namespace {

// Changing this text makes files saved before count as another kind, and they then load as empty.
constexpr std::string_view signature = "SoundTestData 1";

std::filesystem::path File() {
    return Application::DataFolder() / "soundTestValues.dat";
}

// Gives back the whole record or throws, so a damaged file never yields part of its samples.
SoundTestData Decode(std::string_view bytes) {
    ByteReader reader(bytes);
    if (reader.ReadText() != signature) throw DataError("it is another kind of file");
    SoundTestData data{std::vector<float>(reader.ReadCount(sizeof(float)))};
    for (float& sample : data.accelerationSamplesList) {
        reader.ReadRaw(&sample, sizeof sample);
        // Also turns away infinities.
        if (!std::isfinite(sample)) throw DataError("a sample is not a number");
    }
    return data;
}

}  // namespace

void SaveSoundTestData(const SoundTestData& data) {
    ByteWriter writer;
    writer.WriteText(signature);
    writer.WriteCount(data.accelerationSamplesList.size());
    for (const float sample : data.accelerationSamplesList) writer.Write(sample);
    if (!Files::Write(File(), writer.bytes))
        Log::Error("Cannot write {}: {}", File().string(), Files::LastError());
}

SoundTestData LoadSoundTestData() {
    try {
        // Without a file this falls through to the empty result, with no warning.
        if (const std::optional<std::string> bytes = Files::Read(File())) return Decode(*bytes);
    } catch (const DataError& error) {
        Log::Warning("Cannot use {}: {}", File().string(), error.what());
    }
    return {};
}

}  // namespace Brimo::PersistendSoundSampleSaver
