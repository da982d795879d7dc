/*
 * Goes on the window manager's stack as a dialog does, but keeps its transition's own durations
 * and easing, because Init does not call InitAsModal.
 */
#pragma once

#include "ui/windows/UIWindow.h"

namespace Brimo {

/// A bare panel sized round its content.
class UIWindowInfo : public UIWindow {
public:
    Ref<RectTransform> content;
    int paddingTop = 30;
    int paddingMargins = 30;
    int paddingBottom = 30;

    void Refresh() override { WrapContent(*content, paddingTop, paddingMargins, paddingBottom); }

protected:
    void Init() override {
        UIWindow::Init();
        type = WindowType::Info;
        registeredWindow = true;
    }
};

}  // namespace Brimo
