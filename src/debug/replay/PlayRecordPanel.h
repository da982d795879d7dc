#pragma once

#include "engine/canvas/controls/InputField.h"
#include "engine/core/Strings.h"

namespace Brimo {

/// Asks for the id of a race. While it is active the harness replays races instead of being played.
class PlayRecordPanel : public Component {
public:
    Ref<InputField> inputRaceID;
    Callback<std::int64_t> OnLoadGameRecord;
    Callback<> OnPlayGameRecord;

    void OnButtonLoadGameRecord() {
        const std::int64_t raceId = Strings::ParseInt64(inputRaceID->GetText()).value_or(0);
        if (raceId >= 1) OnLoadGameRecord(raceId);
    }
    void OnButtonPlayGameRecord() { OnPlayGameRecord(); }
};

}  // namespace Brimo
