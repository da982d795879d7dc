#pragma once

#include "economy/backend/Backend.h"
#include "engine/gui/Gui.h"

namespace Brimo {

/// The server console: it holds hand-entered values, sends them with any operation and logs the reply. Its
/// panels only edit these fields.
class BackendTest : public GuiComponent {
public:
    static inline constinit bool isPresent = false;
    static inline std::string operationUrl;
    static inline std::string operationRequest;
    static inline std::string operationResponse;

    bool showGUI = true;
    bool showGUILog = true;
    bool showRaceDetails = false;

    /// The client's, as of this frame.
    BackendCredentials::Snapshot current;
    bool IsUserConflict = false;

    std::string simulatedGameCenterID;
    std::string customGUID;
    std::string customInstallID;
    std::string customPlayerName;
    int customSegment = 0;
    std::string customAppVersion;

    std::string inventory = "this isthe inventory";
    std::int64_t RaceID = 1;
    /// What is uploaded, with the sphere of tier 1. Its track is also the one that is asked about.
    BackendRace race{.Track = 1,
                     .TrackVersion = 1,
                     .SphereTier = 1,
                     .SphereModel = DuravOdadidModels::Ovi,
                     .SphereSpeed = 16.0f,
                     .SphereHandling = 0.9f,
                     .SphereEnergyCore = 5.5f,
                     .Time = 10000,
                     .RaceData = "this is the recording"};
    int PositionAsPercent = -1;
    LoginConflictType conflictType = LoginConflictType::None;
    bool conflictKeepDevice = true;

    /// As much of a request or a reply as the log shows: its first lines, each cut short, and how much was
    /// left out.
    static std::string Shown(std::string_view text);

    /// Unset until the scene's console has started.
    static Ref<BackendTest> Instance();

    void SaveInventory();
    void SaveRace();
    void SaveProgress();
    void GetRace();
    void GetFastestRace();
    void GetLeaderboard();
    void GetTime();
    void CheckConflict();
    void SolveConflict();
    void SetCustomCredentials();

    void DescribeFields(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnGui() override;
    /// A box that edits the race's type, level and version.
    void DrawRaceDetails(Vec2 position);

    void OnReplyFailed(const std::string& url, const std::string& why);
    /// Clears the log. False, with a warning, without a client.
    bool BeginOperation() const;
    template <class Data>
    BackendCallback<Data> LogReply(const char* whenMissing, std::string title = TypeName(typeid(Data)));

    Ref<Backend> backend;
};

}  // namespace Brimo
