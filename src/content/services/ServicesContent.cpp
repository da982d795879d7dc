#include "content/services/ServicesContent.h"

#include "content/ui/Icons.h"
#include "content/ui/Theme.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "foundation/Layers.h"
#include "foundation/TamselUtilsTools.h"
#include "foundation/text/Localization.h"
#include "services/views/FollowUsView.h"
#include "services/views/LoadingView.h"
#include "services/views/PopupView.h"
#include "services/views/PurchaseView.h"
#include "services/views/ReviewView.h"
#include "standins/StandInPanel.h"
#include "ui/angled/UIAngledImage.h"

namespace Brimo {
namespace {

using Localization::Translate;

// All above the game's own canvases.
constexpr int viewOrder = 1000;
constexpr int loadingOrder = 1010;
constexpr int popupOrder = 1020;
constexpr int standInOrder = 1100;

constexpr Vec2 panelSize{780.0f, 380.0f};
constexpr float panelCut = 70.0f;
constexpr float textWidth = 580.0f;
constexpr float titleY = 128.0f;
constexpr Vec2 buttonSize{250.0f, 68.0f};
constexpr float buttonY = -122.0f;
/// Where the buttons of a pair stand, to either side of the middle.
constexpr float pairX = 130.0f;

template <class T>
T& AddGraphic(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    T& graphic = parent.AddChild<RectTransform>(std::move(name)).AddComponent<T>();
    graphic.GetRectTransform().Place(Anchor::center, position, size);
    return graphic;
}

GameObject& AddSlab(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color color, float cut) {
    auto& slab = AddGraphic<UIAngledImage>(parent, std::move(name), position, size);
    slab.SetColor(color);
    slab.SetCuts(cut);
    return slab.GetGameObject();
}

void AddIcon(GameObject& parent, Icon icon, Vec2 position, float size) {
    AddGraphic<Image>(parent, EnumName(icon), position, Vec2(size)).sprite = IconSprite(icon);
}

Text& AddLine(GameObject& parent, std::string name, std::string text, float y, const char* font, float size) {
    Text& line = AddGraphic<Text>(parent, std::move(name), {0.0f, y}, {textWidth, size * 1.5f});
    line.text = std::move(text);
    line.font = Resources::Load<Font>(font);
    line.fontSize = size;
    line.shrinkToFit = true;
    return line;
}

Text& AddTitle(GameObject& panel, std::string text) {
    return AddLine(panel, "Title", std::move(text), titleY, Theme::titleFont, Theme::titleSize);
}

Text& AddParagraph(GameObject& panel, std::string text, float y, float height) {
    Text& paragraph = AddLine(panel, "Description", std::move(text), y, Theme::bodyFont, Theme::headingSize);
    paragraph.wordWrap = true;
    paragraph.GetRectTransform().SetHeight(height);
    return paragraph;
}

Button& AddButton(GameObject& panel, std::string name, std::string label, float x, Color color) {
    GameObject& button = AddSlab(panel, std::move(name), {x, buttonY}, buttonSize, color, buttonSize.y * Theme::slant);
    AddLine(button, "Label", std::move(label), 0.0f, Theme::titleFont, Theme::headingSize).GetRectTransform().Stretch(28.0f, 8.0f, 28.0f, 8.0f);
    return button.AddComponent<Button>();
}

Button& AddCloseButton(GameObject& panel) {
    constexpr Vec2 size{84.0f, 56.0f};
    GameObject& button = AddSlab(panel, "Close", panelSize / 2.0f - Vec2(40.0f, 14.0f), size, Theme::action, size.y * Theme::slant);
    AddIcon(button, Icon::Close, {}, 30.0f);
    return button.AddComponent<Button>();
}

/// Makes `root` a canvas that dims the game and keeps the pointer from it.
void CoverScreen(GameObject& root, int order) {
    root.SetLayer(Layers::UI);
    root.AddComponent<Canvas>().sortingOrder = order;
    Image& dimmer = AddGraphic<Image>(root, "Dimmer", {}, {});
    dimmer.GetRectTransform().Stretch();
    dimmer.color = Theme::shadow;
}

GameObject& AddPanel(GameObject& root, int order, Color edgeColor = Theme::line) {
    CoverScreen(root, order);
    AddSlab(root, "Edge", {}, panelSize + Vec2(8.0f, 6.0f), edgeColor, panelCut + 1.0f);
    return AddSlab(root, "Panel", {}, panelSize, Theme::panel, panelCut);
}

void BuildPopupView(GameObject& root) {
    auto& view = root.AddComponent<PopupView>();
    GameObject& panel = AddPanel(root, popupOrder);
    AddIcon(panel, Icon::Info, {0.0f, titleY}, 56.0f);
    view.descriptionText = AddParagraph(panel, "", 8.0f, 160.0f);
    AddButton(panel, "OK", Translate("OK"), 0.0f, Theme::accent).OnClick.Add(&view, &PopupView::OnOK);
    Button& close = AddCloseButton(panel);
    close.OnClick.Add(&view, &PopupView::OnClose);
    view.closeButton = close.GetGameObject();
}

void BuildReviewView(GameObject& root) {
    auto& view = root.AddComponent<ReviewView>();
    GameObject& panel = AddPanel(root, viewOrder);
    AddTitle(panel, Translate("ReviewTitle"));
    for (int star = -2; star <= 2; ++star) AddIcon(panel, Icon::Star, {static_cast<float>(star) * 76.0f, 46.0f}, 68.0f);
    AddParagraph(panel, Translate("ReviewText"), -36.0f, 44.0f);
    AddButton(panel, "Close", Translate("NotNow"), -pairX, Theme::raised).OnClick.Add(&view, &ReviewView::OnClose);
    AddButton(panel, "OK", Translate("Rate"), pairX, Theme::accent).OnClick.Add(&view, &ReviewView::OnOK);
}

void BuildLoadingView(GameObject& root) {
    CoverScreen(root, loadingOrder);
    GameObject& plate = AddSlab(root, "Panel", {}, {340.0f, 90.0f}, Theme::panelTop, 90.0f * Theme::slant);
    Text& text = AddLine(plate, "Text", "", 0.0f, Theme::titleFont, Theme::titleSize);
    // From the left, so that the word stands still while the dots come and go.
    text.alignment = TextAlignment::Left;
    text.GetRectTransform().Stretch(62.0f, 0.0f, 20.0f, 0.0f);
    root.AddComponent<LoadingView>()._loadingText = text;
}

void BuildPurchaseView(GameObject& root) {
    auto& view = root.AddComponent<PurchaseView>();
    GameObject& panel = AddPanel(root, viewOrder);
    AddTitle(panel, Translate("RemoveAdsTitle"));
    AddIcon(panel, Icon::NoAds, {0.0f, 46.0f}, 84.0f);
    AddParagraph(panel, Translate("RemoveAdsText"), -36.0f, 44.0f);
    AddButton(panel, "Buy", Translate("Buy"), 0.0f, Theme::accent).OnClick.Add(&view, &PurchaseView::RemoveAdsClick);
    AddCloseButton(panel).OnClick.Add(PurchaseView::Hide);
}

void BuildFollowUsView(GameObject& root) {
    auto& view = root.AddComponent<FollowUsView>();
    GameObject& panel = AddPanel(root, viewOrder);
    AddTitle(panel, Translate("FollowUsTitle"));
    AddParagraph(panel, Translate("FollowUsText"), 8.0f, 160.0f);
    Button& privacy = AddButton(panel, "Privacy", Translate("PrivacyPolicy"), -pairX, Theme::raised);
    privacy.OnClick.Add(&privacy.GetGameObject().AddComponent<PrivacyPolicyButton>(), &PrivacyPolicyButton::ClickPrivacyPolicy);
    AddButton(panel, "Visit", Translate("Visit"), pairX, Theme::accent).OnClick.Add(&view, &FollowUsView::OpenKelvorURL);
    AddCloseButton(panel).OnClick.Add(&view, &FollowUsView::OnOK);
}

void BuildStandInPanel(GameObject& root) {
    auto& view = root.AddComponent<StandInPanel>();
    GameObject& panel = AddPanel(root, standInOrder, Theme::highlight);
    view.title = AddTitle(panel, "");
    view.title->color = Theme::highlight;
    view.headline = AddLine(panel, "Headline", "", 44.0f, Theme::numberFont, Theme::titleSize);
    view.note = AddLine(panel, "Note", "", -12.0f, Theme::bodyFont, Theme::bodySize);
    view.note->color = Theme::textMuted;

    Image& track = AddGraphic<Image>(panel, "Track", {0.0f, -56.0f}, {480.0f, 12.0f});
    track.color = Theme::raised;
    Image& bar = AddGraphic<Image>(track.GetGameObject(), "Progress", {}, {});
    bar.color = Theme::gold;
    view.progress = bar.GetRectTransform();

    view.cancelButton = RectTransform::Of(AddButton(panel, "Cancel", "", -pairX, Theme::raised));
    view.acceptButton = RectTransform::Of(AddButton(panel, "Accept", "", pairX, Theme::accent));
}

}  // namespace

void RegisterServicesContent() {
    Resources::AddTemplate<RectTransform>("Kelvor/PopupView", BuildPopupView);
    Resources::AddTemplate<RectTransform>("Kelvor/ReviewView", BuildReviewView);
    Resources::AddTemplate<RectTransform>("Kelvor/LoadingView", BuildLoadingView);
    Resources::AddTemplate<RectTransform>("Kelvor/PurchaseView", BuildPurchaseView);
    Resources::AddTemplate<RectTransform>("Kelvor/FollowUsView", BuildFollowUsView);
    Resources::AddTemplate<RectTransform>(StandInPanel::templatePath, BuildStandInPanel);
    TamselUtilsTools::showPopup = [](const std::string& text) { PopupView::Show(text); };
}

}  // namespace Brimo
