#pragma once

#include "ui/items/UIButton.h"
#include "ui/windows/WindowType.h"

namespace Brimo {

class CanvasGroup;

/// The base of every window. A window never calls a service: its owner fills it and listens to it.
class UIWindow : public UIItem {
public:
    using WindowType = Brimo::WindowType;

    /// Only when the player closes it, never when a flow hides it.
    Event<> OnWindowClose;
    Event<> OnWindowShown;

    WindowType type = WindowType::Unknown;
    /// Whether it stands on the window manager's stack, over the underlay, while it is shown.
    bool registeredWindow = false;
    bool closeWithClickOutside = false;
    /// Optional.
    Ref<UIButton> closeButton;

    void Show(bool instant) override;
    /// From this moment its controls do nothing, so that a double click acts once.
    void Hide(bool instant) override;
    void CloseWindow();

protected:
    void Init() override;
    /// What screens and dialogs have in common.
    void InitAsModal(WindowType kind);
    /// Sizes the window round `content`, which hangs from its top.
    void WrapContent(RectTransform& content, float top, float margins, float bottom);

private:
    void Register();

    Ref<CanvasGroup> controls;
};

}  // namespace Brimo
