#pragma once

#include "engine/canvas/EventSystem.h"
#include "ui/windows/UIWindow.h"

namespace Brimo {

/// A small note outside the window stack. All input waits until it has finished showing; then a tap on it,
/// or anywhere else, closes it.
class UIWindowBubble : public UIWindow, public ISelectHandler {
public:
    Ref<RectTransform> content;
    Ref<Button> button;
    int paddingTop = 10;
    int paddingMargins = 10;
    int paddingBottom = 10;

    /// For a tap elsewhere, and a tap on the bubble.
    void SetListeners(Callback<> onCloseWindow, Callback<> onClickWindow);
    void Show(bool instant) override;
    void Refresh() override;
    void OnDeselect() override;

protected:
    void Init() override;

private:
    void OnUpdate() override { HoldInput(isVisible && !canClose); }
    void OnDisable() override;
    void HoldInput(bool hold);
    void OnShowFinished();
    void OnButtonClick();

    Callback<> OnCloseWindow;
    Callback<> OnClickWindow;
    bool canClose = false;
    /// The event system that it has switched off, if any.
    Ref<EventSystem> eventSystem;
};

class NotificationWindow : public UIWindowBubble {};

}  // namespace Brimo
