/*
 * Keeps one record per owned level in a shared deque, which is searched from the front by level
 * ID. Changes go through the pointer that the search returns, so they show at once in records
 * handed out earlier. New records are appended at the back, which leaves references to the others
 * valid, and dropping levels swaps in a new deque instead of erasing from the shared one.
 */
#include "economy/save/LevelRecords.h"

#include <algorithm>
#include <unordered_set>

#include "economy/EconomyConfig.h"
#include "economy/EconomySettings.h"

namespace Brimo {

LevelRecords::LevelRecords(std::span<const UserLevelData> stored) {
    // A text from elsewhere may list any number of levels.
    std::unordered_set<int> taken;
    for (UserLevelData record : stored) {
        // Taken before the stars are overwritten: the count is clamped without its mark, and the
        // mark is then put back, so invalid stars stay invalid.
        const int mark = record.IsValidStars() ? 0 : UserLevelData::invalidStarsOffset;
        record.stars = std::clamp(record.GetStars(), 0, EconomyConfig::starsCount) - mark;
        record.bestTime = std::max(record.bestTime, 0);
        if (taken.insert(record.levelID).second) records->push_back(record);
    }
}

UserLevelData* LevelRecords::Locate(int levelID) const {
    const auto found = std::ranges::find(*records, levelID, &UserLevelData::levelID);
    return found == records->end() ? nullptr : &*found;
}

std::shared_ptr<const UserLevelData> LevelRecords::Find(int levelID) const {
    const UserLevelData* const record = Locate(levelID);
    // Points at the record but shares ownership of the whole deque, so the pointer outlives both a
    // swap of the deque and this object.
    return record ? std::shared_ptr<const UserLevelData>(records, record) : nullptr;
}

int LevelRecords::TotalStars() const {
    int total = 0;
    for (const UserLevelData& record : *this) total += record.GetStars();
    return total;
}

int LevelRecords::HighestLevelID() const {
    int highest = 0;
    for (const UserLevelData& record : *this) {
        if (record.levelID > highest && EconomySettings::GetLevelSettings(record.levelID))
            highest = record.levelID;
    }
    return highest;
}

void LevelRecords::Put(const UserLevelData& record) {
    // Makes sure that a record exists, so the lookup below cannot give null.
    Add(record.levelID, record.levelVersion);
    *Locate(record.levelID) = record;
}

void LevelRecords::Add(int levelID, int levelVersion) {
    if (!Locate(levelID)) records->push_back({levelID, levelVersion});
}

bool LevelRecords::SetBestTime(int levelID, int levelVersion, int time, int stars) {
    UserLevelData* const record = Locate(levelID);
    if (!record) return false;
    // A time of 0 means none, and a time on another version does not compete. With 5000 stored on
    // the same version, 6000 is refused, while 5000 or less replaces time and stars.
    if (record->levelVersion == levelVersion && record->bestTime != 0 && record->bestTime < time)
        return false;
    *record = {levelID, levelVersion, stars, time};
    return true;
}

void LevelRecords::SetStars(int levelID, int stars) {
    if (UserLevelData* const record = Locate(levelID)) record->stars = stars;
}

void LevelRecords::Reset(int levelID) {
    if (UserLevelData* const record = Locate(levelID)) *record = {levelID};
}

void LevelRecords::DropLevelsNotInGame() {
    // Erasing in place would shift or destroy records that others still point at.
    auto kept = std::make_shared<std::deque<UserLevelData>>();
    for (const UserLevelData& record : *records) {
        if (EconomySettings::GetLevelSettings(record.levelID)) kept->push_back(record);
    }
    records = std::move(kept);
}

}  // namespace Brimo
