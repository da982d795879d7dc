/*
 * Gives typed access to Preferences, which holds the values. Strings, ints and floats pass
 * straight through, while bools travel as ints, and dates, vectors and records as text. A setter
 * and its getter therefore have to agree on the encoding. Setters do not flush: Save does that.
 */
#include "foundation/storage/UserPrefs.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"

namespace Brimo::UserPrefs {
namespace {

const StaticReset reset(isNewVersion, isNewInstall, previousAppVersion);

const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

void Init() {
    isNewVersion = false;
    isNewInstall = false;
    previousAppVersion.clear();
    SetString(versionPPKey, Application::Version());
    Log::Info("Application.version: {} isNewInstall: {} isNewVersion: {} previousAppVersion: {}",
              Application::Version(), FlagText(isNewInstall), FlagText(isNewVersion), previousAppVersion);
}

bool WasLost() {
    return Preferences::WasLost();
}
bool HasKey(const std::string& key) {
    return Preferences::HasKey(key);
}
bool IsUnreadable(const std::string& key) {
    return Preferences::IsUnreadable(key);
}
std::string GetString(const std::string& key, const std::string& defaultValue) {
    return Preferences::GetString(key, defaultValue);
}
void SetString(const std::string& key, std::string value) {
    Preferences::SetString(key, std::move(value));
}
int GetInt(const std::string& key, int defaultValue) {
    return Preferences::GetInt(key, defaultValue);
}
void SetInt(const std::string& key, int value) {
    Preferences::SetInt(key, value);
}
float GetFloat(const std::string& key, float defaultValue) {
    return Preferences::GetFloat(key, defaultValue);
}
void SetFloat(const std::string& key, float value) {
    Preferences::SetFloat(key, value);
}
bool GetBool(const std::string& key, bool defaultValue) {
    // The default turns into 0 or 1 on the way in, and a stored value other than 0 reads as true.
    return GetInt(key, defaultValue) != 0;
}
void SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}
DateTime GetDate(const std::string& key, DateTime defaultValue) {
    // Text that does not parse as a date gives the default, just as an absent key does.
    return DateTime::Parse(GetString(key)).value_or(defaultValue);
}
void SetDate(const std::string& key, DateTime value) {
    SetString(key, value.ToString());
}

Vec3 GetVector3(const std::string& key, Vec3 defaultValue) {
    const std::string text = GetString(key);
    const auto parts = Strings::Split(text, '|');
    // Exactly three parts are needed: "1|2" gives the default.
    if (parts.size() != 3) return defaultValue;
    Vec3 vector;
    for (int axis = 0; axis < 3; ++axis) {
        const std::optional<float> number = Strings::ParseFloat(parts[axis]);
        // One bad number rejects the whole vector, so stored axes are never mixed with default
        // ones. NaN parses as a number and needs its own check.
        if (!number || std::isnan(*number)) return defaultValue;
        vector[axis] = *number;
    }
    return vector;
}

void SetVector3(const std::string& key, Vec3 value) {
    // (1, 2.5, -3) is stored as "1|2.5|-3", the form that GetVector3 splits at the bars.
    SetString(key, fmt::format("{0}|{1}|{2}", value.x, value.y, value.z));
}

bool LoadFields(const std::string& key, const Fields& fields) {
    if (!HasKey(key)) return false;
    // The fields refer to the caller's own members, so parsing writes straight into the record.
    // This copy is taken first because damaged text may fail after some members have been
    // overwritten.
    const std::string before = Json::FieldsToText(fields, Json::Layout::Compact);
    try {
        Json::FieldsFromText(GetString(key), fields, Json::Dialect::Record);
        return true;
    } catch (const DataError& error) {
        Log::Warning("The stored record \"{}\" is damaged and is ignored: {}", key, error.what());
        // Writes the copy back over whatever the failed parse had changed. An exception other than
        // DataError skips this and reaches the caller.
        Json::FieldsFromText(before, fields, Json::Dialect::Record);
        return false;
    }
}

bool Save() {
    return Preferences::Save();
}
void DeleteAll() {
    Preferences::DeleteAll();
}
void DeleteKey(const std::string& key) {
    Preferences::DeleteKey(key);
}

}  // namespace Brimo::UserPrefs
