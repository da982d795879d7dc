#pragma once

#include "ui/builders/UXItem.h"
#include "ui/windows/UIWindowBubble.h"
#include "ui/windows/UIWindowDialog.h"
#include "ui/windows/UIWindowInfo.h"
#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

/// The base of the four window builders.
class UXWindow : public UXItem {
protected:
    /// Adds the background and gives the content rectangle. An unnamed window gets a name and a size.
    RectTransform& ConstructPanel(std::string name, std::optional<float> contentSide);
    /// Makes or destroys the close button, and keeps it on top.
    void ApplyCloseButton(UIWindow& window, bool isWanted, const std::string& templateName);
};

class UXWindowScreen : public UXWindow {
public:
    bool hasCloseButton = true;
    bool hasTitle = false;
    Ref<UIWindowScreen> uiWindow;

    void Construct() override;
    void Clean() override { Strip(); }

private:
    void ApplySettings() override;
    void CreateTitle();
};

class UXWindowDialog : public UXWindow {
public:
    bool hasCloseButton = true;
    bool hasTitle = true;
    std::string title = "title";
    Ref<UIWindowDialog> uiWindowDialog;
    Ref<RectTransform> hotspotCloseButton;

    void Construct() override;
    void Clean() override;

private:
    void ApplySettings() override;
};

class UXWindowInfo : public UXWindow {
public:
    Ref<UIWindowInfo> uiWindowInfo;

    void Construct() override;
    void Clean() override { Strip({IsKindOf<UIWindowInfo>}); }

private:
    void ApplySettings() override;
};

class UXWindowBubble : public UXWindow {
public:
    Ref<UIWindowBubble> uiWindowBubble;

    void Construct() override;
    void Clean() override { Strip({IsKindOf<UIWindowBubble>}); }

private:
    void ApplySettings() override;
};

}  // namespace Brimo
