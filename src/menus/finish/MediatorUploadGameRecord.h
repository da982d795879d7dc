#pragma once

#include <cstdint>

#include "economy/backend/BackendRecords.h"
#include "engine/core/Callback.h"
#include "ui/mediators/BaseMediator.h"

namespace Brimo {

class SharedData;
struct GameRecord;

/// Sends the record of an unfinished run to the server, unless it is cheated, overlong, or one too many.
class MediatorUploadGameRecord : public BaseMediator {
public:
    /// `onUploadFinished` gets the server's id for the race, or -1. After a refusal the flow is over already.
    static Ref<MediatorUploadGameRecord> Create(SharedData& shared, GameRecord& gameRecord,
                                                int runTimeInMilliseconds, int deathCount,
                                                BackendRaceStatus raceStatus,
                                                Callback<std::int64_t> onUploadFinished = {});

private:
    void OnDestroyMediator() override { OnUploadFinished(uploadedRaceID); }
    void OnSaveRaceResponse(const std::optional<ResponseContentSaveRaceData>& response);

    std::int64_t uploadedRaceID = -1;
    Callback<std::int64_t> OnUploadFinished;
};

}  // namespace Brimo
