#pragma once

#include "economy/IEconomy.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/Input.h"
#include "foundation/SharedData.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/session/SessionManager.h"
#include "foundation/shell/StoredDataLoaders.h"
#include "menus/startup/MediatorLoadWithConsent.h"
#include "standins/StandIns.h"
#include "support/GameTest.h"
#include "ui/mediators/MediatorManager.h"

namespace Brimo {

/// The economy and the services as the loading sequence leaves them, on the stand-ins.
class ServicesTest : public GameTest {
protected:
    ServicesTest() { sink = InstallStandIns(); }

    /// Starts the services and waits until the store is open and the first ads are loaded.
    void Load() {
        Spawn<EventSystem>();
        ResourceHandler::LoadSessionManager();
        shared = std::make_unique<SharedData>();
        shared->SetMediatorManager(MediatorManager::Create());
        StoredDataLoaders::LoadEconomy(*shared);
        MediatorLoadWithConsent::Create(*shared);
        SessionManager::SetSessionStatus(GameSessionStatus::Map);
        RunSeconds(2.5);
    }

    /// Kills the game; `Load` starts it again.
    void Kill() {
        shared.reset();
        Restart();
        sink = InstallStandIns();
    }

    /// Clicks the visible object of that name, as the player would.
    void Click(const std::string& name) {
        RunFrames();
        InputFeed::MoveMouse(RectTransform::Of(*GameObject::Find(name)).ScreenCenter());
        InputFeed::SetMouseButton(0, true);
        InputFeed::SetMouseButton(0, false);
        RunFrames(3);
    }

    int CountSent(const std::string& event) const {
        return static_cast<int>(std::ranges::count(sink->events, event));
    }

    std::shared_ptr<AnalyticsSink> sink;
    std::unique_ptr<SharedData> shared;
};

}  // namespace Brimo
