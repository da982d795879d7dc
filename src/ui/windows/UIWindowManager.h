#pragma once

#include <vector>

#include "foundation/Singleton.h"
#include "ui/windows/Overlay.h"
#include "ui/windows/UIWindow.h"

namespace Brimo {

/// Keeps the stack of open windows, and the underlay just beneath the topmost.
class UIWindowManager : public Singleton<UIWindowManager> {
public:
    Ref<Overlay> underlay;
    /// Told, at every change of the stack, whether the map may be dragged. Optional.
    Callback<bool> setMapInteractable;

    void RegisterOpenedWindow(UIWindow& window);
    /// Windows should go in the reverse order of their coming; one that does not is logged, and goes too.
    void DeregisterOpenedWindow(UIWindow& window);

    /// Unset when no window is open.
    Ref<UIWindow> TopWindow() const { return openedWindows.empty() ? nullptr : openedWindows.back(); }

private:
    void OnStart() override;
    void UpdateUnderlay();
    void OnUnderlayClick();

    std::vector<Ref<UIWindow>> openedWindows;
};

}  // namespace Brimo
