/*
 * Builds the interface templates of the service views and installs the popup hook. Each builder
 * adds its view component to the root, covers the screen with a dimming canvas, and lays out a
 * plate with texts and buttons. Widgets that the view changes later are stored in its fields, and
 * clicks are bound to its methods. Positions are measured from the middle of the parent, with y
 * upwards. `RegisterServicesContent` ties each builder to the path of its template.
 */
#include "content/services/ServicesContent.h"

#include "content/ui/UiKit.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Canvas.h"
#include "foundation/Layers.h"
#include "foundation/TamselUtilsTools.h"
#include "services/views/FollowUsView.h"
#include "services/views/LoadingView.h"
#include "services/views/PopupView.h"
#include "services/views/PurchaseView.h"
#include "services/views/ReviewView.h"
#include "standins/StandInPanel.h"

namespace Brimo {
namespace {

using namespace UiKit;

// All above the game's own canvases.
constexpr int viewOrder = 1000;
constexpr int loadingOrder = 1010;
constexpr int popupOrder = 1020;
constexpr int standInOrder = 1100;

// The panel reaches 390 to either side of its middle and 190 up and down. The offsets below have
// to stay within that.
constexpr Vec2 panelSize{780.0f, 380.0f};
constexpr float panelCut = 70.0f;
// Half of it is 290. The close button begins 308 from the middle, so even a full line does not run
// under it.
constexpr float textWidth = 580.0f;
constexpr float titleY = 128.0f;
// In a pair, each button covers 5 to 255 from the middle, which leaves a gap of 10 between them.
constexpr Vec2 buttonSize{250.0f, 68.0f};
constexpr float buttonY = -122.0f;
/// Where the buttons of a pair stand, to either side of the middle.
constexpr float pairX = 130.0f;

void AddIcon(const Component& parent, Icon icon, float y, float size) {
    Picture(parent, EnumName(icon), IconSprite(icon), {{0.0f, y}, Vec2(size)});
}

// One line of text in a box half as high again as its type. Longer text belongs in `AddParagraph`,
// which wraps.
Text& AddLine(const Component& panel, std::string name, std::string text, float y, const TextLook& look) {
    return Label(panel, std::move(name), std::move(text), {{0.0f, y}, {textWidth, look.size * 1.5f}}, look);
}

Text& AddTitle(const Component& panel, std::string text) {
    return AddLine(panel, "Title", std::move(text), titleY, {Theme::titleSize, Theme::titleFont});
}

// The caller picks the height to fit what stands around it. A paragraph of 160 at y = 8, for
// example, spans 88 to -72 and clears the buttons, which begin at -88.
Text& AddParagraph(const Component& panel, std::string text, float y, float height) {
    return Label(panel, "Description", std::move(text), {{0.0f, y}, {textWidth, height}},
                 {.size = Theme::headingSize, .wraps = true});
}

Button& AddButton(const Component& panel, std::string name, std::string label, float x, Color color) {
    UIAngledImage& face = Panel(panel, std::move(name), {{x, buttonY}, buttonSize}, color);
    // The label keeps 28 clear at each side and 8 above and below.
    Label(face, "Label", std::move(label), {{}, buttonSize - Vec2(56.0f, 16.0f)},
          {Theme::headingSize, Theme::titleFont});
    // The button is returned without a handler, and the caller binds the click.
    return *MakeButton(face).GetComponent<Button>();
}

Button& AddCloseButton(const Component& panel) {
    // Centred at (350, 176), so it juts 14 over the top edge of the panel and 2 over its right
    // edge.
    UIAngledImage& face =
        Panel(panel, "Close", {panelSize / 2.0f - Vec2(40.0f, 14.0f), {84.0f, 56.0f}}, Theme::action);
    AddIcon(face, Icon::Close, 0.0f, 30.0f);
    return *MakeButton(face).GetComponent<Button>();
}

/// Makes `root` a canvas that dims the game and keeps the pointer from it.
Canvas& CoverScreen(GameObject& root, int order) {
    // The layer is set on the root before any child is added.
    root.SetLayer(Layers::UI);
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = order;
    Fill(canvas, "Dimmer").GetGameObject().AddComponent<Image>().color = Theme::shadow;
    return canvas;
}

UIAngledImage& AddPanel(GameObject& root, int order, Color edgeColor = Theme::line) {
    const Canvas& canvas = CoverScreen(root, order);
    // The edge is a larger plate behind the panel, of which a border of 4 at the sides and 3 at
    // the top and bottom stays visible. It has to be added first, or it would cover the panel.
    Panel(canvas, "Edge", {{}, panelSize + Vec2(8.0f, 6.0f)}, edgeColor).SetCuts(panelCut + 1.0f);
    UIAngledImage& panel = Panel(canvas, "Panel", {{}, panelSize}, Theme::panel);
    panel.SetCuts(panelCut);
    return panel;
}

void BuildPopupView(GameObject& root) {
    auto& view = root.AddComponent<PopupView>();
    const Component& panel = AddPanel(root, popupOrder);
    AddIcon(panel, Icon::Info, titleY, 56.0f);
    // Left empty here: the text differs from one popup to the next.
    view.descriptionText = AddParagraph(panel, "", 8.0f, 160.0f);
    AddButton(panel, "OK", Translate("OK"), 0.0f, Theme::accent).OnClick.Add(&view, &PopupView::OnOK);
    Button& close = AddCloseButton(panel);
    close.OnClick.Add(&view, &PopupView::OnClose);
    // The view keeps the object of the close button as well as its click, so it can reach the
    // button itself.
    view.closeButton = close.GetGameObject();
}

void BuildReviewView(GameObject& root) {
    auto& view = root.AddComponent<ReviewView>();
    const Component& panel = AddPanel(root, viewOrder);
    AddTitle(panel, Translate("Enjoying Brimo Trail?"));
    // Stars, text and buttons are stacked without touching: 80 to 12, -14 to -58, and from -88
    // down.
    const RectTransform& stars = Row(panel, "Stars", {{0.0f, 46.0f}, {textWidth, 68.0f}}, 8.0f);
    for (int star = 0; star < 5; ++star) AddIcon(stars, Icon::Star, 0.0f, 68.0f);
    AddParagraph(panel, Translate("A rating helps others to find it."), -36.0f, 44.0f);
    AddButton(panel, "Close", Translate("Not now"), -pairX, Theme::raised)
        .OnClick.Add(&view, &ReviewView::OnClose);
    AddButton(panel, "OK", Translate("Rate"), pairX, Theme::accent).OnClick.Add(&view, &ReviewView::OnOK);
}

void BuildLoadingView(GameObject& root) {
    // A small plate without edge, title or buttons. It still goes through `CoverScreen`, so the
    // game below gets no pointer input while it shows.
    const Component& plate =
        Panel(CoverScreen(root, loadingOrder), "Panel", {{}, {340.0f, 90.0f}}, Theme::raised);
    // From the left, so that the word stands still while the dots come and go.
    Text& text = Label(plate, "Text", "", {{20.0f, 0.0f}, {256.0f, 60.0f}},
                       {Theme::titleSize, Theme::titleFont, Theme::text, TextAlignment::Left});
    root.AddComponent<LoadingView>()._loadingText = text;
}

void BuildPurchaseView(GameObject& root) {
    auto& view = root.AddComponent<PurchaseView>();
    const Component& panel = AddPanel(root, viewOrder);
    AddTitle(panel, Translate("Remove ads"));
    AddIcon(panel, Icon::NoAds, 46.0f, 84.0f);
    AddParagraph(panel, Translate("No more ads between your runs."), -36.0f, 44.0f);
    AddButton(panel, "Buy", Translate("Buy"), 0.0f, Theme::accent)
        .OnClick.Add(&view, &PurchaseView::RemoveAdsClick);
    // `Hide` is bound as a plain function, without the view that the other handlers need.
    AddCloseButton(panel).OnClick.Add(PurchaseView::Hide);
}

void BuildFollowUsView(GameObject& root) {
    auto& view = root.AddComponent<FollowUsView>();
    const Component& panel = AddPanel(root, viewOrder);
    AddTitle(panel, Translate("Follow us"));
    AddParagraph(panel, Translate("Hear of new tracks and new games first, on our web site."), 8.0f, 160.0f);
    Button& privacy = AddButton(panel, "Privacy", Translate("Privacy"), -pairX, Theme::raised);
    // The privacy click goes to a component on the button's own object and not to the view.
    privacy.OnClick.Add(&privacy.GetGameObject().AddComponent<PrivacyPolicyButton>(),
                        &PrivacyPolicyButton::ClickPrivacyPolicy);
    AddButton(panel, "Visit", Translate("Visit"), pairX, Theme::accent)
        .OnClick.Add(&view, &FollowUsView::OpenKelvorURL);
    // Closing runs `OnOK` here, while the visit button has a handler of its own.
    AddCloseButton(panel).OnClick.Add(&view, &FollowUsView::OnOK);
}

// Only the arrangement is made here. Texts and button labels start empty and no click is bound,
// since `StandInPanel` receives the parts through its fields. The highlight colour on edge and
// title sets it apart from the other views.
void BuildStandInPanel(GameObject& root) {
    auto& view = root.AddComponent<StandInPanel>();
    const Component& panel = AddPanel(root, standInOrder, Theme::highlight);
    view.title = AddTitle(panel, "");
    view.title->color = Theme::highlight;
    view.headline = AddLine(panel, "Headline", "", 44.0f, {Theme::titleSize, Theme::numberFont});
    view.note = AddLine(panel, "Note", "", -12.0f, {.color = Theme::textMuted});

    const Image& track = Picture(panel, "Track", nullptr, {{0.0f, -56.0f}, {480.0f, 12.0f}}, Theme::raised);
    // A child of the track with an empty rectangle. The view gets its `RectTransform`, through
    // which the bar can be sized.
    view.progress = Picture(track, "Progress", nullptr, {}, Theme::gold).GetRectTransform();

    // Stored as rectangles and not as `Button`, so whoever handles the clicks works from the area
    // of the button.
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
    // The path comes from the class itself, so the two cannot drift apart. The literal paths above
    // have to match those under which the views are loaded.
    Resources::AddTemplate<RectTransform>(StandInPanel::templatePath, BuildStandInPanel);
    // Code that knows just the hook can now open a popup without depending on the view.
    TamselUtilsTools::showPopup = [](const std::string& text) { PopupView::Show(text); };
}

}  // namespace Brimo
