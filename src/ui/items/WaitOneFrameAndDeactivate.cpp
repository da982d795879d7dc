#include "ui/items/WaitOneFrameAndDeactivate.h"

#include "ui/items/UIItem.h"

namespace Brimo {

void WaitOneFrameAndDeactivate::OnUpdate() {
    // Those below would miss their own first update once this object is off, so they go now, innermost first.
    const auto waiting = GetGameObject().GetComponentsInChildren<WaitOneFrameAndDeactivate>();
    for (auto other = waiting.rbegin(); other != waiting.rend(); ++other) {
        if (*other) (*other)->HideAndLeave();
    }
}

void WaitOneFrameAndDeactivate::HideAndLeave() {
    if (const Ref<UIItem> item = GetComponent<UIItem>()) {
        item->isVisible = true;
        item->Hide(true);
    } else {
        GetGameObject().SetActive(false);
    }
    Scene::DestroyImmediate(this);
}

}  // namespace Brimo
