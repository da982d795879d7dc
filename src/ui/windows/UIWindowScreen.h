#pragma once

#include "engine/canvas/Text.h"
#include "ui/windows/UIWindow.h"

namespace Brimo {

class Canvas;

/// A band right across the screen, with an optional title on its upper edge. All the game's windows are such.
class UIWindowScreen : public UIWindow {
public:
    Ref<RectTransform> content;
    bool autosizeTitleBackground = true;
    Ref<RectTransform> titleParent;
    Ref<Text> titleField;
    Ref<Image> imageLineLeft;
    Ref<Image> imageLineRight;

    void SetWindowTitle(std::string title);
    void Refresh() override;

protected:
    void Init() override;

private:
    void RefreshLayout();
    void RefreshTitle();

    Ref<Canvas> parentCanvas;
};

}  // namespace Brimo
