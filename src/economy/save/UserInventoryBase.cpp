/*
 * Moves an inventory between its object and the secured text in the preferences. Loading undoes
 * the securing, reads the version from the header and hands both to the derived class's `Read`,
 * which can call `Overwrite`. The levels live in `levelData` and pass through
 * `serializedLevelData`, so `OnBeforeSerialize` must run before the fields are written and
 * `OnAfterDeserialize` after they are read.
 */
#include "economy/save/UserInventoryBase.h"

#include "economy/save/Crypto.h"
#include "engine/core/Log.h"
#include "foundation/resources/JsonSettingsManager.h"
#include "foundation/storage/UserPrefs.h"

namespace Brimo {
namespace {

struct VersionHeader {
    int version = 0;

    void DescribeFields(Fields& fields) { fields("version", version); }
};

// Parses the header alone, so that the version is known before a class tries to take in the rest.
int ReadVersion(const std::string& json) {
    return json.empty() ? 0 : Json::FromText<VersionHeader>(json).version;
}

}  // namespace

int UserInventoryBase::GetStoredVersion() {
    const std::optional<std::string> json = Crypto::ConvertFromSecuredText(UserPrefs::GetString(ppKey));
    try {
        return json ? ReadVersion(*json) : -1;
    } catch (const DataError&) {
        return -1;
    }
}

void UserInventoryBase::BackUpStored() {
    if (!UserPrefs::HasKey(ppKey)) return;
    const std::string text = UserPrefs::GetString(ppKey);
    std::string key = ppKeyBackup;
    // The text is also the fallback, so the loop stops at a free key as well as at one that
    // already holds this text. If "UserInventoryBackup" holds another text and nothing is under
    // "UserInventoryBackup2", the latter is used.
    for (int number = 2; UserPrefs::GetString(key, text) != text; ++number) {
        key = ppKeyBackup + std::to_string(number);
    }
    UserPrefs::SetString(key, text);
}

void UserInventoryBase::Load() {
    if (UserPrefs::HasKey(ppKey)) Load(UserPrefs::GetString(ppKey), true);
}

void UserInventoryBase::Load(const std::string& json, bool isSecured) {
    const std::optional<std::string> plain = isSecured ? Crypto::ConvertFromSecuredText(json) : json;
    corrupted = !plain;
    try {
        if (plain) Read(*plain, ReadVersion(*plain));
    } catch (const DataError& error) {
        Log::Warning("The inventory cannot be read: {}", error.what());
        corrupted = true;
    }
}

void UserInventoryBase::Save() {
    UserPrefs::SetString(ppKey, ToSecuredJson());
}

std::string UserInventoryBase::ToSecuredJson() {
    modified = DateTime::UtcNow().ticks;
    OnBeforeSerialize();
    return Crypto::ConvertToSecuredText(Json::ToText(*this));
}

void UserInventoryBase::DescribeFields(Fields& fields) {
    fields("version", version);
    fields("appVersion", appVersion);
    fields("modified", modified);
    DescribeOwnFields(fields);
    fields("serializedLevelData", serializedLevelData);
}

void UserInventoryBase::LoadDefaults(const std::string& resourceName) {
    try {
        const std::optional<std::string> json = JsonSettingsManager::Load(resourceName);
        if (!json) throw DataError("there is no such resource");
        Overwrite(*json);
    } catch (const DataError& error) {
        Log::Error("The default inventory {} cannot be read: {}", resourceName, error.what());
    }
    modified = DateTime::UtcNow().ticks;
}

void UserInventoryBase::Overwrite(const std::string& json) {
    OnBeforeSerialize();
    // The levels were copied out just before, so this snapshot holds them too. A text that fails
    // halfway is undone from it, and the throw comes before `levelData` is rebuilt.
    const std::string before = Json::ToText(*this);
    try {
        Json::Overwrite(json, *this);
    } catch (const DataError&) {
        Json::Overwrite(before, *this);
        throw;
    }
    OnAfterDeserialize();
}

void UserInventoryBase::OnBeforeSerialize() {
    serializedLevelData.assign(levelData.begin(), levelData.end());
}

void UserInventoryBase::OnAfterDeserialize() {
    levelData = LevelRecords(serializedLevelData);
    // Ticks from a text can be any number: -5 becomes 0.
    modified = std::clamp<std::int64_t>(modified, 0, DateTime::FromCalendar(9999, 1, 1).ticks);
}

}  // namespace Brimo
