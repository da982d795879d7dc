/*
 * Builds a scene that shows the interface kit at work: buttons in several looks, gauges, input
 * controls and windows that open from a row of buttons. `BuildUIGallery` sets up the event system,
 * camera and canvas, then fills a page and, after it, a layer for the windows. The helpers place
 * widgets at fixed positions and hand those that need values to a `WidgetDemo`, which sets them on
 * its first update. Icons are loaded by path while the page is built, so the interface art must
 * have been registered before.
 */
#include "content/ui/UIGallery.h"

#include "content/ui/Controls.h"
#include "content/ui/UiKit.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "ui/bars/UnitBarDisplay.h"
#include "ui/bars/XPLevelProgressBar.h"
#include "ui/builders/UXOverlay.h"
#include "ui/builders/UXPriceOnButton.h"
#include "ui/builders/UXWindow.h"
#include "ui/currency/CurrencyDisplay.h"
#include "ui/highlights/UIHExclamation.h"
#include "ui/transitions/UISHTAlpha.h"
#include "ui/widgets/RichTextOpenHyperlinks.h"
#include "ui/widgets/SpritesheetAnimation.h"
#include "ui/widgets/TimeCountdownLabel.h"
#include "ui/windows/Overlay.h"
#include "ui/windows/UIWindowManager.h"

namespace Brimo {

namespace {

using namespace UiKit;

constexpr int reward = 120;
constexpr TextLook paragraph{.wraps = true};

/// Gives the widgets their first values, once they all have started.
class WidgetDemo : public Component {
public:
    // These are filled in by `AddRewards` and `AddGauges` and used without a check, so both must
    // have run before the first update.
    Ref<StarsDisplay> stars;
    Ref<CurrencyDisplay> counter;
    Ref<EnergyBarDisplay> energy;
    Ref<UpgradeBarDisplay> upgrade;
    Ref<TimeCountdownLabel> countdown;
    Ref<RectConnectLine> line;
    std::vector<Ref<UIItem>> highlighted;

    // Adds to whatever the counter shows: the first press takes it from 250 to 370, the next to
    // 490. The stars start again from 0 each time.
    void Reward() {
        stars->ShowAnimated(0, 3, 0.3f, 0.3f);
        counter->SetValueAnimated(counter->CurrentValue() + reward, 0.0f);
        line->ShowAnimated(0.5f);
    }

private:
    // Runs once: the last line switches the component off. Otherwise each frame would put the
    // counter back to 250 and restart the countdown, undoing what `Reward` has done.
    void OnUpdate() override {
        stars->ShowStars(1.5f);
        counter->SetValue(250);
        energy->UpdateValues(3, 6, true);
        upgrade->UpdateValues(2, 40, true);
        upgrade->ShowNextUpgrade(5);
        countdown->StartCountdown(DateTime::UtcNow().AddSeconds(600), nullptr);
        line->Refresh();
        for (const Ref<UIItem>& item : highlighted) item->StartHightlight();
        SetEnabled(false);
    }
};

// Moves a control that was made in the centre of its parent and returns it, so that a call such as
// `SetIsOn` can follow.
template <class Control>
Control& At(Control& control, Vec2 position) {
    RectTransform::Of(control).SetAnchoredPosition(position);
    return control;
}

// The listener holds a reference to the window, not a copy, and names the window as its target.
void Opens(UIButton& button, UIWindow& window) {
    button.AddListener({&window, [&window] { window.Show(false); }});
}

// First half of making a window: adds the builder and a content box of fixed size. The builder
// comes back unassembled, so that the caller can still set a title or add components before
// `FinishWindow`.
template <class Builder>
Builder& BeginWindow(const Component& parent, std::string name, Vec2 contentSize, std::string text) {
    Builder& builder = Add<Builder>(parent, std::move(name), {});
    Label(Box(builder, "Content", {{}, contentSize}), "Text", std::move(text), {{}, contentSize}, paragraph);
    return builder;
}

// Second half: assembles the window, adds its transition and leaves it hidden until a button shows
// it. The object is fetched first, and the builder is not used again after `Assemble`. The result
// is dereferenced unchecked, so the object must carry a `UIWindow` by then.
template <class Transition>
UIWindow& FinishWindow(UXWindow& builder) {
    GameObject& object = builder.GetGameObject();
    Assemble(builder);
    object.AddComponent<Transition>();
    StartHidden(object.GetTransform());
    return *object.GetComponent<UIWindow>();
}

void AddWindows(const RectTransform& layer, const RectTransform& page) {
    auto& screen = Window<UIWindowScreen>(layer, "Screen", {.title = "Screen"});
    Label(*screen.content, "Text", "A band right across the screen, whatever its width.",
          {{0, 50}, {800, 100}}, paragraph);

    auto& builder = BeginWindow<UXWindowDialog>(
        layer, "Dialog", {420, 120}, "Sized round its title and content. A click beside it closes it.");
    // Has to be set before `FinishWindow`, which assembles the dialog from it.
    builder.title = "Dialog";
    UIWindow& dialog = FinishWindow<UISHTScaleWithAlpha>(builder);
    UIWindow& info = FinishWindow<UISHTSlideVerticalWithAlpha>(BeginWindow<UXWindowInfo>(
        layer, "Info", {360, 150},
        "You need\n<size=180%><sprite=\"icons\" name=\"star\"><b>24</b></size>\n才能解锁下一个赛场"));
    auto& bubbleBuilder = BeginWindow<UXWindowBubble>(layer, "Bubble", {260, 44}, "Tap anywhere");
    // Added ahead of `FinishWindow`, so it is already on the object when the bubble is assembled
    // and its window is looked up.
    bubbleBuilder.GetGameObject().AddComponent<NotificationWindow>();
    UIWindow& bubble = FinishWindow<UISHTScaleWithAlpha>(bubbleBuilder);
    // Right below the button that opens it, the fourth one at x = 330.
    At(bubble, {330, 255});

    float x = -330.0f;
    // Four buttons, 220 apart and centred: -330, -110, 110 and 330. Each takes its caption from
    // the name of its window.
    for (UIWindow* window : std::array<UIWindow*, 4>{&screen, &dialog, &info, &bubble}) {
        Opens(TextButton(page, "Open" + window->GetName(), window->GetName(), {{x, 325}, {210, 0}}), *window);
        x += 220.0f;
    }
    UIButtonAngled& more =
        TextButton(*screen.content, "More", "Open a dialog", {{0, -110}, {}}, {Style::Primary});
    Decorate(more);
    // This button sits inside the screen window, so it shows one window being opened from another.
    Opens(more, dialog);
}

// Gives the layer a manager and the underlay it works with. It is called before `AddWindows`,
// which makes the underlay the first child of the layer, ahead of the windows. The underlay starts
// inactive.
void AddWindowManager(const RectTransform& layer) {
    GameObject& underlay = Fill(layer, "Underlay").GetGameObject();
    underlay.AddComponent<Image>();
    underlay.AddComponent<Button>();
    underlay.SetActive(false);
    layer.GetGameObject().AddComponent<UIWindowManager>().underlay = underlay.AddComponent<Overlay>();
}

void AddButtons(const RectTransform& page) {
    float y = 240.0f;
    // Pairs each style with one size, so three rows show all of both without going through the
    // nine combinations. The first entry spells out `std::pair`, from which the type of the bare
    // braces follows.
    for (const auto& [style, size] : {std::pair(Style::Primary, Size::Big),
                                      {Style::Default, Size::Medium},
                                      {Style::Disabled, Size::Small}}) {
        const ButtonLook look{style, size};
        TextButton(page, EnumName(style), EnumName(style), {{-375, y}, {190, 0}}, look)
            .SetInteractable(style != Style::Disabled);
        IconButton(page, "Icon", Icon::Settings, {{-215, y}, {}}, look);
        IconTextButton(page, "IconText", Icon::Play, "Play", {{-55, y}, {}}, look);
        auto& price =
            Add<UXPriceOnButton>(TextButton(page, "Buy", "Buy", {{140, y}, {150, 0}}, look), "Price", {});
        Assemble(price);
        UIAngledImage& tag = *price.GetComponent<UIAngledImage>();
        tag.cutFromCornerLeft = false;
        // Makes the cut lean like the panels at whatever height the tag has: 0.3 * 40 = 12 for one
        // that is 40 high. It is set before the overlay on the same object is assembled.
        tag.cutSizeLeft = Theme::slant * tag.GetRectTransform().Height();
        Assemble(*price.GetComponent<UXOverlay>());
        y -= 66.0f;
    }
}

// Builds a row of icon, value and unit bar, shared by the energy and upgrade displays. From the
// left, the icon takes 0 to 32, the value 36 to 80, and the bar starts at 84.
template <class Display>
Display& AddUnitBar(const Component& parent, std::string name, Vec2 position, Icon icon) {
    Display& display = Add<Display>(parent, std::move(name), {position, {280, 36}});
    display.icon = Picture(display, "Icon", IconSprite(icon), {{}, Vec2(32), Anchor::left});
    display.value = Label(display, "Value", "", {{36, 0}, {44, 36}, Anchor::left});

    // The pattern for a unit. It is inactive and a child of the display, not of the bar, so the
    // bar's layout does not count it as a unit.
    UIAngledImage& cell = Panel(display, "Cell", {{}, Vec2(20)});
    cell.GetGameObject().SetActive(false);
    UnitBar& bar = Add<UnitBar>(display, "Bar", {{84, 0}, {}, Anchor::left});
    bar.GetGameObject().AddComponent<HorizontalLayoutGroup>().childAlignment = Anchor::left;
    bar.unitTemplate = cell.GetGameObject().AddComponent<Unit>();
    bar.unitTemplate->rend = cell;
    bar.activeColor = Theme::highlight;
    bar.inactiveColor = Theme::sunken;
    display.unitBar = bar;
    return display;
}

void AddRewards(const Component& panel, WidgetDemo& demo) {
    demo.stars = Stars(panel, "Stars", {{-125, 150}, {180, 56}});
    demo.counter = Add<CurrencyDisplay>(panel, "Counter", {{150, 150}, {100, 40}});
    demo.counter->valueField =
        Label(*demo.counter, "Value", "", {}, {Theme::headingSize, Theme::numberFont, Theme::gold});

    UIButtonAngled& button =
        TextButton(panel, "Reward", "Reward", {{-125, 85}, {}}, {Style::Primary, Size::Medium});
    button.AddListener({&demo, &WidgetDemo::Reward});
    AddPulse(button);
    demo.highlighted.push_back(button);
    demo.line = ConnectLine(panel, "Line", {30, 0}, Theme::line);
    // The line leaves the button on its right and arrives at the counter on its left. `WidgetDemo`
    // refreshes it on the first update.
    demo.line->SetTargetFrom(button.rectTransform(), {1, 0});
    demo.line->SetTargetTo(demo.counter->rectTransform(), {-1, 0});

    GameObject& badge =
        Picture(panel, "Badge", IconSprite(Icon::Exclamation), {{150, 85}, Vec2(36)}, Theme::warning)
            .GetGameObject();
    badge.AddComponent<UIHExclamation>();
    demo.highlighted.push_back(badge.AddComponent<Exclamation>());

    Coins(panel, "Affordable", {{-150, 25}, {}}, UICoins::Style::PriceCoinsAvailable);
    Coins(panel, "TooDear", {{0, 25}, {}}, UICoins::Style::PriceCoinsUnavailable);
    Coins(panel, "Won", {{150, 25}, {}}, UICoins::Style::Reward);
}

void AddGauges(const Component& panel, WidgetDemo& demo) {
    demo.energy = AddUnitBar<EnergyBarDisplay>(panel, "Energy", {-75, -35}, Icon::Energy);
    demo.upgrade = AddUnitBar<UpgradeBarDisplay>(panel, "Upgrade", {-75, -80}, Icon::Speed);
    demo.upgrade->valueDiff = Label(*demo.upgrade, "Diff", "", {{80, 0}, {}}, {.color = Theme::accent});
    Loading(panel, "Loading", {{150, -55}, {0, 50}}, true);

    auto& progress = Add<UIAngledProgress>(panel, "Progress", {{-110, -130}, {210, 20}});
    progress.backgroundColor = Theme::sunken;
    progress.fillColor = Theme::gold;
    auto& level = progress.GetGameObject().AddComponent<XPLevelProgressBar>();
    level.progress = progress;
    level.value = 0.7f;
    PageDots(panel, "Pages", {{-110, -170}, {}}, 4);

    // The label stays empty until `WidgetDemo` starts the countdown.
    demo.countdown =
        Label(panel, "Countdown", "", {{170, -145}, {}}).GetGameObject().AddComponent<TimeCountdownLabel>();
    auto& spinner = Picture(panel, "Spinner", nullptr, {{100, -145}, Vec2(28)})
                        .GetGameObject()
                        .AddComponent<SpritesheetAnimation>();
    spinner.fps = 2;
    // The order makes the arrow turn clockwise; at two frames a second, the four take two seconds.
    for (const Icon icon : {Icon::ArrowUp, Icon::ArrowRight, Icon::ArrowDown, Icon::ArrowLeft})
        spinner.sprites.push_back(IconSprite(icon));
}

void AddControls(const Component& panel) {
    GameObject& parent = panel.GetGameObject();
    Bar(panel, "Volume", {{-105, 160}, {190, 36}}, true).SetValue(0.6f);
    Bar(panel, "Gauge", {{110, 160}, {190, 16}}, false).SetValue(0.3f);
    At(Controls::AddInputField(parent, "Name", "Your name", 200), {-105, 100});
    At(Controls::AddDropdown(parent, "Choice", {"Slow", "Steady", "Fast"}, 200), {110, 100});
    At(Controls::AddToggle(parent, "Toggle", "Ghosts", 200), {-105, 45}).SetIsOn(true);
    Label(panel, "Link", "Read <link=\"https://example.org/\"><u>this</u></link>", {{110, 45}, {200, 36}})
        .GetGameObject()
        .AddComponent<RichTextOpenHyperlinks>();

    const ScrollRect& list = At(Controls::AddScrollList(parent, "List", {410, 190}, 6), {0, -85});
    // Twelve rows of 40 with gaps of 6 need 546 units, well over the 190 of the view, so there is
    // something to scroll. Rows have no width of their own because the list makes them as wide as
    // the view.
    for (int rank = 1; rank <= 12; ++rank) {
        UIAngledImage& row = Panel(*list.content, fmt::format("Row{}", rank), {{}, {0, 40}});
        MakeButton(row);
        // The colour repeats `Theme::gold` as text and has to be changed along with it. Seconds
        // run from 21 to 32, so they need no leading zero.
        const std::string text =
            fmt::format("<color=#ffc629>{}</color>  Runner  0:{}<size=80%>.250</size>", rank, 20 + rank);
        Label(row, "Text", text, {{}, {350, 40}}, {.alignment = TextAlignment::Left});
    }
}

}  // namespace

void BuildUIGallery() {
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.clearFlags = ClearFlags::SolidColor;
    camera.backgroundColor = Color::Hex(0x3f6aa6);

    Canvas& canvas = GameObject::Create<RectTransform>("Gallery").AddComponent<Canvas>();
    canvas.renderMode = RenderMode::Camera;
    canvas.worldCamera = camera;
    // Comes after the mode and the camera are set, and before anything is laid out on the canvas.
    canvas.Fit();

    const RectTransform& page = Fill(canvas, "Page");
    AddButtons(page);
    WidgetDemo& demo = page.GetGameObject().AddComponent<WidgetDemo>();
    // The two panels meet at x = 7: this one spans -483 to 7, the next 7 to 483. Together they are
    // 966 wide and so fit the narrowest canvas of 1000.
    const UIAngledImage& widgets = Panel(page, "Widgets", {{-238, -150}, {490, 410}}, Theme::panelTop);
    AddRewards(widgets, demo);
    AddGauges(widgets, demo);
    AddControls(Panel(page, "Controls", {{245, -150}, {476, 410}}, Theme::panelTop));

    // Made after the page, so that the windows lie over it.
    const RectTransform& windows = Fill(canvas, "Windows");
    AddWindowManager(windows);
    AddWindows(windows, page);
}

}  // namespace Brimo
