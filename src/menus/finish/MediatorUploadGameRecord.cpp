/*
 * Decides whether the record of a run may go to the server, and ends the flow once that is
 * settled. Create refuses first on the state of the run, then on the rules for the built race, and
 * only after both calls SaveRace, whose answer arrives in OnSaveRaceResponse. Refusal and answer
 * alike end in DestroyMediator, which hands uploadedRaceID to the callback. The last upload is
 * remembered across flows, to hold back repeats.
 */
#include "menus/finish/MediatorUploadGameRecord.h"

#include "economy/IEconomy.h"
#include "economy/backend/Backend.h"
#include "economy/backend/BackendUtils.h"
#include "economy/backend/RaceRules.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "foundation/Cheats.h"
#include "foundation/SharedData.h"
#include "ui/mediators/MediatorManager.h"

namespace Brimo {
namespace {

constexpr double leastSecondsBetweenUploads = 1.5;
constexpr int longestRunTime = 600'000;

double lastUploadedTime = 0.0;
int lastUploadedLevel = -1;
int lastUploadedRunTime = 0;
const StaticReset reset(lastUploadedTime, lastUploadedLevel, lastUploadedRunTime);

bool Refuse(const char* reason) {
    Log::Info("Game record will not be sent to server ({})", reason);
    return false;
}

// A finished run skips the checks for repeats and for haste, so it may go out 1 second after
// another upload. The cheat and length checks hold for every status.
bool CanUpload(int levelID, BackendRaceStatus raceStatus, int runTime) {
    if (Cheats::cheatingUsed) return Refuse("CHEATING");
    if (raceStatus != BackendRaceStatus::Finished) {
        if (runTime == lastUploadedRunTime && levelID == lastUploadedLevel) return Refuse("ALREADY SENT");
        if (Time::RealNow() - lastUploadedTime < leastSecondsBetweenUploads) return Refuse("FLOODING");
    }
    // Refuse logs and returns false, so 600,000 passes and 600,001 does not.
    return runTime <= longestRunTime || Refuse("TIME EXCEEDED");
}

}  // namespace

Ref<MediatorUploadGameRecord> MediatorUploadGameRecord::Create(SharedData& shared, GameRecord& gameRecord,
                                                               int runTimeInMilliseconds, int deathCount,
                                                               BackendRaceStatus raceStatus,
                                                               Callback<std::int64_t> onUploadFinished) {
    auto& flow = shared.mediatorManager->Add<MediatorUploadGameRecord>();
    // Set before the first refusal, because ending the flow calls it with -1.
    flow.OnUploadFinished = std::move(onUploadFinished);
    const int levelID = shared.economy->GetSessionLevelID();
    if (!shared.backend || !CanUpload(levelID, raceStatus, runTimeInMilliseconds)) {
        flow.DestroyMediator();
        return flow;
    }

    const BackendRace uploadedRace = BackendUtils::CreateBackendRace(
        *shared.economy, gameRecord, runTimeInMilliseconds, deathCount, raceStatus);
    if (const auto fault = RaceRules::Read(uploadedRace).fault) {
        Refuse(fault->Describe().c_str());
        flow.DestroyMediator();
        return flow;
    }
    // Noted before the server answers, so a failed save counts too. A refused run leaves these as
    // they were.
    lastUploadedTime = Time::RealNow();
    lastUploadedLevel = levelID;
    lastUploadedRunTime = runTimeInMilliseconds;
    shared.backend->SaveRace(uploadedRace, {&flow, &MediatorUploadGameRecord::OnSaveRaceResponse});
    return flow;
}

void MediatorUploadGameRecord::OnSaveRaceResponse(
    const std::optional<ResponseContentSaveRaceData>& response) {
    // Has to be stored before the flow ends, which passes it on. Without a response it stays -1.
    if (response) uploadedRaceID = response->RaceId;
    DestroyMediator();
}

}  // namespace Brimo
