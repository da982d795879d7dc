/*
 * Registers pitched variants of two game sounds under the names that the debug controls use, and
 * puts the developer's menu with its two test panels into the scene.
 */
#include "content/debug/DevContent.h"

#include "debug/controls/DebugControls.h"
#include "debug/controls/DevScene.h"
#include "debug/services/AdTestingUI.h"
#include "debug/services/IAPTestingUI.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"

namespace Brimo {

namespace {

/// The game's clip at a pitch for each name.
void AddPitchedClips(const char* source, const std::vector<std::string>& names,
                     const std::vector<float>& pitches) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        // There must be at least as many pitches as names, because `at` throws for a missing one.
        // `source` is captured as a bare pointer, so it has to outlive the registration, as a
        // string literal does.
        Resources::AddAsset(DebugControls::soundFolder + names[i], [source, pitch = pitches.at(i)] {
            // Works on a copy, so the game's own clip keeps its frequency. At a pitch of 0.6,
            // 44100 becomes 26460.
            const auto clip = std::make_shared<AudioClip>(*Resources::Load<AudioClip>(source));
            clip->frequency = Math::RoundToInt(static_cast<float>(clip->frequency) * pitch);
            return clip;
        });
    }
}

}  // namespace

void RegisterDevContent() {
    AddPitchedClips("Sounds/WindowOpen", DebugControls::soundsNames,
                    {0.9f, 0.75f, 0.55f, 1.6f, 1.35f, 1.15f, 1.0f});
    AddPitchedClips("Sounds/Click", DebugControls::clicksNames, {0.6f, 0.8f, 1.0f, 1.25f, 1.6f});
}

void AddDevTools() {
    GameObject& panels = GameObject::Create("Test panels");
    panels.SetActive(false);
    panels.AddComponent<AdTestingUI>().sortingOrder = 1;
    panels.AddComponent<IAPTestingUI>().sortingOrder = 1;
    GameObject::Create("Dev").AddComponent<DevScene>().testPanels = panels;
}

}  // namespace Brimo
