#pragma once

#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "economy/save/UserLevelData.h"

namespace Brimo {

/// The records of the owned levels, in the order in which they were acquired. Changing a level that is not
/// owned does nothing.
class LevelRecords {
public:
    LevelRecords() = default;
    /// From a stored list: a repeated level keeps its first record, and numbers are brought into range.
    explicit LevelRecords(std::span<const UserLevelData> stored);
    LevelRecords(LevelRecords&&) = default;
    LevelRecords& operator=(LevelRecords&&) = default;

    auto begin() const { return records->cbegin(); }
    auto end() const { return records->cend(); }
    int Count() const { return static_cast<int>(records->size()); }
    /// The record itself, which follows later changes; null when the level is not owned.
    std::shared_ptr<const UserLevelData> Find(int levelID) const;

    int TotalStars() const;
    /// Among the levels that this game has; 0 when there is none.
    int HighestLevelID() const;

    /// Adds the record, or replaces the one of that level.
    void Put(const UserLevelData& record);
    /// Adds an unplayed level unless it is owned.
    void Add(int levelID, int levelVersion);
    /// False when the level is not owned, or has a better time on that version.
    bool SetBestTime(int levelID, int levelVersion, int time, int stars);
    void SetStars(int levelID, int stars);
    /// Forgets the version, time and stars. The level stays owned.
    void Reset(int levelID);
    /// Forgets the levels that this game does not have. Records already handed out stay as they are.
    void DropLevelsNotInGame();

private:
    UserLevelData* Locate(int levelID) const;

    /// Shared with those who hold a record; a deque, so that adding moves none.
    std::shared_ptr<std::deque<UserLevelData>> records = std::make_shared<std::deque<UserLevelData>>();
};

}  // namespace Brimo
