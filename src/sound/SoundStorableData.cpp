/*
 * Stores both volumes as a single preferences record, and writes it only after a change has been
 * marked.
 */
#include "sound/SoundStorableData.h"

#include "foundation/storage/UserPrefs.h"

namespace Brimo {
namespace {

constexpr const char* preferenceKey = "StoredSoundData";

}  // namespace

void SoundStorableData::Save() {
    if (std::exchange(someValueChanged, false)) UserPrefs::SaveRecord(preferenceKey, *this);
}

void SoundStorableData::Load() {
    // A failed load leaves the mark as it was, so a pending change can still be saved.
    if (UserPrefs::LoadRecord(preferenceKey, *this)) someValueChanged = false;
}

void SoundStorableData::DescribeFields(Fields& fields) {
    fields("musicVolume", musicVolume);
    fields("soundVolume", soundVolume);
}

}  // namespace Brimo
