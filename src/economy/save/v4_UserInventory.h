#pragma once

#include "economy/save/UserInventoryBase.h"

namespace Brimo::BrimoV4 {

// These two did not change between versions 4 and 5.
using v4_UserInventoryBase = UserInventoryBase;
using v4_UserLevelData = UserLevelData;

/// The inventory as version 4 stored it. Older texts read as its defaults.
class v4_UserInventory final : public v4_UserInventoryBase {
public:
    static constexpr const char* defaultInventoryFile = "v4/UserInventory";
    static constexpr int classVersion = 4;

    bool adsRemoved = false;
    std::string playerName;
    int lastUsedSphereIndex = 0;
    int spheresCount = 0;

    v4_UserInventory() { LoadDefaults(defaultInventoryFile); }
    static v4_UserInventory CreateInstance(const std::string& json, bool isSecured);

    int GetLastUnlockedLevelID() const { return levelData.HighestLevelID(); }
    void UnlockLevel(int levelID, int levelVersion) { levelData.Add(levelID, levelVersion); }

private:
    void DescribeOwnFields(Fields& fields) override;
    void Read(const std::string& json, int textVersion) override;
};

}  // namespace Brimo::BrimoV4
