/*
 * Sizes its object to the widest and lowest-reaching active children plus padding, and can repeat
 * this over the next frames.
 */
#include "ui/widgets/CenteredTopAnchoredContentFitter.h"

namespace Brimo {

void CenteredTopAnchoredContentFitter::Refresh(int multipleFrames) {
    Vec2 extent;
    for (const Ref<RectTransform>& child : content) {
        if (!child->GetGameObject().IsActiveInHierarchy()) continue;
        // Distance from the parent's top to the child's lower edge: pivot 1, height 50 and y -30
        // give 80.
        const float bottom = child->GetPivot().y * child->Height() - child->GetAnchoredPosition().y;
        extent = glm::max(extent, Vec2(child->Width(), bottom));
    }
    RectTransform::Of(*this).SetSize(extent + Vec2(2.0f * paddingLeftRight, paddingBottom));
    if (multipleFrames <= 0) return;
    StopAllRoutines();
    StartRoutine(RefreshOnNextFrames(multipleFrames));
}

Routine CenteredTopAnchoredContentFitter::RefreshOnNextFrames(int count) {
    for (; count > 0; --count) {
        co_await Wait::NextFrame();
        // Passing 0 returns before StopAllRoutines, so the routine does not stop itself.
        Refresh(0);
    }
}

}  // namespace Brimo
