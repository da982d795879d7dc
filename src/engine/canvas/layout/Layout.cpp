/*
 * Runs the layout controllers of a tree, one axis after the other: first those that size
 * themselves, from the leaves up, then those that place children, from the root down. Enabled
 * controllers keep themselves in a list, from which `RebuildAll` picks the topmost ones as roots.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/render/ActiveList.h"

namespace Brimo {

namespace {

void ArrangeOwn(const Transform& node, int axis, bool sizesItself) {
    for (const auto& component : node.GetGameObject().Components()) {
        auto* const controller = dynamic_cast<LayoutController*>(component.get());
        // Only the component's own switch is asked, not whether its object is active, so an
        // inactive tree can be laid out too.
        if (controller && controller->IsEnabled() && controller->SizesItself() == sizesItself)
            controller->Arrange(axis);
    }
}

/// From the leaves up, since a group may be as large as its children.
void FitSizes(const Transform& node, int axis) {
    for (const Transform* child : node.GetChildren()) {
        // Inactive children are skipped with all below them, but the root itself is not tested.
        if (child->GetGameObject().IsActiveSelf()) FitSizes(*child, axis);
    }
    ArrangeOwn(node, axis, true);
}

/// From the root down, since a group may size the groups in it.
void PlaceChildren(const Transform& node, int axis) {
    ArrangeOwn(node, axis, false);
    for (const Transform* child : node.GetChildren()) {
        if (child->GetGameObject().IsActiveSelf()) PlaceChildren(*child, axis);
    }
}

/// Whether rebuilding another of the controllers takes this one in.
bool IsCoveredByAnother(const LayoutController& controller) {
    for (const Transform* node = &controller.GetTransform(); node; node = node->GetParent()) {
        for (const auto& component : node->GetGameObject().Components()) {
            // Leaves only the inner loop. On its own object just the controllers listed before
            // this one count, so the first of two rebuilds for both, and neither rules out the
            // other. The walk then goes on to the parents.
            if (component.get() == &controller) break;
            if (component->IsActiveAndEnabled() && dynamic_cast<LayoutController*>(component.get()))
                return true;
        }
    }
    return false;
}

}  // namespace

void LayoutController::OnEnable() {
    ActiveList<LayoutController>::Add(*this);
}

void LayoutController::OnDisable() {
    ActiveList<LayoutController>::Remove(*this);
}

void Layout::Rebuild(Transform& root) {
    for (const int axis : {0, 1}) {
        FitSizes(root, axis);
        PlaceChildren(root, axis);
    }
}

void Layout::RebuildAll() {
    for (const LayoutController* controller : ActiveList<LayoutController>::All()) {
        if (!IsCoveredByAnother(*controller)) Rebuild(controller->GetTransform());
    }
}

float Layout::PreferredSize(const RectTransform& rect, int axis) {
    if (const Ref<LayoutElement> element = rect.GetComponent<LayoutElement>()) {
        // An element that leaves this axis unset falls through to the group or graphic.
        if (const auto size = axis == 0 ? element->preferredWidth : element->preferredHeight) return *size;
    }
    if (const Ref<LayoutGroup> group = rect.GetComponent<LayoutGroup>()) return group->PreferredSize(axis);
    const Ref<Graphic> graphic = rect.GetComponent<Graphic>();
    if (!graphic) return 0.0f;
    return axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight();
}

}  // namespace Brimo
