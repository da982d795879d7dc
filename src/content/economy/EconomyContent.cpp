/*
 * Registers the "Prefabs/Backend" template, which puts a Backend component on the object being
 * built.
 */
#include "content/economy/EconomyContent.h"

#include "economy/backend/Backend.h"
#include "engine/assets/Resources.h"

namespace Brimo {

void RegisterEconomyContent() {
    Resources::AddTemplate("Prefabs/Backend", [](GameObject& object) { object.AddComponent<Backend>(); });
}

}  // namespace Brimo
