/*
 * Rebuilds a save by asking for the leaderboard of each level and entering the player's own times.
 * `OnUpdate` sees the request flag, prepares an empty inventory, applies the credentials and
 * starts the `Generate` routine. That routine sends one request at a time, and `OnLeaderboard`
 * writes each answer into the shared inventory. Only when all requests were answered are the gaps
 * filled, the spheres granted and the text produced.
 */
#include "debug/backend/InventoryMakerV4.h"

#include <fmt/ranges.h>

#include "debug/backend/DebugSocialData.h"
#include "engine/platform/Application.h"
#include "foundation/resources/ResourceHandler.h"
#include "level/LevelSettingsData.h"

namespace Brimo {
namespace {

/// In version 4, each of these levels came with a sphere.
constexpr int sphereUnlockLevels[] = {1, 6, 14, 22, 30};
constexpr int aroundOwnRace = -1;

}  // namespace

void InventoryMakerV4::OnWake() {
    backend = ResourceHandler::LoadBackend();
    backend->SetLoadingIndicator(nullptr);
    debugSocialData = GameObject::Create("DebugSocialData").AddComponent<DebugSocialData>();
    // Must happen before the component's `OnStart`, which destroys the object if it was not
    // allowed to stay.
    debugSocialData->AllowOnLive();
    // An install id that is already set keeps all the identity fields as they are. Otherwise four
    // of them are filled in below, while `GameCenterID` and `Segment` keep their values.
    if (!InstallID.empty()) return;
    const BackendLoginData stored = backend->GetLoginData();
    GUID = stored.GUID;
    InstallID = stored.InstallID;
    PlayerName = stored.PlayerName;
    AppVersion = Application::Version();
}

void InventoryMakerV4::OnUpdate() {
    isUserConflict = backend->HaveUserConflict();
    // While a generation runs, the flag is not even looked at, so a request made in the meantime
    // stays set and starts another run afterwards.
    if (generating || !std::exchange(doGenerateInventory, false)) return;
    generating = true;
    status = "starting...";
    generatedInventory.clear();
    userInventory = Inventory::CreateInstance("", false);
    userInventory->appVersion = AppVersion;
    userInventory->playerName = PlayerName;
    // Has to come before the routine starts, because its requests ask for this player's times.
    ApplyCredentials();
    StartRoutine(Generate());
}

void InventoryMakerV4::ApplyCredentials() {
    debugSocialData->debugIsAuthenticated = true;
    debugSocialData->debugUserId = GameCenterID;
    debugSocialData->debugUserName = PlayerName;
    backend->SetGUID(GUID);
    backend->Debug_SetInstallID(InstallID);
    backend->SetAppVersion(AppVersion);
    backend->SetSegment(Segment);
    backend->SetPlayerName(PlayerName);
}

Routine InventoryMakerV4::Generate() {
    const LevelSettingsData levelSettingsData = LevelSettingsData::CreateInstance();
    std::vector<int> failedLevels;
    for (const auto& [id, level] : levelSettingsData.levelData) {
        status = fmt::format("processing Level {} ...", id);
        // One flag serves all requests, so it is reset before each, and the loop waits until the
        // client is idle before it goes on to the next level.
        isAnswered = false;
        backend->GetLeaderboard(id, level.levelVersion, aroundOwnRace,
                                {this, std::bind_front(&InventoryMakerV4::OnLeaderboard, this, level)});
        while (backend->IsBusy()) co_await Wait::NextFrame();
        // A level whose time is not known cannot be left out as one without a time.
        if (!isAnswered) failedLevels.push_back(id);
    }
    co_await Wait::NextFrame();
    generating = false;
    // A single failure ends the run before `generatedInventory` is set, so it stays empty as
    // `OnUpdate` left it.
    if (!failedLevels.empty()) {
        status = fmt::format(
            "Failed! {} of {} leaderboard requests failed (levels {})\nNo inventory was made",
            failedLevels.size(), levelSettingsData.levelData.size(), fmt::join(failedLevels, ","));
        co_return;
    }
    // The order matters from here on: `FillMissingLevels` appends to this status, and
    // `GrantSpheres` also counts the levels that were just filled in.
    status = fmt::format("Done! \nLast Unlocked: Level {}\nTotal Stars: {}",
                         userInventory->GetLastUnlockedLevelID(), userInventory->GetTotalNumberOfStars());
    FillMissingLevels();
    GrantSpheres();
    generatedInventory = userInventory->ToSecuredJson();
}

void InventoryMakerV4::OnLeaderboard(const LevelSettings& level,
                                     const std::optional<ResponseContentGetLeaderboardData>& reply) {
    // A reply without a time still counts as answered. The level is then merely not unlocked, and
    // the run does not fail.
    isAnswered = reply.has_value();
    if (!reply || reply->UserTime <= 0) return;
    userInventory->UnlockLevel(level.levelID, level.levelVersion);
    userInventory->SetBestTime(level.levelID, level.levelVersion, reply->UserTime,
                               level.GetStarsCountForTime(reply->UserTime));
}

void InventoryMakerV4::FillMissingLevels() {
    std::vector<int> missing;
    // The highest unlocked level is there already, so the loop stops below it. With levels 1, 2
    // and 5 unlocked, it adds 3 and 4.
    for (int id = 1; id < userInventory->GetLastUnlockedLevelID(); ++id) {
        if (userInventory->levelData.Find(id)) continue;
        // Version 0 is that of a level which is owned and has no time.
        userInventory->UnlockLevel(id, 0);
        missing.push_back(id);
    }
    status += fmt::format("\nMissing levels: {}", missing.size());
    if (!missing.empty()) status += fmt::format(" ({})", fmt::join(missing, ","));
}

// Counts how many of the sphere levels are owned and selects the last sphere. With levels 1 to 15
// owned, 1, 6 and 14 match, which gives 3 spheres and index 2.
void InventoryMakerV4::GrantSpheres() {
    const auto count = static_cast<int>(std::ranges::count_if(
        sphereUnlockLevels, [this](int id) { return userInventory->levelData.Find(id) != nullptr; }));
    // With one match or none, the new inventory keeps the sphere values that it was created with.
    if (count <= 1) return;
    userInventory->spheresCount = count;
    userInventory->lastUsedSphereIndex = count - 1;
}

void InventoryMakerV4::DescribeFields(Fields& fields) {
    fields("_IsUserConflict", isUserConflict);
    fields("GUID", GUID);
    fields("InstallID", InstallID);
    fields("GameCenterID", GameCenterID);
    fields("PlayerName", PlayerName);
    fields("AppVersion", AppVersion);
    fields("Segment", Segment);
    fields("doGenerateInventory", doGenerateInventory);
}

}  // namespace Brimo
