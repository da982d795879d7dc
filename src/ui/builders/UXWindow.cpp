/*
 * Builds four kinds of window on a shared panel of background and content. Constructing wires the
 * window component to its content; refreshing then sets the window's type and flags, and for
 * screens and dialogs makes or removes the close button and title to match the settings. Those
 * optional parts are created just when missing, so repeated refreshes do not duplicate them.
 */
#include "ui/builders/UXWindow.h"

#include "engine/assets/Resources.h"
#include "ui/angled/UIAngledWindow.h"

namespace Brimo {
namespace {

constexpr const char* titleFont = "Fonts/BITSUMIS SDF";

// Takes the whole object away, not just the component. An empty reference is accepted, so
// refreshes can call this repeatedly for an unwanted part.
void DestroyObjectOf(const Ref<Component>& component) {
    if (component) Scene::DestroyImmediate(component->GetGameObject());
}

// The pivot is at the left end, so a direction of 1 extends the line to the right and -1 mirrors
// it to the left.
Image& AddTitleLine(GameObject& title, std::string name, float direction) {
    Image& line = title.AddChild<RectTransform>(std::move(name)).AddComponent<Image>();
    line.GetRectTransform().SetPivot(Anchor::left);
    line.GetTransform().SetLocalScale({direction, 1.0f, 1.0f});
    return line;
}

}  // namespace

RectTransform& UXWindow::ConstructPanel(std::string name, std::optional<float> contentSide) {
    RectTransform& content = FindOrCreateChild("Content");
    GetOrAddComponent_<UIAngledWindow>(*this);
    // The naming has to be tested first: a screen passes no side but still gets its name. Once
    // named, a window keeps its content size when constructed again.
    if (NameIfUnnamed(std::move(name)) && contentSide) content.SetSize(Vec2(*contentSide));
    return content;
}

void UXWindow::ApplyCloseButton(UIWindow& window, bool isWanted, const std::string& templateName) {
    if (!isWanted) return DestroyObjectOf(window.closeButton);
    if (!window.closeButton) {
        const Ref<GameObject> button =
            Resources::Instantiate("Prefabs/_Windows/_UX/" + templateName, &GetTransform());
        // `UXWindowDialog::Clean` looks the button up by this name.
        button->name = "CloseButton";
        window.closeButton = button->GetComponent<UIButton>();
    }
    window.closeButton->GetTransform().SetAsLastSibling();
}

void UXWindowScreen::Construct() {
    uiWindow = GetOrAddComponent_<UIWindowScreen>(*this);
    uiWindow->content = ConstructPanel("WindowScreen", std::nullopt);
    UXItem::Construct();
}

void UXWindowScreen::ApplySettings() {
    ApplyCloseButton(*uiWindow, hasCloseButton, "ScreenCloseButton");
    // Removal comes first, then creation if the reference is empty, so switching the title on or
    // off takes effect within one refresh.
    if (!hasTitle) DestroyObjectOf(uiWindow->titleParent);
    if (hasTitle && !uiWindow->titleParent) CreateTitle();
    // Runs after `ApplyCloseButton`, which moved the button to the end, so the title finishes as
    // the last sibling.
    if (uiWindow->titleParent) uiWindow->titleParent->SetAsLastSibling();
    uiWindow->type = WindowType::Screen;
    uiWindow->registeredWindow = true;
}

void UXWindowScreen::CreateTitle() {
    GameObject& title = GetGameObject().AddChild<RectTransform>("Title");
    title.AddComponent<Image>().type = Image::Type::Sliced;
    uiWindow->titleParent = RectTransform::Of(title);
    uiWindow->imageLineLeft = AddTitleLine(title, "lineLeft", -1.0f);
    uiWindow->imageLineRight = AddTitleLine(title, "lineRight", 1.0f);
    uiWindow->titleField = title.AddChild<RectTransform>("TitleField").AddComponent<Text>();
    uiWindow->titleField->font = Resources::Load<Font>(titleFont);
    // A starting text. Refreshes do not write it again, so a changed title stays.
    uiWindow->titleField->text = "Title";
}

void UXWindowDialog::Construct() {
    uiWindowDialog = GetOrAddComponent_<UIWindowDialog>(*this);
    uiWindowDialog->content = ConstructPanel("DialogWindow", 400.0f);
    UXItem::Construct();
}

void UXWindowDialog::ApplySettings() {
    UIWindowDialog& dialog = *uiWindowDialog;
    ApplyCloseButton(dialog, hasCloseButton, "DialogCloseButton");
    if (!hasTitle) DestroyObjectOf(dialog.titleField);
    // Reuses a child named "Title" if there is one, even when the dialog has lost its reference to
    // it.
    if (hasTitle && !dialog.titleField) dialog.titleField = FindOrCreateLabel("Title", titleFont);
    // Either spelling is accepted. If both children exist, "Hotspot" wins because it is tried
    // last.
    for (const char* name : {"hotspot", "Hotspot"}) {
        const Ref<Transform> hotspot =
            dialog.closeButton ? dialog.closeButton->GetTransform().Find(name) : nullptr;
        if (hotspot) hotspotCloseButton = hotspot.As<RectTransform>();
    }
    if (hotspotCloseButton) hotspotCloseButton->SetSize(Vec2(120.0f));
    dialog.SetTitle(title);
    dialog.type = WindowType::Dialog;
    dialog.registeredWindow = true;
    // One setting governs both ways out: a dialog without a close button does not close on a click
    // outside either.
    dialog.closeWithClickOutside = hasCloseButton;
}

void UXWindowDialog::Clean() {
    Strip();
    // `Strip` has destroyed the component that held the references, so these children are found by
    // name. The content object is left in place with whatever it holds.
    for (const char* name : {"CloseButton", "Title"}) DestroyObjectOf(GetTransform().Find(name));
}

void UXWindowInfo::Construct() {
    uiWindowInfo = GetOrAddComponent_<UIWindowInfo>(*this);
    uiWindowInfo->content = ConstructPanel("InfoWindow", 300.0f);
    UXItem::Construct();
}

void UXWindowInfo::ApplySettings() {
    uiWindowInfo->type = WindowType::Info;
    uiWindowInfo->registeredWindow = true;
    // No close button is built for this kind, so a click outside is enabled unconditionally.
    uiWindowInfo->closeWithClickOutside = true;
}

void UXWindowBubble::Construct() {
    uiWindowBubble = GetOrAddComponent_<UIWindowBubble>(*this);
    // The button sits on the window's own object, not on a child.
    uiWindowBubble->button = GetOrAddComponent_<Button>(*this);
    uiWindowBubble->content = ConstructPanel("BubbleWindow", 200.0f);
    UXItem::Construct();
}

void UXWindowBubble::ApplySettings() {
    uiWindowBubble->type = WindowType::Bubble;
    // Unlike the other three kinds, a bubble is not marked as registered.
    uiWindowBubble->registeredWindow = false;
}

}  // namespace Brimo
