/*
 * Lays out the leaderboard window, the window for a loading race and a small rank widget. The
 * leaderboard is a bar of rank buttons on the left and a list of rows on the right, joined by a
 * line; one panel holds both. Clicks on bar buttons go to the bar, and clicks on rows go to the
 * row's own item. The positions are worked out from a few shared constants, so a change to the
 * rows also moves the bar.
 */
#include "content/menus/LeaderboardWindows.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Strings.h"
#include "menus/MenuUI.h"
#include "menus/UI.h"
#include "menus/leaderboard/LeaderboardBar.h"
#include "menus/leaderboard/LeaderboardListItem.h"
#include "menus/leaderboard/LeaderboardWindow.h"
#include "menus/leaderboard/LoadingRaceWindow.h"

namespace Brimo {

namespace {

using namespace UiKit;

constexpr float headerY = 260.0f;
constexpr float buttonsY = -274.0f;

constexpr Vec2 rowSize{500.0f, 36.0f};
constexpr Vec2 firstRow{45.0f, 212.0f};
constexpr float rowPitch = 40.0f;
constexpr float rowPadding = 24.0f;

// From top to bottom along the scale. A further entry makes the scale one pitch longer.
constexpr std::array barPercents{0, 10, 25, 50, 75};
constexpr float barX = -372.0f;
constexpr float barTop = firstRow.y;
constexpr float barPitch = 80.0f;
// One pitch below the last percentage, which leaves a place for the player's marker: 212 - 80 * 5
// = -188, with 75% at -108.
constexpr float barBottom = barTop - barPitch * barPercents.size();
/// From the scale to the middle of a button.
constexpr float barReach = 72.0f;
constexpr Vec2 barButtonSize{96.0f, 36.0f};

// Rows are 36 high and 40 apart, so 4 units stay free between them. Row 0 has its middle at y =
// 212, row 1 at 172.
void AddRow(LeaderboardList& list, int index) {
    const Place place{firstRow - Vec2(0.0f, rowPitch * static_cast<float>(index)), rowSize};
    UIAngledImage& plate = Panel(list, "Row " + std::to_string(index + 1), place, Colors::clear);
    auto& row = plate.GetGameObject().AddComponent<LeaderboardListItem>();
    row.leaderboardList = list;
    row.image = plate;
    row.button = plate.GetGameObject().AddComponent<Button>();
    // Without a transition the button does not recolour the plate, which starts out clear.
    row.button->transition = Selectable::Transition::None;
    row.button->OnClick.Add(&row, &LeaderboardListItem::OnButton);
    // The name and the time fit side by side: 320 + 130 and two paddings of 24 make 498 of the
    // row's 500. Widen one only by narrowing the other.
    row.labelPositonName = Label(row, "Name", "", {{rowPadding, 0}, {320, rowSize.y}, Anchor::left},
                                 {.size = 24, .alignment = TextAlignment::Left});
    row.labelTime = Label(row, "Time", "", {{-rowPadding, 0}, {130, rowSize.y}, Anchor::right},
                          {24, Theme::numberFont, Theme::gold, TextAlignment::Right});
    // The rows are added from the top down, so an item's index is also its place on the screen.
    list.items.push_back(row);
}

LeaderboardList& AddList(const Component& parent) {
    auto& list = Add<LeaderboardList>(parent, "List", {});
    // The division is in whole numbers and gives the index of the middle row when the count is
    // odd. For 11 rows it would be 5, at y = 212 - 200 = 12.
    const Vec2 middle = firstRow - Vec2(0.0f, rowPitch * (LeaderboardUIData::maxRows / 2));
    // Made before the rows so that it lies behind them.
    Picture(list, "Well", ShapeSprite(UIShape::Rounded),
            {middle, {rowSize.x + 20.0f, rowPitch * LeaderboardUIData::maxRows + 14.0f}}, Theme::sunken);
    for (int i = 0; i < LeaderboardUIData::maxRows; ++i) AddRow(list, i);

    // The right edge of the rows, 45 + 250 = 295. The player count ends on it, and the watch line
    // and button are placed from it.
    const float right = firstRow.x + rowSize.x / 2.0f;
    list.labelTotalPlayers =
        Label(list, "Players", "", {{right - 100.0f, headerY}, {200, 30}},
              {Theme::smallSize, Theme::bodyFont, Theme::textMuted, TextAlignment::Right});
    // The dots and the two messages share the same middle, so no two of them should be shown
    // together.
    list.loadingDisplay = Loading(list, "Loading", {middle, {0, 50}}).GetGameObject();
    list.emptyDisplay =
        Label(list, "Empty", Translate("No times yet.\nA new time is listed once you are back on the map."),
              {middle, {rowSize.x - 120.0f, 140}}, {.color = Theme::textMuted, .wraps = true})
            .GetGameObject();
    list.failedDisplay =
        Label(list, "Failed", Translate(LoadingRaceWindow::failedText), {middle, {rowSize.x - 120.0f, 200}},
              {.color = Theme::textMuted, .wraps = true})
            .GetGameObject();

    list.moveWatchButton = true;
    // The line stands at x = 311, in the gap between the rows' edge at 295 and the button's left
    // edge at 405 - 82 = 323.
    list.connectLine = ConnectLine(list, "WatchLine", {right + 16.0f, 0});
    list.buttonWatch = IconTextButton(list, "Watch", Icon::Eye, Translate("Watch"),
                                      {{right + 110.0f, 0}, {164, 0}}, {Style::Default, Size::Medium});
    list.buttonWatch->AddListener({&list, &LeaderboardList::OnWatchButton});
    return list;
}

/// The player's marker stands to the left of the scale and the rest to its right, all pointing at it.
void AddBarButton(LeaderboardBar& bar, std::string name, std::string text, int percent, float y) {
    // The player's button is told apart by its percentage alone, so `aroundPlayer` must not equal
    // a value in `barPercents`.
    const bool isMarker = percent == LeaderboardUIData::aroundPlayer;
    const Place place{{barX + (isMarker ? -barReach : barReach), y}, barButtonSize};
    UIButtonAngledText& button = TextButton(bar, std::move(name), std::move(text), place,
                                            {isMarker ? Style::Primary : Style::Default, Size::Small});
    // Both captured references name components in the scene, not locals, so they remain valid
    // after this function returns.
    button.AddListener({&bar, [&bar, &button] { bar.OnButtonSelected(button); }});

    // A point without size at the button's edge that faces the scale, 5 units outside it.
    RectTransform& holder = Box(
        button, "Pointer",
        {{isMarker ? 5.0f : -5.0f, isMarker ? -2.0f : 2.0f}, {}, isMarker ? Anchor::right : Anchor::left});
    // The arrow is itself turned by half a circle and so points left. For the marker this second
    // half turn cancels that, and it points right. As the turn sits on the holder, the arrows have
    // equal local transforms, and the same local movement comes out mirrored on the marker.
    if (isMarker) holder.SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    RectTransform& arrow =
        Picture(holder, "Arrow", IconSprite(Icon::Play), {{}, Vec2(16.0f)}).GetRectTransform();
    arrow.SetLocalEulerAngles({0.0f, 0.0f, 180.0f});

    // The three lists run in parallel: one index stands for the same button in each, so they must
    // grow together.
    bar.buttons.push_back(button);
    bar.buttonsArrows.push_back(arrow);
    bar.buttonsLeaderboardPercents.push_back(percent);
}

LeaderboardBar& AddBar(const Component& parent) {
    auto& bar = Add<LeaderboardBar>(parent, "Bar", {});
    bar.canvasGroup = bar.GetGameObject().AddComponent<CanvasGroup>();
    // Laid out lying down, 400 long and 6 thick, then turned upright about its middle at y = (212
    // - 188) / 2 = 12. The gold fade goes over the plain line.
    const Place scale{{barX, (barTop + barBottom) / 2.0f}, {barTop - barBottom, 6.0f}};
    for (const auto& [sprite, color] : {std::pair(std::shared_ptr<Sprite>(), Theme::line),
                                        std::pair(ShapeSprite(UIShape::Fade), Theme::gold)}) {
        Picture(bar, "Scale", sprite, scale, color).GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    }
    // Made before the buttons so that it lies behind them, and larger by 9 by 6, so that a rim
    // shows around a button of the same middle. It takes no clicks.
    bar.selectionImage = Panel(bar, "Selection", {{}, barButtonSize + Vec2(9.0f, 6.0f)}, Theme::text);
    bar.selectionImage->raycastTarget = false;

    // The player's button gets index 0 though it stands lowest; the percentages follow from index
    // 1, at y = 212, 132, 52, -28 and -108.
    AddBarButton(bar, "Me", Translate("You"), LeaderboardUIData::aroundPlayer, barBottom);
    float y = barTop;
    for (const int percent : barPercents) {
        const std::string figure = std::to_string(percent);
        AddBarButton(bar, "Percent " + figure, percent == 0 ? Translate("Best") : figure + "%", percent, y);
        y -= barPitch;
    }
    return bar;
}

LeaderboardUI& AddPanel(const Component& parent) {
    auto& panel = Add<LeaderboardUI>(parent, "Leaderboard", {});
    panel.leaderboardList = AddList(panel);
    panel.leaderboardBar = AddBar(panel);
    panel.connectLineBar = ConnectLine(panel, "BarLine", {-232, 0}, Theme::line);

    Label(panel, "Caption", Translate("Your rank: top"), {{barX - 10.0f, headerY}, {200, 30}},
          {Theme::smallSize, Theme::bodyFont, Theme::textMuted, TextAlignment::Right});
    // The caption ends at x = -382 + 100 = -282 and the figure begins at -222 - 50 = -272, so the
    // number reads on from the words. The loading dots take the same place.
    const Vec2 figure(barX + 150.0f, headerY + 2.0f);
    panel.topPercent = Label(panel, "TopPercent", "", {figure, {100, 44}},
                             {Theme::headingSize, Theme::numberFont, Theme::gold, TextAlignment::Left});
    panel.topPercentLoading = Loading(panel, "TopPercentLoading", {figure, {0, 26}}).GetGameObject();
    return panel;
}

LeaderboardWindow& AddLeaderboardWindow(const Component& parent) {
    auto& window = Window<LeaderboardWindow>(parent, "LeaderboardWindow", {650.0f, ""});
    window.leaderboardUI = AddPanel(*window.content);
    window.spritePlay = IconSprite(Icon::Play);
    window.spriteMap = IconSprite(Icon::Map);
    // Together the two buttons reach from -215 to 305, which is just the width of the well behind
    // the rows. Keep those outer edges when changing a width.
    window.backButton = IconTextButton(*window.content, "Back", Icon::ArrowLeft, Translate("Back"),
                                       {{-105, buttonsY}, {220, 0}});
    window.nextButton = IconTextButton(*window.content, "Next", Icon::Play, Translate("Start"),
                                       {{185, buttonsY}, {240, 0}}, {Style::Primary});
    window.nextButtonDecoration = Decorate(*window.nextButton);
    return window;
}

LoadingRaceWindow& AddLoadingRaceWindow(const Component& parent) {
    // The two false values leave out the close button and closing by a click outside, so the Back
    // button is the way out.
    auto& window =
        Window<LoadingRaceWindow>(parent, "LoadingRaceWindow", {300.0f, std::nullopt, false, false});
    window.descriptionField =
        Label(*window.content, "Description", "", {{0, 55}, {900, 140}}, {.size = 28, .wraps = true});
    window.loading = Loading(*window.content, "Loading", {{0, -5}, {0, 40}});
    window.button = TextButton(*window.content, "Back", Translate("Back"), {{0, -85}, {240, 0}});
    return window;
}

}  // namespace

LeaderboardPercent& BuildLeaderboardPercent(const Component& parent, const Place& place) {
    auto& widget = Add<LeaderboardPercent>(parent, "LeaderboardPercent", place);
    widget.content = Row(widget, "Content", {{}, place.size}, 8.0f);
    const Place inRow{{}, {0.0f, place.size.y}};
    Label(*widget.content, "Top", Translate("Top"), inRow,
          {Theme::smallSize, Theme::bodyFont, Theme::textMuted});
    widget.labelPercent =
        Label(*widget.content, "Percent", "--", inRow, {Theme::headingSize, Theme::numberFont, Theme::gold});
    // The dots are a child of the widget and not of `content`, so the text can be hidden while
    // they show. They start inactive, with "--" standing in for the figure.
    widget.loading = Loading(widget, "Loading", {{}, {0.0f, 26.0f}}).GetGameObject();
    widget.loading->SetActive(false);
    return widget;
}

void BuildLeaderboardWindows(const UILayers& layers) {
    MenuUI& menu = *layers.ui.componentMenuUI;
    menu.leaderboardWindow = AddLeaderboardWindow(layers.windows);
    menu.loadingRaceWindow = AddLoadingRaceWindow(layers.windows);
}

}  // namespace Brimo
