#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "economy/save/LevelRecords.h"
#include "foundation/IStorable.h"

namespace Brimo {

/// What every version of the stored inventory has in common: the header, the levels, and the way to and
/// from secured text.
class UserInventoryBase : public IStorable {
public:
    static constexpr const char* ppKey = "UserInventory";
    /// Texts that were set aside go under this key, and under it with "2", "3" and so on appended.
    static constexpr const char* ppKeyBackup = "UserInventoryBackup";

    int version = 0;
    std::string appVersion;
    std::int64_t modified = 0;  ///< UTC ticks of the latest serialisation.
    LevelRecords levelData;

    /// The text given to `Load` failed its digest or made no sense. The defaults stay.
    bool corrupted = false;
    /// The text given to `Load` is of a later version. The defaults stay.
    bool nonconvertible = false;

    UserInventoryBase() = default;
    UserInventoryBase(UserInventoryBase&&) = default;
    UserInventoryBase& operator=(UserInventoryBase&&) = default;

    /// 0 when the stored text names none; -1 when there is no such text, or it is damaged.
    static int GetStoredVersion();
    /// Copies the stored text, if there is one, to a backup key, unless a backup already holds it.
    static void BackUpStored();

    /// Reads the stored text, if there is one.
    void Load() override;
    void Load(const std::string& json, bool isSecured);
    /// Stores the text in the preferences, without flushing them.
    void Save() override;
    /// Stamps `modified` first.
    std::string ToSecuredJson();

    int GetTotalNumberOfStars() const { return levelData.TotalStars(); }
    bool SetBestTime(int levelID, int levelVersion, int time, int stars) {
        return levelData.SetBestTime(levelID, levelVersion, time, stars);
    }
    void ResetLevelVersion(int levelID) { levelData.Reset(levelID); }

    void DescribeFields(Fields& fields);

protected:
    /// Reads the settings resource of that name over the object.
    void LoadDefaults(const std::string& resourceName);
    /// Reads the members that the text names over the object. Throws `DataError`, having changed nothing.
    void Overwrite(const std::string& json);

    /// The members between the header and the levels.
    virtual void DescribeOwnFields(Fields& fields) = 0;
    /// Takes in a plain text of that version. Throws `DataError`.
    virtual void Read(const std::string& json, int textVersion) = 0;
    virtual void OnBeforeSerialize();
    virtual void OnAfterDeserialize();
    /// The levels as the latest text gave them, before `levelData` brought them into range.
    std::span<const UserLevelData> StoredLevels() const { return serializedLevelData; }

private:
    std::vector<UserLevelData> serializedLevelData;
};

}  // namespace Brimo
