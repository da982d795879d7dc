#pragma once

#include "menus/help/HelpWindow.h"

namespace Brimo {

class PageDotsDisplay;
class UISHTScaleWithAlphaFromPoint;

/// How to play, in pages of a picture and a text. Its flow turns the pages and hides it.
class HelpGameplayWindow : public HelpWindow {
public:
    /// One for each page.
    std::vector<Ref<UIItem>> helpImages;
    Ref<Text> helpLabel;
    Ref<PageDotsDisplay> pageDotsDisplay;
    /// Covers the page and acts as OK.
    Ref<UIButton> buttonBigInvisible;

    int PageCount() const { return static_cast<int>(helpImages.size()); }
    void GoToPage(int pageIndex, bool instant);
    void SetShowDelay(float seconds);
    /// Lets the window grow out of that point.
    void SetScreenPointForTransition(Vec2 screenPoint);
    void ResetScreenPointForTransition();

private:
    void Init() override;
    void OnOkButton() override { OnOk(); }

    std::vector<std::string> helpTexts;
    Ref<UISHTScaleWithAlphaFromPoint> transition;
};

}  // namespace Brimo
