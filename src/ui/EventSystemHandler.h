#pragma once

#include "engine/canvas/EventSystem.h"

namespace Brimo {

/// Switches on a spare event system in a scene that has none.
class EventSystemHandler : public Component {
public:
    Ref<EventSystem> handledEventSystem;

private:
    void OnStart() override {
        if (EventSystem::Current()) return;
        handledEventSystem->GetGameObject().SetActive(true);
        EventSystem::SetCurrent(handledEventSystem);
    }
};

}  // namespace Brimo
