#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/PointerEvent.h"

namespace Brimo {

/// The base of the controls: it knows whether it is hovered or pressed, and tints a graphic to show it.
class Selectable : public Component, public IPointerHandler, public IHoverHandler, public ISelectHandler {
public:
    enum class Transition { None, ColorTint };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    /// Unset: the graphic on its own object.
    Ref<Graphic> targetGraphic;

    /// Also heeds the canvas groups above it.
    bool IsInteractable() const;
    Ref<Graphic> GetTargetGraphic() const;
    /// The tint for its present state, whatever its transition. Channels may exceed 1.
    Color StateTint() const;
    void Select();

    void OnPointerDown(const PointerEvent&) override { isPressed = true; }
    void OnPointerUp(const PointerEvent&) override { isPressed = false; }
    void OnPointerEnter() override { isHovered = true; }
    void OnPointerExit() override { isHovered = false; }
    void DescribeFields(Fields& fields) override;

protected:
    /// An override calls these.
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void Show(Color tint);

    Color shownTint = Colors::white;
    bool isHovered = false;
    bool isPressed = false;
};

}  // namespace Brimo
