/*
 * Keeps the band wider than its canvas and sets out the title with a line on either side. The
 * width is set at Init, at each resize of the canvas and at Refresh. The title is laid out by
 * Refresh alone, so a call has to follow SetWindowTitle for the background to fit the new text.
 */
#include "ui/windows/UIWindowScreen.h"

#include "engine/canvas/Canvas.h"
#include "ui/angled/UIAngledWindow.h"

namespace Brimo {
namespace {
/// Puts the slanted ends beyond the screen's edges.
constexpr float overhang = 240.0f;
constexpr float titleHeight = 64.0f;
constexpr float titlePadding = 80.0f;
constexpr float titleFontSize = 40.0f;
constexpr Vec2 titleLineSize{140.0f, 2.0f};

void Pin(RectTransform& rect, Vec2 anchor, Vec2 position, Vec2 size) {
    rect.SetAnchors(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSize(size);
}
}  // namespace

void UIWindowScreen::Init() {
    UIWindow::Init();
    InitAsModal(WindowType::Screen);
    RefreshLayout();
    // RefreshLayout looks up the canvas, so it has to run before this line.
    if (parentCanvas) parentCanvas->OnResized.Add(this, &UIWindowScreen::RefreshLayout);
}

void UIWindowScreen::SetWindowTitle(std::string title) {
    if (titleField) titleField->text = std::move(title);
}

void UIWindowScreen::Refresh() {
    RefreshLayout();
    RefreshTitle();
}

void UIWindowScreen::RefreshLayout() {
    if (!parentCanvas) parentCanvas = GetComponentInParent<Canvas>();
    const Transform* const parent = GetTransform().GetParent();
    // A parent scaled to zero would mean a division by zero, so the width then stays as it was.
    if (parentCanvas && parent && parent->GetLocalScale().x != 0.0f) {
        // A canvas's own scale only maps its units to the screen.
        const float scale = parent == &parentCanvas->GetTransform() ? 1.0f : parent->GetLocalScale().x;
        // Undoes the direct parent's scale: a canvas 1920 wide under a parent at 0.75 gives 1920 /
        // 0.75 + 240 = 2800.
        rectTransform().SetWidth(parentCanvas->GetRectTransform().Width() / scale + overhang);
    }
    if (const Ref<UIAngledWindow> angledWindow = GetComponent<UIAngledWindow>()) angledWindow->Refresh();
}

void UIWindowScreen::RefreshTitle() {
    if (!titleField || !titleParent || !imageLineLeft || !imageLineRight) return;
    titleField->fontSize = titleFontSize;
    titleField->alignment = TextAlignment::Center;
    // Measured after the font size is set, since the width depends on it. A title 200 wide gets a
    // background of 280 by 64.
    const float width = titleField->PreferredWidth();
    titleField->GetRectTransform().SetAnchors(Anchor::center);
    titleField->GetRectTransform().SetSize({width, titleHeight});

    const Vec2 backgroundSize =
        autosizeTitleBackground ? Vec2(width + titlePadding, titleHeight) : titleParent->GetSize();
    Pin(*titleParent, Anchor::top, {0.0f, -1.0f}, backgroundSize);
    Pin(imageLineLeft->GetRectTransform(), Anchor::left, {0.0f, 3.0f}, titleLineSize);
    Pin(imageLineRight->GetRectTransform(), Anchor::right, {0.0f, 3.0f}, titleLineSize);
}

}  // namespace Brimo
