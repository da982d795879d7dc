/*
 * Collects hover and press flags from pointer events and, every late update, turns them into a
 * tint. The tint reaches the graphic only when it differs from the last one shown.
 */
#include "engine/canvas/controls/Selectable.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"

namespace Brimo {

namespace {

constexpr Color hoveredTint{1.16f, 1.16f, 1.16f};
constexpr Color pressedTint{0.75f, 0.75f, 0.75f};
constexpr Color disabledTint{0.7f, 0.7f, 0.7f, 0.6f};

}  // namespace

bool Selectable::IsInteractable() const {
    for (const Transform* node = &GetTransform(); node; node = node->GetParent()) {
        const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
        // One enabled group that forbids it, at any height up to the root, is enough. Disabled
        // groups are passed over.
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

Ref<Graphic> Selectable::GetTargetGraphic() const {
    return targetGraphic ? targetGraphic : GetComponent<Graphic>();
}

Color Selectable::StateTint() const {
    if (!interactable) return disabledTint;
    // A forbidding group gives plain white, not the disabled tint. Testing the flags first spares
    // idle controls the walk up the tree.
    if (!(isPressed || isHovered) || !IsInteractable()) return Colors::white;
    return isPressed ? pressedTint : hoveredTint;
}

void Selectable::Select() {
    if (const Ref<EventSystem> system = EventSystem::Current()) system->SetSelected(GetGameObject());
}

void Selectable::DescribeFields(Fields& fields) {
    fields("interactable", interactable);
    fields("transition", transition);
    fields("targetGraphic", targetGraphic);
}

void Selectable::OnLateUpdate() {
    Show(transition == Transition::ColorTint ? StateTint() : Colors::white);
}

void Selectable::OnDisable() {
    // Otherwise an old hover or press would show again on enabling.
    isHovered = isPressed = false;
    Show(Colors::white);
}

void Selectable::Show(Color tint) {
    if (std::exchange(shownTint, tint) == tint) return;
    if (const Ref<Graphic> graphic = GetTargetGraphic()) graphic->tint = tint;
}

}  // namespace Brimo
