/*
 * Stacks title, gap and content from the top edge down and sizes the window to them. SetTitle
 * replaces just the text, so Refresh has to follow it for the layout to fit.
 */
#include "ui/windows/UIWindowDialog.h"

namespace Brimo {

void UIWindowDialog::Init() {
    UIWindow::Init();
    InitAsModal(WindowType::Dialog);
}

void UIWindowDialog::SetTitle(std::string newTitle) {
    title = std::move(newTitle);
    if (titleField) titleField->text = title;
}

void UIWindowDialog::Refresh() {
    const float titleHeight = titleField ? titleField->PreferredHeight() : 0.0f;
    // With a title 40 high the content starts 24 + 40 + 20 = 84 below the top; without a title
    // field the gap stays, which gives 44.
    WrapContent(*content, paddingTop + titleHeight + paddingTitleContent, paddingMargins, paddingBottom);
    if (titleField) {
        titleField->fontSize = titleFontSize;
        titleField->alignment = TextAlignment::Center;
        titleField->GetRectTransform()
            .Place(Anchor::top, {0.0f, -paddingTop - titleHeight / 2.0f}, {content->Width(), titleHeight})
            .SetPivot(Anchor::center);
    }
    RefreshCloseButton();
}

void UIWindowDialog::RefreshCloseButton() {
    if (!closeButton) return;
    RectTransform& rect = closeButton->rectTransform();
    rect.SetSize(Vec2(closeButtonWidth, closeButtonHeight));
    rect.SetAnchoredPosition({-(closeButtonWidth / 2) - closeButtonRightPadding,
                              -(closeButtonHeight / 2) - closeButtonTopPadding});
}

}  // namespace Brimo
