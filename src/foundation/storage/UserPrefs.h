#pragma once

#include <string>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/platform/DateTime.h"

/// The game's typed view of the preferences. A getter gives the default for an absent or unreadable value.
namespace Brimo::UserPrefs {

inline constexpr const char* versionPPKey = "appVersion";

inline constinit bool isNewVersion = false;
inline constinit bool isNewInstall = false;
inline std::string previousAppVersion;

/// Records the running version.
void Init();

/// The stored file was there, but damaged, and nothing whole stood in for it: every key is gone.
bool WasLost();
bool HasKey(const std::string& key);
/// The key's entry was there, of a type that the store does not hold, and reads as absent.
bool IsUnreadable(const std::string& key);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetString(const std::string& key, std::string value);
int GetInt(const std::string& key, int defaultValue = 0);
void SetInt(const std::string& key, int value);
float GetFloat(const std::string& key, float defaultValue = 0.0f);
void SetFloat(const std::string& key, float value);
bool GetBool(const std::string& key, bool defaultValue = false);
void SetBool(const std::string& key, bool value);
DateTime GetDate(const std::string& key, DateTime defaultValue);
void SetDate(const std::string& key, DateTime value);
Vec3 GetVector3(const std::string& key, Vec3 defaultValue);
void SetVector3(const std::string& key, Vec3 value);

bool LoadFields(const std::string& key, const Fields& fields);

/// Overwrites the members of `record` that the JSON under `key` names. False, with the record as it was,
/// when the key is absent; also, with a warning logged, when the text is damaged.
template <Describable T>
bool LoadRecord(const std::string& key, T& record) {
    return LoadFields(key, Fields::Of(record));
}
template <Describable T>
void SaveRecord(const std::string& key, const T& record, Json::Layout layout = Json::Layout::Indented) {
    SetString(key, Json::ToText(record, layout));
}

/// Flushes the store to the disk. False, with an error logged, when that fails.
bool Save();
void DeleteAll();
void DeleteKey(const std::string& key);

}  // namespace Brimo::UserPrefs
