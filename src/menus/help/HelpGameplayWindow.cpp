/*
 * Fills the help window with one page at a time and sets where its show transition starts.
 * GoToPage changes text, dots, button and picture together, so they stay on the same page.
 */
#include "menus/help/HelpGameplayWindow.h"

#include "engine/canvas/Canvas.h"
#include "foundation/text/I18NStaticString.h"
#include "ui/items/UIButtonAngledText.h"
#include "ui/transitions/UISHTAlpha.h"
#include "ui/widgets/PageDotsDisplay.h"

namespace Brimo {

void HelpGameplayWindow::Init() {
    HelpWindow::Init();
    helpTexts = {I18NStaticString::HelpTips01(), I18NStaticString::HelpTips02(),
                 I18NStaticString::HelpTips03(), I18NStaticString::HelpTips04()};
    transition = GetComponent<UISHTScaleWithAlphaFromPoint>();
    // The base class already listens to buttonOk; both buttons end in the same OnOkButton.
    buttonBigInvisible->AddListener({this, &HelpGameplayWindow::OnOkButton});
}

void HelpGameplayWindow::GoToPage(int pageIndex, bool instant) {
    // There are four texts, and at() throws beyond them, so helpImages must not hold more than
    // four pages.
    helpLabel->text = helpTexts.at(pageIndex);
    pageDotsDisplay->SetPageIndex(pageIndex);
    // With 4 pages, 0 to 2 offer the next page and 3 the closing word.
    buttonOk->SetText(pageIndex < PageCount() - 1 ? I18NStaticString::Next() : I18NStaticString::Yes());
    buttonOk->Refresh();
    for (int i = 0; i < PageCount(); ++i) helpImages[i]->SetVisible(i == pageIndex, instant);
}

void HelpGameplayWindow::SetShowDelay(float seconds) {
    shTransition->showDelay = seconds;
}

void HelpGameplayWindow::SetScreenPointForTransition(Vec2 screenPoint) {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!transition || !canvas) return;
    // If the point cannot be converted, the start position stays as it was.
    if (const auto point =
            rectTransform().GetParentRect()->ScreenToLocalPoint(screenPoint, canvas->EventCamera()))
        transition->SetStartPosition({*point, 0.0f});
}

void HelpGameplayWindow::ResetScreenPointForTransition() {
    if (transition) transition->ResetStartPosition();
}

}  // namespace Brimo
