#include "content/shell/ShellContent.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "foundation/session/SessionManager.h"
#include "foundation/util/HousekeepingComponents.h"

namespace Brimo {

void RegisterShellContent() {
    // It must not survive a reload, since the loading sequence then makes another.
    Resources::AddTemplate("Prefabs/SessionManager",
                           [](GameObject& root) { root.AddComponent<SessionManager>(); });
    StoredTypes::Register<DestroyOnAwake, DontDestroyScript, SceneObjectRotator, ResetTransformOnAwake>();
}

}  // namespace Brimo
