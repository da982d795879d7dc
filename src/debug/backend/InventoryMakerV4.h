#pragma once

#include "economy/backend/Backend.h"
#include "economy/save/v4_UserInventory.h"

namespace Brimo {

class DebugSocialData;
struct LevelSettings;

/// Rebuilds a player's progress from the server's leaderboards, as a save of version 4.
class InventoryMakerV4 : public Component {
public:
    // Whose progress it is. Without an install id, they start as those of the data folder.
    std::string GUID;
    std::string InstallID;
    std::string GameCenterID;
    std::string PlayerName;
    std::string AppVersion;
    int Segment = 0;

    /// Starts a generation, which clears it.
    bool doGenerateInventory = false;
    std::string status;
    /// The result, as secured text. Empty while a generation runs, and after one in which a request failed.
    std::string generatedInventory;

    bool IsGenerating() const { return generating; }

    void DescribeFields(Fields& fields) override;

private:
    using Inventory = BrimoV4::v4_UserInventory;

    void OnWake() override;
    void OnStart() override { status = "waiting..."; }
    void OnUpdate() override;

    void ApplyCredentials();
    Routine Generate();
    void OnLeaderboard(const LevelSettings& level,
                       const std::optional<ResponseContentGetLeaderboardData>& reply);
    /// Unlocks the levels below the highest one that have no time, and says which.
    void FillMissingLevels();
    void GrantSpheres();

    Ref<Backend> backend;
    Ref<DebugSocialData> debugSocialData;
    bool isUserConflict = false;
    bool generating = false;
    /// Whether the pending request has had a reply that could be read.
    bool isAnswered = false;
    std::optional<Inventory> userInventory;
};

}  // namespace Brimo
