/*
 * Routes showing and hiding through the transition if Init found one, and otherwise switches the
 * object itself. `isVisible` flips at once, before an animated transition has finished, and a call
 * that asks for the present state does nothing.
 */
#include "ui/items/UIItem.h"

#include "ui/highlights/UIHighlightAnimation.h"
#include "ui/transitions/UIShowHideTransition.h"

namespace Brimo {

void UIItem::Init() {
    shTransition = GetComponent<UIShowHideTransition>();
    highlightAnimation = GetComponent<UIHighlightAnimation>();
}

void UIItem::Show(bool instant) {
    if (std::exchange(isVisible, true)) return;
    if (!shTransition) return GetGameObject().SetActive(true);
    instant ? shTransition->SetInstantly(true) : shTransition->Show();
}

void UIItem::Hide(bool instant) {
    if (!std::exchange(isVisible, false)) return;
    // Stopped before the object goes, so the highlight's target is back in its resting look.
    StopHightlight();
    if (!shTransition) return GetGameObject().SetActive(false);
    instant ? shTransition->SetInstantly(false) : shTransition->Hide();
}

void UIItem::StartHightlight() {
    if (isVisible && highlightAnimation) highlightAnimation->Play();
}

void UIItem::StopHightlight() {
    if (highlightAnimation) highlightAnimation->Stop();
}

}  // namespace Brimo
