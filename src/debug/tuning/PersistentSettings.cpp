/*
 * Keeps one shared set of tuning values and moves it to and from the preferences, field by field
 * through tuningFields. A marker key tells whether values were stored before; without it the
 * preferences are wiped and preset 0 is stored. Values changed in memory last only once
 * SaveSettings is called.
 */
#include "debug/tuning/PersistentSettings.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "foundation/storage/UserPrefs.h"

namespace Brimo {

constinit PersistentSettings PersistentSettings::instance;

namespace {

constexpr const char* ranOnceKey = "RanOnceV2";
const StaticReset reset(PersistentSettings::instance);

}  // namespace

void PersistentSettings::Init() {
    instance = {};
    instance.LoadSettings();
}

void PersistentSettings::LoadSettings() {
    if (UserPrefs::HasKey(ranOnceKey)) {
        // A key missing although the marker exists asks for the fallback -1, not for the preset's
        // value.
        for (const TuningField& field : tuningFields)
            this->*field.value = UserPrefs::GetFloat(field.key, -1.0f);
        return;
    }
    UserPrefs::DeleteAll();
    UserPrefs::SetFloat(ranOnceKey, 1.0f);
    LoadPresetValues(0);
    SaveSettings();
}

void PersistentSettings::LoadPresetValues(int version) {
    Log::Info("Load Settings {}", version);
    // There are six presets, so 0 to 5 pass.
    if (version < 0 || version >= std::ssize(presets)) return Log::Warning("There is no preset {}", version);
    *this = {presets[version]};
}

void PersistentSettings::SaveSettings() const {
    for (const TuningField& field : tuningFields) UserPrefs::SetFloat(field.key, this->*field.value);
}

}  // namespace Brimo
