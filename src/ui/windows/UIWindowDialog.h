/*
 * Holds the measures from which Refresh lays out the dialog; a changed value shows no effect until
 * the next Refresh.
 */
#pragma once

#include "engine/canvas/Text.h"
#include "ui/windows/UIWindow.h"

namespace Brimo {

/// A panel sized round its title and content.
class UIWindowDialog : public UIWindow {
public:
    /// Optional.
    Ref<Text> titleField;
    Ref<RectTransform> content;
    // SetTitle stores the text here even when there is no field to show it.
    std::string title = "Title";
    int closeButtonWidth = 60;
    int closeButtonHeight = 32;
    float closeButtonRightPadding = 4.0f;
    float closeButtonTopPadding = 4.5f;
    float titleFontSize = 36.0f;
    int paddingTitleContent = 20;
    int paddingTop = 24;
    int paddingMargins = 40;
    int paddingBottom = 40;

    void SetTitle(std::string newTitle);
    // Needs content to be set, while the title field and the close button may be missing.
    void Refresh() override;

protected:
    void Init() override;

private:
    void RefreshCloseButton();
};

}  // namespace Brimo
