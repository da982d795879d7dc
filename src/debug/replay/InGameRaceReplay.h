#pragma once

#include "economy/backend/BackendRace.h"
#include "engine/gui/Gui.h"

namespace Brimo {

/// A button that starts a replay, shown while it has been given both a race and a handler. There is one at
/// most.
class InGameRaceReplay : public GuiComponent {
public:
    static inline Callback<const BackendRace&> StartWatchRace;
    static inline std::optional<BackendRace> race;

    static bool isActive() { return static_cast<bool>(instance); }

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnGui() override;
    static void BecomeInstance(Ref<InGameRaceReplay> replay);

    static inline constinit Ref<InGameRaceReplay> instance;
    bool isDuplicate = false;
};

}  // namespace Brimo
