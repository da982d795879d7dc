/*
 * Creates a Hornet with its three parts at level 1 and gives it to the sphere controller.
 * `NewParts` changes that same view, so `OnStart` has to run first.
 */
#include "debug/visual/TestVisual.h"

#include "engine/core/Random.h"

namespace Brimo {

void TestVisual::OnStart() {
    hornetView = GameObject::Create("Hornet").AddComponent<VisualHornetView>();
    hornetView->Init(false, "");
    hornetView->SetLevels(1, 1, 1);
    if (const auto controller = GetComponent<VisualSphereGameController>()) {
        controller->SetView(*hornetView);
    } else {
        Log::Warning("TestVisual has no sphere controller on its object");
    }
}

Routine TestVisual::NewParts() {
    for (;;) {
        std::array<int, 3> levels;
        // The upper bound is excluded, so the + 1 brings `highestLevel` itself into the draw.
        for (int& level : levels) level = Random::Cosmetic().Range(1, highestLevel + 1);
        hornetView->SetLevels(levels[0], levels[1], levels[2]);
        co_await Wait::Seconds(1.0f);
    }
}

}  // namespace Brimo
