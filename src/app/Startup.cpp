#include "app/Startup.h"

#include "app/Scenes.h"
#include "content/Content.h"
#include "economy/social/SocialManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Heap.h"
#include "engine/scene/Scene.h"
#include "foundation/input/GeneralInput.h"
#include "standins/LocalSignIn.h"
#include "standins/StandIns.h"

namespace Brimo {

void SetUpGame() {
    Heap::ShareOneHeap();
    RegisterContent();
    for (const SceneEntry& scene : SceneEntry::All()) {
        // The captured entry lies in the static table, so it outlives this loop. The editor flag
        // is set on each build, so none is left over from the scene before.
        Scene::Register(scene.name, [&scene] {
            Application::SetEditor(scene.isEditor);
            scene.build();
        });
    }
    InstallStandIns();
    SocialManager::SetService(std::make_shared<LocalSignIn>());
    InputConfig::useKeyboardInput = true;
}

}  // namespace Brimo
