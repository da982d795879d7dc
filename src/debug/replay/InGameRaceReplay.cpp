/*
 * Draws the replay button and ties the static handler and race to the life of a single instance:
 * both are cleared when it wakes and again when it is destroyed.
 */
#include "debug/replay/InGameRaceReplay.h"

#include "engine/platform/Screen.h"

namespace Brimo {

void InGameRaceReplay::BecomeInstance(Ref<InGameRaceReplay> replay) {
    instance = replay;
    StartWatchRace = nullptr;
    race.reset();
}

void InGameRaceReplay::OnWake() {
    // Remembered so that the OnDestroy of a second copy leaves the first one's handler and race
    // alone.
    isDuplicate = isActive();
    if (isDuplicate) return Scene::Destroy(GetGameObject());
    BecomeInstance(this);
    GetTransform().SetAsFirstSibling();
}

void InGameRaceReplay::OnDestroy() {
    if (!isDuplicate) BecomeInstance(nullptr);
}

void InGameRaceReplay::OnGui() {
    if (!StartWatchRace || !race) return;
    const Vec2 screen = Screen::Size();
    if (Gui::Button({0.0f, screen.y / 7.0f, 0.15f * screen.x, screen.y / 7.0f}, "Watch Last Played"))
        StartWatchRace(*race);
}

}  // namespace Brimo
